#include "pricing/PoliticaPrecoVarejo.h"

namespace {
const Decimal Cem(100);

Decimal sobreCargas(const Decimal &custo, const Decimal &cargas)
{
    const Decimal divisor = Decimal(1) - cargas / Cem;
    if (divisor.ehZero()) throw EPrecoIndeterminado();
    return custo / divisor;
}
} // namespace

Decimal TPoliticaPrecoVarejo::PercentualSTP() const
{
    return Impostos.PercentualFederal() + PercentualCustoComercializacao() + Previsao.PercIRPJ + Previsao.PercCSLL
        + Previsao.PercDespesaFixa;
}

Decimal TPoliticaPrecoVarejo::PrecoMargemZero() const { return sobreCargas(CustoContabil, PercentualSTP()); }

Decimal TPoliticaPrecoVarejo::PrecoIdeal() const { return sobreCargas(CustoContabil, PercentualSTP() + MargemIdeal); }

Decimal TPoliticaPrecoVarejo::PrecoFinalIdeal() const
{
    const Decimal preco = PrecoIdeal();
    return preco + ibsCbs(preco);
}

void TPoliticaPrecoVarejo::DefinirMarkupIdeal(const Decimal &markup)
{
    const Decimal preco = (markup / Cem + Decimal(1)) * CustoCompra;
    if (!(preco > Decimal(0))) return;
    MargemIdeal = Cem - (PercentualSTP() + CustoContabil / preco * Cem);
}
