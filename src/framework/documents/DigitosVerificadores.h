#pragma once
// Modulo-11 check digits: the rule shared by the document numbers, the NF-e access key
// and the system's own party and product codes.
#include <QString>

// 11 - (soma mod 11), or 0 when the remainder is 0 or 1.
int DigitoModulo11(int soma);

// Sum of each digit times a weight running 2, 3, ..., pesoMaximo from the rightmost digit
// leftwards and restarting at 2; -1 when the text is empty or has a character that is not a digit.
int SomaPesosDaDireita(const QString &digitos, int pesoMaximo);

// The code followed by two check digits (weights 2..8 from the right): 1 -> 191.
// The result is a 32-bit integer: a negative code, or one whose result would pass
// 2 147 483 647 (codes from 21 474 837 on), raises Excecao instead of wrapping around.
int AcrescentarDigitosVerificadores(long long codigo);
