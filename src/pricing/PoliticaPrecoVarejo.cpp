/*
 * Divides the accounting cost by the share of the price that percentage loads leave free: with the
 * STP alone this gives the zero-margin price, with the wanted margin added the ideal one.
 * DefinirMarkupIdeal solves the same relation for the margin.
 */
#include "pricing/PoliticaPrecoVarejo.h"

namespace {
const Decimal CemVarejo(100);

Decimal sobreCargasVarejo(const Decimal &custo, const Decimal &cargas)
{
    const Decimal divisor = Decimal(1) - cargas / CemVarejo;
    if (divisor.ehZero()) throw EPrecoIndeterminado();
    return custo / divisor;
}
} // namespace

Decimal TPoliticaPrecoVarejo::PercentualSTP() const
{
    return Impostos.PercentualFederal() + PercentualCustoComercializacao() + Previsao.PercIRPJ + Previsao.PercCSLL
        + Previsao.PercDespesaFixa;
}

Decimal TPoliticaPrecoVarejo::PrecoMargemZero() const { return sobreCargasVarejo(CustoContabil, PercentualSTP()); }

Decimal TPoliticaPrecoVarejo::PrecoIdeal() const { return sobreCargasVarejo(CustoContabil, PercentualSTP() + MargemIdeal); }

Decimal TPoliticaPrecoVarejo::PrecoFinalIdeal() const
{
    const Decimal preco = PrecoIdeal();
    return preco + ibsCbs(preco);
}

void TPoliticaPrecoVarejo::DefinirMarkupIdeal(const Decimal &markup)
{
    const Decimal preco = (markup / CemVarejo + Decimal(1)) * CustoCompra;
    if (!(preco > Decimal(0))) return;
    // Purchase cost 50 and markup 100 give price 100; with accounting cost 60 and STP 25 the
    // margin becomes 100 - (25 + 60) = 15.
    MargemIdeal = CemVarejo - (PercentualSTP() + CustoContabil / preco * CemVarejo);
}
