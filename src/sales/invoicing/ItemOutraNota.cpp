/*
 * Derives the tax values of a typed item and keeps an invoice's totals in step with its items. The
 * tax functions work on their arguments alone, while the running totals change through one
 * addition and its mirror subtraction, the addition also serving the full sum.
 */
#include "sales/invoicing/ItemOutraNota.h"

namespace {
const Decimal kCemOutraNota(100);
Decimal centavosOutraNota(const Decimal &v) { return v.arredondadoPar(2); }
} // namespace

TTotaisOutraNota TotalizarOutraNota(const std::vector<TItemOutraNota> &itens)
{
    TTotaisOutraNota t;
    for (const auto &i : itens) SomarItemOutraNota(t, i);
    return t;
}

void SomarItemOutraNota(TTotaisOutraNota &t, const TItemOutraNota &i)
{
    ++t.itens;
    t.vlPro += i.vl;
    t.bcICMS += i.bcICMS;
    t.vlICMS += i.vlICMS;
    t.vl += i.vlContabil();
    t.custo += i.valorTotal();
}

// Pass the item with the values it had when added: after an edit, subtract the old copy before
// adding the new one, or the difference stays in the totals.
void SubtrairItemOutraNota(TTotaisOutraNota &t, const TItemOutraNota &i)
{
    --t.itens;
    t.vlPro -= i.vl;
    t.bcICMS -= i.bcICMS;
    t.vlICMS -= i.vlICMS;
    t.vl -= i.vlContabil();
    t.custo -= i.valorTotal();
}

Decimal RecalcularICMSOutraNota(const Decimal &qtde, const Decimal &pauta, const Decimal &base, const Decimal &aliquota)
{
    // A positive pauta wins, and base and rate are then ignored: 10 × 1.25 gives 12.50. Without
    // one, 200.00 at 18 gives 36.00.
    if (pauta > Decimal()) return centavosOutraNota(qtde * pauta);
    return centavosOutraNota(base * aliquota / kCemOutraNota);
}

Decimal RecalcularCreditoSNOutraNota(const Decimal &valorItem, const Decimal &aliquota)
{
    return centavosOutraNota(valorItem * aliquota / kCemOutraNota);
}

Decimal RecalcularSTOutraNota(const Decimal &qtde, const Decimal &pautaST, const Decimal &baseST, const Decimal &aliquotaST)
{
    if (pautaST > Decimal()) return centavosOutraNota(qtde * pautaST);
    return centavosOutraNota(baseST * aliquotaST / kCemOutraNota);
}

Decimal RecalcularIPIOutraNota(const Decimal &qtde, const Decimal &pautaIPI, const Decimal &valorItem, const Decimal &aliquotaIPI)
{
    if (pautaIPI > Decimal()) return centavosOutraNota(qtde * pautaIPI);
    return centavosOutraNota(valorItem * aliquotaIPI / kCemOutraNota);
}

Decimal RecalcularIBSCBSOutraNota(const Decimal &base, const Decimal &aliquota, const Decimal &reducao)
{
    // Rounded here and again after the reduction, so merging the steps can move a cent: 2.90 at 1
    // is 0.029, kept as 0.03; a reduction of 50 makes 0.015, hence 0.02, while 0.0145 rounded once
    // gives 0.01.
    const Decimal cheio = centavosOutraNota(base * aliquota / kCemOutraNota);
    if (reducao > Decimal() && base > Decimal()) return centavosOutraNota((Decimal(1) - reducao / kCemOutraNota) * cheio);
    return cheio;
}

Decimal CalcularPisCofinsOutraNota(const Decimal &qtde, const Decimal &pauta, const Decimal &valorItem, const Decimal &aliquota)
{
    if (pauta > Decimal()) return centavosOutraNota(qtde * pauta);
    return centavosOutraNota(valorItem * aliquota / kCemOutraNota);
}
