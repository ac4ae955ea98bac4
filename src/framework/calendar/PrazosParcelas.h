#pragma once
// Day lists of payment conditions ("30;60;90", table plpg) and the split of a total into
// instalments: shares truncated to two decimals, the remainder on the first instalment.
#include "framework/core/Decimal.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <vector>

// One computed instalment: due date and value.
struct r {
    QDateTime vencimento;
    Decimal valor;
};
using vr = std::vector<r>;

// Number of ";"-separated items of the list ("30;60" and "30;60;" both 2); 0 for "".
int ContarItensLista(const QString &lista);

// The day list cleaned (blanks and empty items dropped) and sorted ascending, duplicates
// kept, without a final ";": " 60; 30;;90" -> "30;60;90". An item that is not a whole
// number raises an error.
QString OrdenarPrazos(const QString &lista);

// The days of each item of the list, in list order. An item that is not a whole number
// raises an error.
QList<int> DiasDaLista(const QString &lista);

// The average term of a day list: the sum of its days divided by their number, truncated
// ("30;60;90" 60, "28;35" 31); 0 for "". An item that is not a whole number raises an error.
int MediaPrazosCondicao(const QString &lista);

// plpgnumparc of the plan; 0 when there is none.
int QuantidadeParcelasPlano(int plano);

// count values: total / count truncated to two decimals each, the first one increased by
// what the truncation left over. Empty for a count of 0 or less.
QList<Decimal> DividirValorParcelas(int quantidade, const Decimal &total);

// Kind 1: one instalment per item of the list, value as DividirValorParcelas, due date the
// base date plus the item's days. Other kinds leave parcelas untouched.
void CalcularParcelasPrazos(const QString &lista, int tipo, vr &parcelas, const QDateTime &dataBase, const Decimal &total);
