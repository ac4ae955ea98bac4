#pragma once
// The holidays a month calendar shows: the rows of every year and those of the shown year,
// for the shown month (listed beside the grid and marked on it), and the holiday a clicked
// day opens.
#include "framework/calendar/DMFeriado.h"

#include <QDate>
#include <QStringList>
#include <vector>

class TFeriadosCalendario {
public:
    // Every holiday row (the second-Sunday rows are not among them).
    void Carregar(std::vector<TRegistroFeriado> feriados);
    // The month shown: the rows of that month for every year or for that year.
    void FiltrarMes(int mes, int ano);

    const std::vector<TRegistroFeriado> &Filtrados() const { return m_filtrados; }
    // One line per holiday of the shown month: "<day> - <description>".
    QStringList LinhasMemo() const;
    // The holiday that falls on the date (its day and month, of every year or of the
    // date's year); nullptr when there is none. A day of the previous or next month shown
    // in the grid finds its own holiday, not one of the shown month.
    const TRegistroFeriado *FeriadoDaData(const QDate &data) const;

    // The row a click on the date edits: the holiday of the date, or a new holiday of every
    // year on that day and month.
    TRegistroFeriado RegistroParaData(const QDate &data, bool &existente) const;

private:
    static bool valeNoMes(const TRegistroFeriado &f, int mes, int ano);
    std::vector<TRegistroFeriado> m_todos;
    std::vector<TRegistroFeriado> m_filtrados;
};
