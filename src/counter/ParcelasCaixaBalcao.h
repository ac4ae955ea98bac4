#pragma once
// "Notas com Contas" of the counter cashier's settlement tab: the open instalments of the
// receivable titles of counter invoices, read into the settlement model's instalment list
// by the tab's filters.
#include <QDate>
#include <QString>
#include <QVariantList>

class TDesdobramentoEfetivacao;

struct TFiltroParcelasCaixa {
    int cliente = 0;        // "Cliente" (debtor of the title)
    int carregamento = 0;   // "Carregamento" (loading of the invoice)
    int vendedor = 0;       // "Vendedor" (seller of the invoice)
    int nota = 0;           // "Nota" (title number)
    QDate inicio, fim;      // "Período" over the title's launch date
    bool qualquerData = false;   // "Qualquer Data"
};

// The statement, every value bound in order of appearance: "FV" taken, any date, the period,
// then each filter twice (its "not set" test and its equality). Ordered by title number and
// due date.
QString SQLParcelasCaixaBalcao();
QVariantList ValoresParcelasCaixaBalcao(bool usaFV, const TFiltroParcelasCaixa &f);

// The default period: the last seven days up to today.
TFiltroParcelasCaixa FiltroParcelasCaixaPadrao(const QDate &hoje);

// Reads the list into the settlement model: no instalment marked, an empty document list,
// the payment date the server's now.
void SelecionarParcelasCaixa(TDesdobramentoEfetivacao &d, int empresa, const TFiltroParcelasCaixa &f);
