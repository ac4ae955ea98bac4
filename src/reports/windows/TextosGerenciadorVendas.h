#pragma once
// The print-manager texts of the sales report windows, headless. Each keeps the pairs, their
// order and their separators as the window sends them, while every value goes through
// CodificarValorImpressao: a typed "&", "=" or blank can neither end its pair nor add one.
#include "reports/windows/FiltrosRelatorio.h"

// "NAME=value&" per pair, the last included (accumulated sales).
QString TextoParesTerminados(const TParametros &pares);
// "NAME=value" pairs joined by "&", none after the last (service invoices, discount audit).
QString TextoParesUnidos(const TParametros &pares);
// "NAME=value" pairs joined by a blank (price book).
QString TextoParesEspacados(const TParametros &pares);

// The accumulated-sales pairs: for a representative restricted to his own sales
// (codigoRestrito > 0) P_RCA is his code whatever the edit holds; otherwise a "VÁRIOS" whose
// list is empty drops the P_RCA pair.
TParametros ParametrosVendasAcumuladas(const QList<TFiltroRelatorio> &filtros, const QList<TValorFiltro> &valores, int codigoRestrito);
