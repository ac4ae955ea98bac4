#pragma once
// Business days: weekdays that are not holidays (see Feriados.h).
#include <QDate>
#include <QDateTime>
#include <QList>

// Monday to Friday; with verificarFeriados a holiday is no business day either.
bool EhDiaUtil(bool verificarFeriados, const QDate &data);
inline bool EhDiaUtil(bool verificarFeriados, const QDateTime &data) { return EhDiaUtil(verificarFeriados, data.date()); }

// The date itself when it is a business day, else the first one after it (whole days
// added, the time of day kept).
QDateTime ProximoDiaUtil(bool pularFeriados, const QDateTime &data);
QDate ProximoDiaUtil(bool pularFeriados, const QDate &data);

// Working days of the month, ascending: not Sunday, not Saturday unless the current company
// works on Saturdays (conf_trab_sabado), and not a holiday.
QList<int> DiasUteisMes(int ano, int mes);
