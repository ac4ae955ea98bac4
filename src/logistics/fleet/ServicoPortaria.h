#pragma once
// One gatehouse operation on a trip (a loading or a gatehouse occurrence): the exit creates
// the trip's event, the entry completes it, the undo removes it. Each runs in one transaction
// with the trip's row locked and the event read again under the lock, so two stations at once
// register one exit; a unique index per trip backs it. The event's date and time come from
// the gate (the caller); the registration stamps from the database server. For a loading the
// service keeps car.carportariasaidahorariolan / carportariaentradahorariolan equal to its
// event's stamps (both emptied by an undo): they decide what the gatehouse offers.
#include "framework/session/Sessao.h"
#include "logistics/fleet/DMPortaria.h"

#include <QDateTime>
#include <QString>

enum class TTipoViagem { Carregamento, Servico };
enum class TOperacaoPortaria { Entrada, Saida, Desfazer };

inline const QString kMensagemJaSaiu = QStringLiteral("Este carregamento já saiu.");
inline const QString kMensagemNaoSaiu = QStringLiteral("Este carregamento não saiu.");
inline const QString kMensagemJaEntrou = QStringLiteral("Este carregamento já entrou.");
inline const QString kMensagemKmInvalido = QStringLiteral("Informe um valor válido para KM (maior que zero).");

class TServicoPortaria {
public:
    // codigo: the loading or occurrence for an exit; the event (portcod) for an entry or undo.
    TServicoPortaria(TTipoViagem tipo, int codigo, TOperacaoPortaria operacao, TBancoDados *banco = nullptr);

    QString Observacao;
    int Km = 0;
    QDateTime DataHoraEvento;
    QString Descricao;
    int Veiculo = 0;
    int Motorista = 0;
    int Empresa = EmpresaAtual;
    int Usuario = ParceiroUsuarioLogado;

    TDMPortaria DM;

    // Validates and performs the operation in one transaction; raises the refusal or the
    // database error (nothing written).
    void Executar();
    // The refusals of an exit or an entry against the event as read now.
    void ValidarOperacao() const;

private:
    void BloquearViagem();
    void RegistrarSaida();
    void RegistrarEntrada();
    void DesfazerPortaria();
    void AtualizarCarregamento(const QString &coluna, bool limpar);
    int carregamentoDoEvento() const;

    TTipoViagem m_tipo;
    int m_codigo;
    TOperacaoPortaria m_operacao;
};
