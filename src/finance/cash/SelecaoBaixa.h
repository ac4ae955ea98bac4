#pragma once
// The lists of the settlement windows as SQL: the open documents of a side with their paid
// value (interest and fine proposed by f_calc_juros when the company's setting says so), and
// the settled documents of a side. Typed filters become bound conditions (TFiltroSQL): a
// quote or "%" typed into a text filter finds itself.
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QList>
#include <QString>

// The side of a settlement window: "RECEBER" receivables, anything else payables.
bool LadoReceber(const QString &lado);
// The document types of a side ("'CRC','CRO'" / "'CPF','CPO'"), and the receivable list of
// the reversal, which shows settled advances too.
QString TiposDocumentoLado(const QString &lado, bool comVales = false);

// The charge-type code typed into a filter: 0 for none (blank); anything but a positive
// whole number raises the refusal, so a mistyped filter never lists every document.
int CodigoCobrancaFiltro(const QString &texto);

// "Situação" of the open list: 0 "Todos os Títulos" ... 5 "Em Custódia".
QStringList TextosSituacao();
QString CondicaoSituacao(int situacao);

struct TFiltrosBaixa {
    QString lado = QStringLiteral("RECEBER");
    int situacao = 1;             // "Aguardando Baixa"
    bool qualquerData = false;
    int tipoData = 1;             // 0 "Dt. Lançamento", 1 "Dt. Vencimento"
    QDate de, ate;
    QStringList cobrancas;        // one code, or the codes of a multiple choice (CodigoCobrancaFiltro each; blanks skipped)
    int grupoClientes = 0;
    int parceiro = 0;
    QString documento, notaFiscal, nossoNumero, valor;
    int conta = 0;
    QString obs, obsBoleto;
};

// The open documents: the SELECT up to its where clause (values: company, then the
// reference date of the interest when proposed), its conditions, and the order.
QString SQLDocumentosAbertos(const QString &lado, bool sugerirJuros);
QVariantList ValoresDocumentosAbertos(int empresa, bool sugerirJuros, const QDate &referencia);
TFiltroSQL CondicoesDocumentosAbertos(const TFiltrosBaixa &f);
QString OrdemDocumentosAbertos();

struct TFiltrosBaixados {
    QString lado = QStringLiteral("RECEBER");
    bool qualquerData = false;
    int tipoData = 0;             // 0 D.Lanc, 1 D.Venc, 2 D.Baixa, 3 D.Pag, 4 D.Emi
    QDate de, ate;
    int cobranca = 0, parceiro = 0, grupoClientes = 0, conta = 0;
    QString notaFiscal, documento, nossoNumero, arquivoRemessa, valor, obsBoleto;
    int ordem = 0;                // "Dt.Venc" ... "Município"
    bool crescente = true;
};

// The settled documents of the second tab (values: the company).
QString SQLDocumentosBaixados(const QString &lado);
TFiltroSQL CondicoesDocumentosBaixados(const TFiltrosBaixados &f);
QString OrdemDocumentosBaixados(const TFiltrosBaixados &f);

// Shared by the filters of the settlement and reversal windows.
void AcrescentarCondicao(TFiltroSQL &f, const QString &texto, const QVariant &valor);
// " and <coluna> like :n" with the typed text between "%" (escaped: it finds itself).
void AcrescentarContem(TFiltroSQL &f, const QString &expressao, const QString &texto);
// The date column cast to date between the two dates.
void AcrescentarPeriodo(TFiltroSQL &f, const QString &coluna, const QDate &de, const QDate &ate);
// The displayed invoice number: a hyphen and the instalment for receivables, two blanks for payables.
QString ExpressaoNotaFiscalParcela();

// The settled documents of the reversal windows.
struct TFiltrosEstorno {
    QString lado = QStringLiteral("RECEBER");
    bool comVales = false;        // the receivable list of the bulk reversal shows "CRV" too
    bool qualquerData = false;
    int tipoData = 0;             // 0 Dt. Lançamento, 1 Dt. Vencimento, 2 Dt. Pagamento, 3 Dt. Baixa
    QDate de, ate;
    int cobranca = 0, devedor = 0;
    QString documento, notaFiscal, nossoNumero, valor, obs;
};
// Values: the company (none with todasEmpresas: every company's documents). valor_pag is what
// the settlement took: value - discount + interest + fine. The status condition (fixed text)
// says which documents: settled by default; colunasExtras (fixed text, each column led by a
// comma) are listed after the others.
QString SQLDocumentosEstorno(const QString &lado, bool comVales,
                             const QString &condicaoStatus = QStringLiteral(" and docdbai is not null and docsta in ('BA')"),
                             const QString &colunasExtras = QString(), bool todasEmpresas = false);
TFiltroSQL CondicoesDocumentosEstorno(const TFiltrosEstorno &f);
