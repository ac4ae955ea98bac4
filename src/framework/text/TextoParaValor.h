#pragma once
// A value read from a formatted text ("R$ 1.234,56", "-12,5"): only digits, the comma and
// the minus sign count; anything that is not then a number gives 0. Never raises.
#include "framework/core/Decimal.h"

#include <QString>

Decimal TextoParaValor(const QString &texto);
