#pragma once
// Taking invoices out of an invoiced loading after the fact (invoices not delivered and still
// unpaid): only invoices of the loading's company with an open instalment are listed. The
// removal runs in one transaction: the loading row is locked, each marked invoice still in the
// loading loses its loading and transport columns, its order loses the link, and a loading left
// without invoices of its company is excluded through the loading history writer (the rows of
// its current status closed, "EX" with the reason). Any failure leaves everything as it was.
#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

inline const QString kTextoCarregamentoSemNotas =
    QStringLiteral("Carregamento excluido em 'Retirar nota de Carregamento'. Não há mais notas nesse carregamento.");
inline const QString kMensagemMarqueNotaRetirada = QStringLiteral("Marque ao menos uma nota fiscal para retirar do carregamento.");

struct TNotaRetirada {
    int nfcod = 0;
    int nfnum = 0;
    QString nfserie;
    int nfempparcod = 0;
    int nfparcod = 0;
    QString cliente;
    QDate nfdemi;
};

// The loadings the window finds: of the company, ever invoiced, not excluded, with an invoice
// of the company that has an open instalment. :0 the code pattern, :1 the company.
QString SQLBuscaCarregamentoRetirada();

// The invoices of the loading (of the company) with at least one open instalment, by number.
QList<TNotaRetirada> ListarNotasRetirada(int carcod, int empresa, TBancoDados *banco = nullptr);

struct TResultadoRetiradaNotas {
    int retiradas = 0;
    bool carregamentoExcluido = false;
};

// Takes one invoice of the company out of the loading, if it is still there: its loading and
// transport columns are cleared and its order loses the link. False when it is no longer in it.
// Runs in the caller's transaction.
bool DesligarNotaCarregamento(const TConexaoServico &conexao, int nfcod, int empresa, int carcod);

// Raises (nothing written) when the loading is no longer the company's or is excluded, when a
// marked invoice left the loading meanwhile, or on a database error.
TResultadoRetiradaNotas RetirarNotasCarregamento(int carcod, int empresa, const QList<int> &notas, int usuario,
                                                 TBancoDados *banco = nullptr);
