#pragma once
// A payable title typed in the payables register: the authorisation rule, the checks of an
// instalment and of the whole title, and the save. The save writes the title, its instalments
// and its apportionment in one transaction and, when the title is authorised (or authorisation
// is not in use), one open document ("LA") per listed instalment with its history row and link;
// a pending title gets its documents only when approved (AprovacaoContasPagar.h).
#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

// Whether the company uses authorisation of payables and what the logged user may do.
struct TAutorizacaoContaPagar {
    bool usaAutorizacao = false;
    bool podeLancarPendente = false;
    bool podeAutorizar = false;
};
// Read for the company (conf.confusaautorizacaocpag) and the logged user's special actions.
TAutorizacaoContaPagar LerAutorizacaoContaPagar(int empresa);

// Situation code of a payable title: 0 authorised ("A"), 1 pending ("P").
QString SituacaoContaPagarParaTexto(int situacao);
int TextoParaSituacaoContaPagar(const QString &texto);

inline const QString MensagemSemAutorizacaoContaPagar = QStringLiteral("Você não possui autorização para lançar contas a pagar");
inline const QString MensagemStatusAutorizada = QStringLiteral("Uma conta a pagar não pode ter seu status alterado depois de autorizada");
// "" when the user may start a new title, else the refusal.
QString RecusaNovaContaPagar(const TAutorizacaoContaPagar &a);
// "A", or "P" when authorisation is in use and the user may enter pending titles.
QString SituacaoInicialContaPagar(const TAutorizacaoContaPagar &a);

struct TParcelaPagar {
    int numero = 0;
    QDate vencimento, vencimentoOriginal, competencia;
    Decimal valor;
    int cobranca = 0;
    QString status;   // as stored ("" for a new one)
};

struct TRateioPagar {
    int centroCusto = 0;
    Decimal valor;
    Decimal percentual;   // 0: never typed
    QString obs;
};

struct TTituloPagar {
    int empresa = 0;
    int codigo = 0;                   // 0 for a new title
    QString tipo = QStringLiteral("CPO");
    int parceiro = 0;
    int documento = 0;                // cprdocnum ("N.Fiscal")
    QString serie, notaFiscal, obs;   // an empty cpr_notafiscal takes the document number
    QDateTime emissao, lancamento;
    Decimal total;
    int conta = 0, centroCusto = 0, carteira = 0, representante = 0;
    int notaOrigem = 0;               // cprnfcod
    int cteOrigem = 0;                // cprctecod
    QString situacao = QStringLiteral("A");
    bool provisionado = false;
    QList<TParcelaPagar> parcelas;
    QList<TRateioPagar> rateio;
};

// A yes/no question to the user; true means Yes.
using PerguntaContaPagar = std::function<bool(const QString &)>;

// The instalments of the split dialog: the total divided as DividirValorParcelas, due every
// intervalo days (or on the same day of each month), competence the emission date.
QList<TParcelaPagar> GerarParcelasPagar(int quantidade, const Decimal &total, const QDate &primeiroVencimento, int intervalo,
                                        bool mesmoDia, int cobranca, const QDate &emissao);
// The percentage of the title an apportionment value is (rc_vl x 100 / cprvt, four decimals;
// 0 for a title without value).
Decimal PercentualRateioPagar(const Decimal &valor, const Decimal &total);
// Numbers the instalments 1..n in due-date order (while a title is inserted).
void RenumerarParcelasPagar(QList<TParcelaPagar> &parcelas);
// The checks of one instalment typed in the panel: refusals raise Excecao, the question of a
// due date before today goes to pergunta (a No gives false).
bool ValidarParcelaPagar(const TParcelaPagar &p, const QDate &hoje, const PerguntaContaPagar &pergunta);

// Title row and instalment statuses of a saved title.
TTituloPagar CarregarTituloPagar(int empresa, int codigo, TBancoDados *banco = nullptr);

class TGravacaoTituloPagar {
public:
    explicit TGravacaoTituloPagar(TBancoDados *banco = nullptr);

    // Every check before the save, in the register's order; refusals raise Excecao, the
    // duplicate question goes to pergunta (a No gives false).
    bool Validar(const TTituloPagar &titulo, const PerguntaContaPagar &pergunta) const;
    // Writes the (validated) title in one transaction and returns its code.
    int Gravar(const TTituloPagar &titulo, const TAutorizacaoContaPagar &autorizacao);

private:
    TConexaoServico m_conexao;
};
