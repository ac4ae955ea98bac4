#pragma once
// The statements of the effectivation of loadings, each one SELECT aggregated on the server:
// the loadings with their totals and situation, the documents of one loading (invoices,
// service invoices and CT-e, one row per document and title), the three summaries of a
// loading and the open instalments of the marked documents. Whether a loading or a document
// is effectivated is worked out from its titles every time; nothing of it is stored.
//
// A document reaches its loading through the invoice row: nf.nfcarcod for invoices, the nf row
// with nfservcod / nfctecod for service invoices and CT-e (that carrier row is not listed as
// an invoice of its own). Only outgoing operations count. A document without title counts one
// instalment of its value, open until stamped (nfefetusuparcod, servefetusuparcod,
// cteefetusuparcod) and effectivated after.
#include "finance/titles/model/OrigemEfetivacao.h"

#include <QString>
#include <QVariantList>

struct TFiltrosCarregamentos {
    int situacao = 0;      // 0 "Pendentes", 1 "Efetivados", 2 "Todos"
    int empresa = 0;       // 0 all companies
    int notaFiscal = 0;    // nfnum of an invoice of the loading (0 none)
    int cliente = 0;       // nfparcod of an invoice of the loading (0 none)
};
QString SQLCarregamentosEfetivacao();
QVariantList ValoresCarregamentosEfetivacao(const TFiltrosCarregamentos &f);

struct TFiltrosDocumentosCarregamento {
    int carregamento = 0;
    int situacao = 0;      // 0 "PENDENTE", 1 "EFETIVADO", 2 "CANCELADO", 3 all
    int tipo = 0;          // 0 all, 1 "NF", 2 "SE", 3 "CT"
    int cobranca = 0;      // the document's charge type (0 all)
    int empresa = 0;       // 0 all
};
QString SQLDocumentosCarregamento();
QVariantList ValoresDocumentosCarregamento(const TFiltrosDocumentosCarregamento &f);

// The summaries of one loading (value: the loading), over its documents not cancelled.
QString SQLResumoCobrancaOriginal();
QString SQLResumoCobrancaDesdobrada();
QString SQLResumoOperacao();

// The open instalments ("A") of the titles of the given documents of one origin kind, with
// every field the settlement services read (values: none; the codes go in as an array text).
// The instalment list's select list (cpr c, cprpg p and the descriptions t, dv, ct, cc, b,
// without the document's own columns) and the left joins of those descriptions, for lists of
// the same instalments read by other filters.
QString ColunasParcelasEfetivacao();
QString DescricoesParcelasEfetivacao();
QString SQLParcelasEfetivacao(TOrigemEfetivacao origem);
QVariantList ValoresParcelasEfetivacao(const QList<int> &documentos);

// Situation texts of the filters, in index order.
QStringList TextosSituacaoCarregamento();   // "Pendentes", "Efetivados", "Todos"
QStringList TextosSituacaoDocumento();      // "Pendentes", "Efetivadas", "Canceladas", "Todas"
QStringList TextosTipoDocumento();          // "Todas", "Nota Fiscal", "Serviço", "CTe"
