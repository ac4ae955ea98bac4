#pragma once
// Instalments of a total: values split as DividirValorParcelas (shares truncated to two
// decimals, the remainder on the first) and due dates every interval of days or every month.
#include "framework/core/Decimal.h"

#include <QDateTime>
#include <QList>
#include <vector>

class TParcelaInfo {
public:
    int Numero = 0;          // from 1
    Decimal Valor;
    QDateTime Vencimento;
};

// The values of n instalments (none for n of 0 or less).
QList<Decimal> RatearValorParcelas(int quantidade, const Decimal &total);
// The due dates of n instalments from the first: every intervalo days, or, monthly, on the
// first date's day of each following month at midnight; a month without that day (29 to 31)
// takes its last day.
QList<QDateTime> CalcularVencimentosParcelas(int quantidade, bool mensal, int intervalo, const QDateTime &primeiroVencimento);
// Both together, numbered from 1.
std::vector<TParcelaInfo> CalcularParcelas(int quantidade, bool mensal, int intervalo, const Decimal &total,
                                           const QDateTime &primeiroVencimento);

// The share of a total that a value is, in percent with four decimals (0 for a total not above 0);
// an apportionment row typed by its value gets its percentage so.
Decimal PercentualDoTotal(const Decimal &valor, const Decimal &total);
// A percentage as the apportionment grids show it: two decimals, up to four when it has them.
QString TextoPercentual(const Decimal &percentual);

// The payment plan's average term in days (0 when the plan does not exist).
int PrazoMedioPlanoPagamento(int plano);
// The payment plan's number of instalments (0 when the plan does not exist).
int NumeroParcelasPlanoPagamento(int plano);
