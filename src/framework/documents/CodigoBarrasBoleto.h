#pragma once
// The published rules of the bank-slip barcode and digitable line (the "boleto" layout of the
// Brazilian banks): the due-date factor, the two check digits, the 44-digit code and the
// 47-digit line. The slip printers check a slip's values against them before printing: only
// what a bank cannot process is refused.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QString>

// Days since 1997-10-07, from 1000 to 9999; the count restarts at 1000 on 2025-02-22. No due
// date, or one on or before 1997-10-07, gives 0 (the layout's "0000": a slip without due date).
// A date outside both cycles (after 1997-10-07 and before 2000-07-03, or beyond the second
// cycle) answers -1.
int FatorVencimentoBoleto(const QDate &vencimento);

// The general check digit: weights 2 to 9 from the right over the 43 digits; 11 minus the
// remainder by 11, where 0, 10 and 11 give 1.
int DigitoGeralBoleto(const QString &digitos);
// A field of the digitable line: weights 2, 1 from the right, the digits of each product
// summed; 10 minus the remainder by 10, where 10 gives 0.
int DigitoModulo10Boleto(const QString &digitos);

// The amount as the barcode carries it: cents in 10 digits; -1 when it does not fit (or is negative).
long long CentavosBoleto(const Decimal &valor);

// The 44-digit code: bank (3), currency 9, the general digit, the factor (4), the amount (10)
// and the bank's free field (25). Empty when a part does not fit.
QString CodigoBarrasBoleto(int banco, int fator, const Decimal &valor, const QString &campoLivre);
// The 47-digit line of a 44-digit code: "AAAAA.AAAAA BBBBB.BBBBBB CCCCC.CCCCCC D EEEEEEEEEEEEEE".
QString LinhaDigitavelBoleto(const QString &codigo);
