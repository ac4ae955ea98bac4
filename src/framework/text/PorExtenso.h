#pragma once
// Amounts and dates written out in Portuguese words, as printed on promissory notes,
// duplicatas and receipts. The words, joins and blanks are exactly the printed ones.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QString>

// The value in words; with comoDinheiro, with "real"/"reais" and "centavo"/"centavos".
// Cents are the fraction times 100 rounded half to even. Valid for 0 <= valor < 10^15;
// anything else raises Excecao (a wrong amount must never be printed).
QString ValorPorExtenso(bool comoDinheiro, const Decimal &valor);

// "cinco de março de dois mil vinte e quatro": day and year in words, month by name.
// Day, month and year come from the database server. An invalid date gives "".
QString DataPorExtenso(const QDate &data);

// The month's name, lower case ("março"); "" outside 1..12.
QString NomeMes(int mes);
// "10 de janeiro de 2027": the date with the month's name (the long date of the printed notes).
QString DataComMesPorExtenso(const QDate &data);

// Helpers.
int QuantidadeDigitos(long long valor);                   // digits of the whole number (0 has 1)
QString AjustarTamanhoZeros(const QString &texto, int tamanho); // last tamanho chars, or "0"-filled on the left
QString GrupoPorExtenso(const QString &tresDigitos);      // "115" -> "cento e quinze"; "000" -> ""
QString InteiroPorExtenso(long long valor);               // groups of three, no " e " between groups; 0 -> ""
