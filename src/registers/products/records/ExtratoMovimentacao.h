#pragma once
// The stock-movement statement of one product in a company over a period: each movement
// ('G' and 'GC' species) with the balance before and after it, and the period's totals.
// Dates are bound as a half-open range on the movement time, so the index on (product,
// company, time) serves it whatever the table's size.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QVariantList>

// ":0" product, ":1" company, ":2" first day, ":3" the day after the last.
QString SQLExtratoMovimentacao();
QVariantList ParametrosExtratoMovimentacao(int produto, int empresa, const QDate &de, const QDate &ate);

struct TotaisExtratoMovimentacao {
    Decimal saldoInicial, entrada, saida, saldo;
};
TotaisExtratoMovimentacao CalcularTotaisExtrato(int produto, int empresa, const QDate &de, const QDate &ate);
// "Saldo inicial: 1.234,00" and the others, as the statement shows them.
QString FormatarTotalExtrato(const Decimal &valor);
