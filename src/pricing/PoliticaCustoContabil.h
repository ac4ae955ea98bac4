#pragma once
// Accounting (real) cost: a cost less the tax credits the company uses, each credit
// rounded to 4 places (a half to the even digit).
#include "framework/core/Decimal.h"

class TPoliticaCustoContabil {
public:
    Decimal Custo;
    Decimal CreditoICMS;
    Decimal CreditoICMSEfetivo; // used instead of CreditoICMS when above 0
    Decimal CreditoPISCOFINS;
    Decimal CreditoIPI;
    bool AproveitaCreditoICMS = false;
    bool AproveitaCreditoPISCOFINS = true;
    bool AproveitaCreditoIPI = false;

    Decimal CreditoICMSAplicavel() const;
    Decimal ValorCreditoICMS() const;
    Decimal ValorCreditoPISCOFINS() const;
    Decimal ValorCreditoIPI() const;
    // the unit count is accepted and not used: the credits are for the same quantity as Custo
    Decimal CustoLiquido(const Decimal &unidades = Decimal(1)) const;
};
