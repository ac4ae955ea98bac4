#include "framework/business/Rateio.h"

Decimal CalcularRateio(const Decimal &valor, const Decimal &parte, const Decimal &total)
{
    if (total.ehZero()) return Decimal();
    // multiplied first, so a small part of a large total keeps its digits
    return valor * parte / total;
}
