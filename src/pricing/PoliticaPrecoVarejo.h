#pragma once
// The price model of the retail price books, sister of TPoliticaPreco: the same parts, fields,
// margins and markups (TModeloPreco), but its STP also carries IRPJ and CSLL, its ideal price
// is not rounded, it takes no IPI, it offers the zero-margin price (the price that covers cost
// and STP with nothing left) and it can set the wanted margin from a wanted markup over the
// purchase cost.
#include "pricing/ModeloPreco.h"
#include "pricing/PoliticaPreco.h"

class TPoliticaPrecoVarejo : public TModeloPreco<TPoliticaPrecoVarejo> {
public:
    // PIS + COFINS + sales expenses + ICMS + IRPJ + CSLL + fixed expenses
    Decimal PercentualSTP() const;
    // accounting cost / (1 - STP / 100); EPrecoIndeterminado when STP is 100
    Decimal PrecoMargemZero() const;
    // accounting cost / (1 - (STP + margin) / 100), not rounded; EPrecoIndeterminado at 100
    Decimal PrecoIdeal() const;
    // the ideal price with IBS and CBS on it
    Decimal PrecoFinalIdeal() const;
    // The margin at which the ideal price is the purchase cost x (1 + markup / 100); a price
    // not above 0 (no purchase cost, a markup of -100 or less) leaves the margin as it was.
    void DefinirMarkupIdeal(const Decimal &markup);
};
