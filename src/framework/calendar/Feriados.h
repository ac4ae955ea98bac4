#pragma once
// Holidays kept in the database (table feriados: fixed ones of every year or of one year,
// the movable feasts the system writes per year, "2D" for the second Sunday of a month;
// table feriadosmv: dated holidays) and the holiday test of a date.
#include <QDate>
#include <QList>

// Easter Sunday of the year (Gregorian computus).
QDate DomingoPascoa(int ano);

// Writes CARNAVAL, SEXTA-FEIRA SANTA, PASCOA and CORPUS CRISTI of the year, unless the year
// already has its movable feasts. Safe when several workstations run it at once.
void GerarFeriadosMoveis(int ano);

// Deletes every holiday of that year (movable or not); holidays of every year stay.
void ExcluirFeriadosAno(int ano);

// The start-up step: the holidays of two years back go, the movable feasts of the previous,
// the current and the next year are written. anoAtual is the server's year.
void AtualizarFeriadosMoveis(int anoAtual);

// Days of the month that are holidays, ascending: feriados rows of that month for that year
// or every year (the second Sunday for a "2D" row) and the dated holidays of feriadosmv.
QList<int> FeriadosMes(int ano, int mes);

bool EhFeriado(const QDate &data);
