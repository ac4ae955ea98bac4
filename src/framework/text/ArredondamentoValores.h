#pragma once
// Cutting and rounding of money and quantities, and the SQL text of a number.
#include "framework/core/Decimal.h"

#include <QString>

Decimal TruncarCasas(int casas, const Decimal &valor);   // cut, not rounded, after the places
Decimal TruncarDuasCasas(const Decimal &valor);
Decimal ArredondarDuasCasas(const Decimal &valor);       // halves away from zero
long long ParteInteira(const Decimal &valor);            // truncated toward zero
// Four decimals after a point, no thousands separator and no zero before the point:
// 0 gives ".0000", -0.5 gives "-.5000", 1234.5 gives "1234.5000".
QString ValorParaSQL(const Decimal &valor);
