#pragma once
// Payroll month codes: 1 to 12 are the calendar months, 13 and 14 the two instalments of the
// 13th salary ("13º Novembro", "13º Dezembro"). The proposed due date of a payroll's payables
// and the period whose open advances a payroll sums and links.
#include <QDate>
#include <QDateTime>
#include <QString>

// The calendar month of a month code: 13 gives 11, 14 gives 12, 1 to 12 themselves.
int MesCalendarioFolha(int mesCodigo);
// "Janeiro" .. "Dezembro", "13º Novembro", "13º Dezembro"; "" for any other code.
QString NomeMesFolha(int mesCodigo);
// The proposed description of a payroll: the month's name, " de " and the year.
QString DescricaoFolha(int mesCodigo, int ano);
// The fourth business day (holidays included) after the first day of the month following
// the calendar month; the first day itself is never counted.
QDate VencimentoFolha(int ano, int mes);

// The advances a payroll of the month code takes: due from the first day of its calendar
// month at 00:00:00 to the last day at 23:59:59, in the payroll's year.
struct TPeriodoFolha {
    QDateTime inicio, fim;
};
TPeriodoFolha PeriodoAdiantamentosFolha(int ano, int mesCodigo);

// The year and month code of an available-month row ("2024 - 13": code read from characters
// 8 and 9 of the text); false when the text does not have that form.
bool LerMesDisponivel(const QString &cod, int &ano, int &mesCodigo);
