#pragma once
// Apportionment of an amount over parts (an invoice's expenses spread over its items).
#include "framework/core/Decimal.h"

// The share of the amount that the part takes of the total: valor * parte / total, with
// every decimal place Decimal keeps (the caller rounds); 0 when the total is 0.
Decimal CalcularRateio(const Decimal &valor, const Decimal &parte, const Decimal &total);
