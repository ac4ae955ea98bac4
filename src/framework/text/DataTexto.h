#pragma once
// Dates typed as text (dd/mm/yyyy) in masked edits.
#include <QString>

// Days of the month; every fourth year is a leap year here (no century exception).
int DiasNoMes(int mes, int ano);
// True when the text has no blank and no "_" (a masked date edit filled in).
bool DataTextoCompleta(const QString &texto);
// A dd/mm/yyyy text: one-digit day and month get a "0", a short year becomes 20yy
// (below 100) or is zero-padded (100 or more).
QString NormalizarDataTexto(const QString &texto);
// True for an empty date or a valid one; otherwise warns "A data está incorreta." and gives false.
bool ValidarDataTexto(const QString &texto);
