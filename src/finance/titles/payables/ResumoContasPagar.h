#pragma once
// The payables summary of a period (the "Resumo de Títulos" page): per charge type, day,
// month or year, the open amount by due date and the paid amount by settlement date of the
// company's payable documents, the footer totals summed from those rows, and the chart's two
// totals. Reads only; the statements are the shared ones of BuscaTituloReceber.h.
#include "finance/titles/receivables/BuscaTituloReceber.h"

#include <QPair>

struct TLinhaResumoCPag {
    QStringList chaves;        // the grouping columns as shown
    Decimal aberto, pago;
};

struct TResumoContasPagar {
    QStringList colunas;       // titles of the grid's columns
    QList<TLinhaResumoCPag> linhas;
    Decimal totalAberto, totalPago;                 // sums of the rows
    QList<QPair<QString, Decimal>> grafico;         // "ABERTOS" / "QUITADOS" and their totals
};

// The filter's side is forced to payables; an empty company sums every company.
TResumoContasPagar ResumirContasPagar(TFiltroResumoTitulos filtro);
// The same on the filter's own side (the receivables summary); an empty company sums every company.
TResumoContasPagar ResumirTitulos(TFiltroResumoTitulos filtro);
// "Total de Resgistros: N         Total em Aberto: X        Total Pago: Y".
QString RodapeResumoContasPagar(const TResumoContasPagar &r);
