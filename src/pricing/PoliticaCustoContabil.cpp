/*
 * Takes off each credit whose flag is on, rounding it before the subtraction instead of rounding
 * the result: three credits of 0.00004 take off nothing, where their sum of 0.00012 would round to
 * 0.0001.
 */
#include "pricing/PoliticaCustoContabil.h"

Decimal TPoliticaCustoContabil::CreditoICMSAplicavel() const
{
    return CreditoICMSEfetivo > Decimal(0) ? CreditoICMSEfetivo : CreditoICMS;
}

Decimal TPoliticaCustoContabil::ValorCreditoICMS() const { return CreditoICMSAplicavel().arredondadoPar(4); }
Decimal TPoliticaCustoContabil::ValorCreditoPISCOFINS() const { return CreditoPISCOFINS.arredondadoPar(4); }
Decimal TPoliticaCustoContabil::ValorCreditoIPI() const { return CreditoIPI.arredondadoPar(4); }

Decimal TPoliticaCustoContabil::CustoLiquido(const Decimal &) const
{
    Decimal c = Custo;
    if (AproveitaCreditoICMS) c -= ValorCreditoICMS();
    if (AproveitaCreditoPISCOFINS) c -= ValorCreditoPISCOFINS();
    if (AproveitaCreditoIPI) c -= ValorCreditoIPI();
    return c;
}
