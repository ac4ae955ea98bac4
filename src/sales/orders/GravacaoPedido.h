#pragma once
// "&Gravar" of the order window as a service: every check and question first, then one
// transaction that holds the company's serving lock at its end, serves each line from what
// the other orders leave, cuts by the sales restrictions, writes the instalments and the
// header (EscreverCabecalhoPedido: block, situation, totals, marker), marks the discount rule
// used, shares the freight, opens the counter loading of an approved counter order and, for an
// order that moves the representative's flexible balance, holds and checks the balance last.
// Any failure leaves nothing written. The company's reserved stock is recomputed after the
// commit (a failure there is logged, the save stands).
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "sales/orders/CabecalhoPedido.h"
#include "sales/orders/PlanoNegociado.h"

#include <QStringList>
#include <functional>
#include <vector>

class ErroGravacaoPedido : public Excecao {
public:
    ErroGravacaoPedido(QString mensagem, QString campo = {}) : Excecao(std::move(mensagem)), m_campo(std::move(campo)) {}
    const QString &campo() const { return m_campo; }

private:
    QString m_campo;
};

struct ResultadoGravacaoPedido {
    bool bloqueado = false;          // open discount requests
    bool cortados = false;           // some line cut by a sales restriction
    int carregamento = 0;            // counter loading opened by this save
    QStringList mensagens;           // information to show after the save
};

// "Vl. Total " of the stored order with the header's freight and insurance: served value of
// the lines + freight + insurance + their ST and IPI.
Decimal ValorTotalPedido(int pedido, const Decimal &frete, const Decimal &seguro);

ResultadoGravacaoPedido GravarPedido(TCabecalhoPedido cabecalho, const TCabecalhoPedido &anterior, const QString &statusInicio,
                                     const std::vector<ParcelaNegociada> &parcelas, int usuario,
                                     const std::function<bool(const QString &)> &confirmar);

// What a save reads when another save of the same representative that moves his flexible
// balance held it past the bounded wait (f_travar_saldo_flexivel): nothing of it was written.
inline const QString kMensagemSaldoFlexivelOcupado = QStringLiteral("Outro usuário está gravando um pedido do mesmo RCA; tente de novo.");

// The representative's flexible balance held by the caller's transaction to its commit, for a
// save whose order moves it (read and checked right after). Waits a bounded time; past it
// raises ErroGravacaoPedido with kMensagemSaldoFlexivelOcupado.
void TravarSaldoFlexivel(int rca);
