// The price formation model: ideal price, PMZ, margins, markups and final prices in Decimal,
// and the one error when no price can carry the loads.
#include "pricing/PoliticaPreco.h"
#include "pricing/RotinasPreco.h"
#include "ImpressaoDecimal.h"

#include <gtest/gtest.h>

namespace {


// a model with cost, STP all in commission, margin and prices
TPoliticaPreco Modelo(const char *custo, const char *stp, const char *margem, const char *atual = "0",
                      const char *compra = "0")
{
    TPoliticaPreco p;
    p.CustoContabil = Dec(custo);
    p.DespesasVenda.PercComissao = Dec(stp);
    p.MargemIdeal = Dec(margem);
    p.PrecoAtual = Dec(atual);
    // Markups are measured against this cost, while the ideal price and the margins start from
    // CustoContabil.
    p.CustoCompra = Dec(compra);
    return p;
}

// The ideal price is the cost over what the loads and margin leave: 100 / (1 - 0.50) = 200. The
// PMZ is that price less the margin, 200 * 0.80 = 160, not the cost over the loads alone. The
// current margin is 100 - 20 - 50/100 of the price = 30 %, and the ideal markup 200 / 160 - 1 = 25
// %. Without a current price the margin is 0 but the markup is -100, unless the purchase cost is
// zero too, which gives 0.
TEST(PoliticaPrecoTest, TabelaDeCasos)
{
    const struct {
        const char *caso;
        TPoliticaPreco p;
        // A pointer to a const member without arguments lets one table cover prices and
        // percentages alike.
        Decimal (TPoliticaPreco::*operacao)() const;
        const char *esperado;
    } casos[] = {
        {"preço ideal", Modelo("100", "30", "20"), &TPoliticaPreco::PrecoIdeal, "200"},
        {"PMZ", Modelo("100", "30", "20"), &TPoliticaPreco::ValorPMZ, "160"},
        {"participação do custo", Modelo("100", "30", "20"), &TPoliticaPreco::PercentualCustoPrecoIdeal, "50"},
        {"sem cargas nem margem", Modelo("10", "0", "0"), &TPoliticaPreco::PrecoIdeal, "10"},
        {"ideal arredondado", Modelo("1", "0", "70"), &TPoliticaPreco::PrecoIdeal, "3.3333"},
        {"ideal com IPI sem arredondar", Modelo("1", "0", "70"), &TPoliticaPreco::PrecoIdealComIPI, "3.3333333333"},
        {"margem sem preço atual", Modelo("10", "20", "0", "0", "8"), &TPoliticaPreco::MargemAtual, "0"},
        {"markup sem preço atual", Modelo("10", "20", "0", "0", "8"), &TPoliticaPreco::MarkupAtual, "-100"},
        {"margem atual", Modelo("50", "20", "0", "100"), &TPoliticaPreco::MargemAtual, "30"},
        {"valor da margem atual", Modelo("50", "20", "0", "100"), &TPoliticaPreco::ValorMargemAtual, "30"},
        {"sem custo de compra, sem markup", Modelo("50", "20", "0", "100"), &TPoliticaPreco::MarkupAtual, "0"},
        {"markup ideal", Modelo("100", "30", "20", "0", "160"), &TPoliticaPreco::MarkupIdeal, "25"},
        {"acima de 100, preço negativo", Modelo("100", "30", "80"), &TPoliticaPreco::PercentualCustoPrecoIdeal, "-10"},
    };
    for (const auto &c : casos) EXPECT_EQ((c.p.*c.operacao)(), Dec(c.esperado)) << c.caso;
}

TEST(PoliticaPrecoTest, CargasEImpostosSobreOPreco)
{
    TPoliticaPreco p = Modelo("100", "10", "20", "200");
    p.Impostos.AliqPIS = Dec("1.65");
    p.Impostos.AliqCOFINS = Dec("7.6");
    p.DespesasVenda.PercFrete = Dec("2");
    p.Impostos.AliqICMS = Dec("0.75");
    p.Previsao.PercDespesaFixa = Dec("8");
    // Every load counts here: 10 + 1.65 + 7.6 + 2 + 0.75 + 8 = 30.
    EXPECT_EQ(p.PercentualSTP(), Dec("30"));
    // Commission 10, freight 2 and ICMS 0.75; the federal taxes and the fixed expenses stay out.
    EXPECT_EQ(p.PercentualCustoComercializacao(), Dec("12.75"));
    EXPECT_EQ(p.PercentualProvisoes(), Dec("8"));
    EXPECT_EQ(p.Impostos.PercentualFederal(), Dec("9.25"));
    EXPECT_EQ(p.PrecoIdeal(), Dec("200"));
    // The cost plus the selling share of the ideal price: 100 + 12.75 % of 200 = 125.5.
    EXPECT_EQ(p.ValorComercializacaoIdeal(), Dec("125.5"));

    // IRPJ and CSLL change nothing
    TPoliticaPreco q = p;
    // If these two counted, the STP would rise from 30 to 54 and each result below would move.
    q.Previsao.PercIRPJ = Dec("15");
    q.Previsao.PercCSLL = Dec("9");
    EXPECT_EQ(q.PrecoIdeal(), p.PrecoIdeal());
    EXPECT_EQ(q.ValorPMZ(), p.ValorPMZ());
    EXPECT_EQ(q.MargemAtual(), p.MargemAtual());
    EXPECT_EQ(q.PrecoFinalIdeal(), p.PrecoFinalIdeal());

    // IPI 10 and IBS/CBS on top: a reduction of 0 leaves the tax whole, 100 takes it away
    p.Impostos.AliqIPI = Dec("10");
    EXPECT_EQ(p.PrecoIdealComIPI(), Dec("220"));
    EXPECT_EQ(p.PrecoFinalIdeal(), Dec("220"));
    EXPECT_EQ(p.PrecoAtualComIPI(), Dec("220"));
    p.Impostos.AliqIBSMunicipal = Dec("1");
    p.Impostos.AliqIBSEstadual = Dec("2");
    p.Impostos.PercReducaoIBSEstadual = Dec("50");
    p.Impostos.AliqCBS = Dec("9");
    p.Impostos.PercReducaoCBS = Dec("100");
    // IBS and CBS are taken on the 200 before IPI: 1 % municipal gives 2, 2 % state halved gives
    // 2, CBS gives 0, so 220 + 4 = 224. On a base of 220 it would be 224.4.
    EXPECT_EQ(p.PrecoFinalIdeal(), Dec("224"));
    EXPECT_EQ(p.PrecoFinalAtual(), Dec("224"));
}

TEST(PoliticaPrecoTest, STPMaisMargemCemEErroTipado)
{
    // 30 + 70 leaves nothing of the price for the cost, so the division has no result.
    TPoliticaPreco p = Modelo("100", "30", "70");
    EXPECT_THROW(p.PrecoIdeal(), EPrecoIndeterminado);
    // The PMZ fails too because it is derived from the ideal price, although the loads alone are
    // only 30 %.
    EXPECT_THROW(p.ValorPMZ(), EPrecoIndeterminado);
    // Caught by hand because the message is checked as well as the type.
    try {
        p.PrecoFinalIdeal();
        FAIL();
    } catch (const EPrecoIndeterminado &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("A soma do STP com a margem ideal chega a 100%: não há preço que a cubra."));
    }
    // the current price's values need no ideal price
    p.PrecoAtual = Dec("400");
    // 100 - 30 - 100/400 = 45 %; the ideal margin, still 70, plays no part.
    EXPECT_EQ(p.MargemAtual(), Dec("45"));
}

TEST(PoliticaPrecoTest, CalcularPoliticaPrecoDevolveOsSeisResultados)
{
    // The loads again add up to 30: 1.65 + 7.6 + 5 + 2 + 1 + 12 + 0.75. The IRPJ of 15 is set but
    // not counted.
    TEntradaPoliticaPreco e;
    e.AliqPIS = Dec("1.65");
    e.AliqCOFINS = Dec("7.6");
    e.CustoContabil = Dec("100");
    e.PercComissao = Dec("5");
    e.PercComercial = Dec("2");
    e.PercFrete = Dec("1");
    e.AliqICMS = Dec("12");
    e.PercDespesaFixa = Dec("0.75");
    e.MargemIdeal = Dec("20");
    e.PrecoFuturo = Dec("250");
    e.PrecoAtual = Dec("200");
    e.PercIRPJ = Dec("15");
    const TResultadoPoliticaPreco r = CalcularPoliticaPreco(e);
    EXPECT_EQ(r.PercentualFederal, Dec("9.25"));
    EXPECT_EQ(r.PrecoIdeal, Dec("200"));
    EXPECT_EQ(r.ValorPMZ, Dec("160"));
    // The same formula serves both prices: 100 - 30 - 100/250 = 30 % for the future one, 100 - 30
    // - 100/200 = 20 % for the current one.
    EXPECT_EQ(r.MargemFutura, Dec("30"));
    EXPECT_EQ(r.MargemAtual, Dec("20"));
    EXPECT_EQ(r.PrecoFinalIdeal, Dec("200"));
    // the same through what the earlier modules reach
    RegistrarRotinasPreco();
    const TResultadoPoliticaPreco registrado = CalcularPoliticaPrecoRegistrada(e);
    EXPECT_EQ(registrado.PrecoIdeal, r.PrecoIdeal);
    EXPECT_EQ(registrado.MargemAtual, r.MargemAtual);
    // With the loads at 30 this reaches 100 %, and the typed error must come through the
    // registered route unchanged.
    e.MargemIdeal = Dec("70");
    EXPECT_THROW(CalcularPoliticaPreco(e), EPrecoIndeterminado);
    EXPECT_THROW(CalcularPoliticaPrecoRegistrada(e), EPrecoIndeterminado);
}

} // namespace
