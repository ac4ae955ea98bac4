#pragma once
// The company's sales accumulated day by day over a period: served and not yet invoiced
// orders, invoiced value with cost and profit, bonuses, cancellations and returns. One row
// per day that has any of them, in date order; amounts rounded to cents per item.
#include "framework/db/FiltroSQL.h"

#include <QDate>

// Columns: demi ("dd/mm/yyyy"), atendido, nao_faturado, faturado, custo, lucro, bonificado,
// cancelado, devolvido, corte.
TFiltroSQL SqlVendaAcumulada(int empresa, const QDate &inicio, const QDate &fim);
