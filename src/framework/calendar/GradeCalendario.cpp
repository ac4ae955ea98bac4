#include "framework/calendar/GradeCalendario.h"

#include <algorithm>

QDate InicioGradeCalendario(const QDate &data)
{
    // dayOfWeek runs from Monday (1) to Sunday (7): going back that many days lands on the
    // Sunday before the Monday on or before the first day
    const QDate primeiro = PrimeiroDiaMes(data);
    return primeiro.addDays(-primeiro.dayOfWeek());
}

QDate DataNoMesEscolhido(const QDate &atual, int ano, int mes)
{
    const QDate primeiro(ano, mes, 1);
    int dia = std::min(atual.day(), primeiro.daysInMonth());
    if (mes == 2 && dia > 28) dia = 28;
    return QDate(ano, mes, dia);
}

QDate PrimeiroDiaMes(const QDate &data) { return QDate(data.year(), data.month(), 1); }
QDate UltimoDiaMes(const QDate &data) { return QDate(data.year(), data.month(), data.daysInMonth()); }
