#pragma once
// "&Gravar" of the support desk as a service: one service call (the contact recorded as a
// visit of the customer and, when the operator typed items, the telesales order posted with
// its status history, served quantities, commission terms and stock reservation) saved in one
// transaction, or nothing. Every question (the plan that is not the customer's maximum, the
// next visit's dialog) is asked before the transaction opens; what it relied on is checked
// again inside. A refusal raises ErroAtendimentoApoio with the system's message.
#include "framework/core/Excecao.h"
#include "desk/LinhasApoio.h"
#include "desk/VisitasApoio.h"

#include <QString>
#include <QStringList>
#include <functional>

class ErroAtendimentoApoio : public Excecao {
public:
    // An empty message: the operator gave the save up (nothing to show).
    ErroAtendimentoApoio(QString mensagem, QString campo = {}) : Excecao(std::move(mensagem)), m_campo(std::move(campo)) {}
    const QString &campo() const { return m_campo; }

private:
    QString m_campo;
};

// "Status da Visita".
enum class StatusVisitaApoio { Nenhum = -1, Reagendar = 0, Realizada = 1, Tentativa = 2 };

struct TAtendimentoApoio {
    bool novo = true;                 // a new call ("&Novo"); false: an order being altered
    QString perfil;                   // PerfilAtendente
    QString canal;                    // CanalAtendente
    QString tipoAtendimento;          // "A" active, "P" passive, "" none
    StatusVisitaApoio statusVisita = StatusVisitaApoio::Nenhum;
    QString statusPedido;             // the code chosen in "Situação" ("" none)
    int canalAtendimento = 0;         // canal_atendimento.ca_cod
    int satisfacao = -1;              // "Nível de satisfação" (cli.cli_satisfacao), -1 none
    int beneficio = 0;                // "Benefício Fiscal" (cli.clibeneficio), 0 none
    QString obsVisita;
    int visitaEmAtendimento = 0;      // VisitaEmAtendimento
    int operador = 0;                 // ParceiroUsuarioLogado
    TPedidoApoio pedido;
    // The customer register typed in the call (a new customer or a correction): posted first
    // inside the call's transaction; gives the customer's code. Empty: the customer is
    // pedido.cliente as stored.
    std::function<int()> postarCliente;
};

struct TPerguntasApoio {
    std::function<bool(const QString &)> confirmar;       // a question: true for Yes
    TPerguntaProximaVisita proximaVisita;                // the next visit's dialog
};

struct ResultadoAtendimentoApoio {
    int pedido = 0;                  // 0: a call without an order
    QString status;                  // the order's status as stored
    QString cortes;                  // the cuts report (empty: none)
    QStringList avisos;              // warnings of a save that went on
    QString mensagem;                // "Pedido Gravado com Sucesso" or empty
    int visita = 0;                  // the visit written or completed
};

ResultadoAtendimentoApoio GravarAtendimentoApoio(TAtendimentoApoio a, const TPerguntasApoio &perguntas);

// The cuts report of a stored order ("Este pedido apresentou o(s) seguinte(s) corte(s) :" with
// the lines served less than ordered, "Pedido Recusado." and "Valor Atendido : ").
QString RelatorioCortesApoio(int empresa, int pedido);

// "&Alterar": the order read back for editing, its marker set for the user; refused with
// "Este pedido não pode ser alterado pois já está sendo pelo usuário :" and the holder's name.
TPedidoApoio IniciarAlteracaoApoio(int empresa, int pedido, int usuario);
// The stored order as the desk shows it.
TPedidoApoio CarregarPedidoApoio(int empresa, int pedido);
// Gives the order's marker up (a cancelled edit, the window closed).
void LiberarPedidoApoio(int pedido);
