#pragma once
// The dates of a month calendar: six weeks of seven days starting on a Sunday.
#include <QDate>

// Cells of the grid: 6 weeks of 7 days.
inline constexpr int SemanasCalendario = 6;
inline constexpr int CelulasCalendario = SemanasCalendario * 7;

// The first date of the grid of the date's month: the day before the Monday on or before
// the month's first day. The first row starts on a Sunday, and a month that starts on a
// Sunday shows the whole previous week in its first row.
QDate InicioGradeCalendario(const QDate &data);

// The date a calendar shows after its month panel moved to another month: the same day in
// that month, its last day when the month is shorter, and in February never after the 28th.
QDate DataNoMesEscolhido(const QDate &atual, int ano, int mes);

QDate PrimeiroDiaMes(const QDate &data);
QDate UltimoDiaMes(const QDate &data);
