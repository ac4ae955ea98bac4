#pragma once
// "Relatório Total de Vendas para CPF" drawn on one landscape A4 page: the period, the invoiced
// total and the consumers' part with its share, the approved orders and the consumers' part, and
// the expected invoicing (both sums) with the consumers' share. A share of a zero total is 0 %.
#include "books/listings/TotalVendasCPF.h"
#include "framework/output/PaginaDesenhada.h"

inline const QString TituloRelatorioTotalVendasCPF = QStringLiteral("Relatório Total de Vendas para CPF");

void DesenharRelatorioTotalVendasCPF(TPaginaDesenhada &pagina, const QString &localData, const QDate &inicio, const QDate &fim,
                                     const TTotalVendasCPF &total);
