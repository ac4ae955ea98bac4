/*
 * Solves the sale price from the cost: loads and margin are percentages of the price itself, so
 * the cost is divided by the share they leave free. The rounded ideal price then feeds the amounts
 * that depend on it. CalcularPoliticaPreco fills a local model from plain values, reads its
 * results and lets it go.
 */
#include "pricing/PoliticaPreco.h"

namespace {
const Decimal Cem(100);
}

EPrecoIndeterminado::EPrecoIndeterminado()
    : Excecao(QStringLiteral("A soma do STP com a margem ideal chega a 100%: não há preço que a cubra."))
{
}

Decimal TPoliticaPreco::PercentualSTP() const
{
    return Impostos.PercentualFederal() + PercentualCustoComercializacao() + Previsao.PercDespesaFixa;
}

Decimal TPoliticaPreco::precoSemArredondar() const
{
    // With cost 60, STP 25 and margin 15 the divisor is 1 - 40 / 100 = 0.6 and the price is 100:
    // 25 for the loads, 15 for the margin, 60 for the cost.
    const Decimal divisor = Decimal(1) - (PercentualSTP() + MargemIdeal) / Cem;
    if (divisor.ehZero()) throw EPrecoIndeterminado();
    return CustoContabil / divisor;
}

Decimal TPoliticaPreco::PrecoIdeal() const { return precoSemArredondar().arredondadoPar(4); }

Decimal TPoliticaPreco::PrecoIdealComIPI() const
{
    // The goods part is the unrounded price while the IPI is taken on the rounded one, so the sum
    // can differ slightly from PrecoIdeal() plus its IPI.
    return precoSemArredondar() + PrecoIdeal() * Impostos.AliqIPI / Cem;
}

Decimal TPoliticaPreco::PrecoFinalIdeal() const { return PrecoIdealComIPI() + ibsCbs(PrecoIdeal()); }

// Loads at the ideal price plus the cost: for price 100, STP 25 and cost 60 it is 85, and the 15
// left are the margin.
Decimal TPoliticaPreco::ValorPMZ() const { return PrecoIdeal() * PercentualSTP() / Cem + CustoContabil; }

Decimal TPoliticaPreco::ValorComercializacaoIdeal() const
{
    return PrecoIdeal() * PercentualCustoComercializacao() / Cem + CustoContabil;
}

Decimal TPoliticaPreco::PercentualCustoPrecoIdeal() const
{
    if (!(CustoContabil > Decimal(0))) return {};
    const Decimal preco = PrecoIdeal();
    // A cost above 0 can still round to a price of 0, such as 0.00001 with no loads, and would
    // then be divided by it.
    if (preco.ehZero()) return {};
    return CustoContabil / preco * Cem;
}

Decimal TPoliticaPreco::ValorPMZAtual() const { return PercentualSTP() * PrecoAtual / Cem + CustoContabil; }

Decimal TPoliticaPreco::ValorComercializacaoAtual() const
{
    return PercentualCustoComercializacao() * PrecoAtual / Cem + CustoContabil;
}

Decimal TPoliticaPreco::PrecoAtualComIPI() const { return PrecoAtual + PrecoAtual * Impostos.AliqIPI / Cem; }
Decimal TPoliticaPreco::PrecoFinalAtual() const { return PrecoAtualComIPI() + ibsCbs(PrecoAtual); }

TResultadoPoliticaPreco CalcularPoliticaPreco(const TEntradaPoliticaPreco &e)
{
    TPoliticaPreco p;
    p.CustoContabil = e.CustoContabil;
    p.DespesasVenda.PercComissao = e.PercComissao;
    p.DespesasVenda.PercComercial = e.PercComercial;
    p.DespesasVenda.PercFrete = e.PercFrete;
    p.Impostos.AliqICMS = e.AliqICMS;
    p.Impostos.AliqPIS = e.AliqPIS;
    p.Impostos.AliqCOFINS = e.AliqCOFINS;
    p.Impostos.AliqIBSMunicipal = e.AliqIBSMunicipal;
    p.Impostos.PercReducaoIBSMunicipal = e.PercReducaoIBSMunicipal;
    p.Impostos.AliqIBSEstadual = e.AliqIBSEstadual;
    p.Impostos.PercReducaoIBSEstadual = e.PercReducaoIBSEstadual;
    p.Impostos.AliqCBS = e.AliqCBS;
    p.Impostos.PercReducaoCBS = e.PercReducaoCBS;
    p.Previsao.PercIRPJ = e.PercIRPJ;
    p.Previsao.PercCSLL = e.PercCSLL;
    p.Previsao.PercDespesaFixa = e.PercDespesaFixa;
    p.MargemIdeal = e.MargemIdeal;
    p.PrecoFuturo = e.PrecoFuturo;
    p.PrecoAtual = e.PrecoAtual;
    TResultadoPoliticaPreco r;
    r.PercentualFederal = p.Impostos.PercentualFederal();
    r.ValorPMZ = p.ValorPMZ();
    r.PrecoIdeal = p.PrecoIdeal();
    r.MargemFutura = p.MargemFutura();
    r.MargemAtual = p.MargemAtual();
    r.PrecoFinalIdeal = p.PrecoFinalIdeal();
    return r;
}
