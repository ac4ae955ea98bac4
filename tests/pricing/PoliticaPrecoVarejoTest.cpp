// The retail price model beside the wholesale one on the same inputs: the retail STP carries
// IRPJ and CSLL, its ideal price is not rounded and equals the zero-margin price at margin 0;
// the margin set from a markup gives back that markup's price; no purchase cost or a markup of
// -100 or less leaves the margin as it was.
#include "pricing/PoliticaPreco.h"
#include "pricing/PoliticaPrecoVarejo.h"
#include "ImpressaoDecimal.h"

#include <gtest/gtest.h>

namespace {

// both models filled alike: cost 80, PIS+COFINS 3,65, sales expenses 10, ICMS 18, IRPJ 1,2,
// CSLL 1,08, fixed expenses 5, margin 0
template <class Modelo>
Modelo Preencher()
{
    Modelo p;
    p.CustoContabil = Dec("80");
    p.Impostos.AliqPIS = Dec("0.65");
    p.Impostos.AliqCOFINS = Dec("3");
    p.DespesasVenda.PercComissao = Dec("4");
    p.DespesasVenda.PercFrete = Dec("3");
    p.DespesasVenda.PercComercial = Dec("2");
    p.DespesasVenda.PercOutrasDespesas = Dec("1");
    p.Impostos.AliqICMS = Dec("18");
    p.Previsao.PercIRPJ = Dec("1.2");
    p.Previsao.PercCSLL = Dec("1.08");
    p.Previsao.PercDespesaFixa = Dec("5");
    return p;
}

TEST(PoliticaPrecoVarejoTest, ModelosLadoALado)
{
    const TPoliticaPreco atacado = Preencher<TPoliticaPreco>();
    const TPoliticaPrecoVarejo varejo = Preencher<TPoliticaPrecoVarejo>();
    EXPECT_EQ(varejo.PercentualSTP(), Dec("38.93"));
    EXPECT_EQ(atacado.PercentualSTP(), Dec("36.65"));
    const Decimal esperado = Dec("80") / Dec("0.6107");
    EXPECT_EQ(varejo.PrecoIdeal(), esperado);
    EXPECT_EQ(varejo.PrecoMargemZero(), esperado);
    EXPECT_NE(varejo.PrecoIdeal(), esperado.arredondadoPar(4)); // not rounded
    EXPECT_EQ(atacado.PrecoIdeal(), (Dec("80") / Dec("0.6335")).arredondadoPar(4));
    // the shared operations read each model's own STP
    TPoliticaPreco a = atacado;
    TPoliticaPrecoVarejo v = varejo;
    a.PrecoAtual = v.PrecoAtual = Dec("200");
    a.CustoCompra = v.CustoCompra = Dec("100");
    EXPECT_EQ(a.MargemAtual(), Dec("23.35"));
    EXPECT_EQ(v.MargemAtual(), Dec("21.07"));
    EXPECT_EQ(a.MarkupAtual(), Dec("100"));
    EXPECT_EQ(v.MarkupAtual(), a.MarkupAtual());
    EXPECT_EQ(v.ValorMargemAtual(), Dec("42.14"));
    // IBS/CBS on the unrounded ideal price, no IPI
    v.Impostos.AliqIPI = Dec("10");
    v.Impostos.AliqCBS = Dec("10");
    v.Impostos.PercReducaoCBS = Dec("50");
    EXPECT_EQ(v.PrecoFinalIdeal().arredondadoPar(8), (v.PrecoIdeal() * Dec("1.05")).arredondadoPar(8));
}

TEST(PoliticaPrecoVarejoTest, MargemPeloMarkup)
{
    const struct {
        const char *caso, *custoCompra, *custoContabil, *stp, *markup, *margemAntes;
        const char *margem;   // after DefinirMarkupIdeal
        const char *ideal;    // the ideal price then (empty: not checked)
    } casos[] = {
        {"markup 25 sobre 100", "100", "100", "0", "25", "0", "20", "125"},
        {"com cargas", "100", "100", "30", "25", "0", "-10", "125"},
        {"custo contábil menor que o de compra", "100", "80", "30", "50", "0", "16.666667", "150"},
        {"sem custo de compra: margem como estava", "0", "80", "30", "25", "12", "12", ""},
        {"markup de -100: margem como estava", "100", "80", "30", "-100", "12", "12", ""},
        {"markup abaixo de -100: margem como estava", "100", "80", "30", "-150", "12", "12", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        TPoliticaPrecoVarejo p;
        p.CustoCompra = Dec(c.custoCompra);
        p.CustoContabil = Dec(c.custoContabil);
        p.DespesasVenda.PercComissao = Dec(c.stp);
        p.MargemIdeal = Dec(c.margemAntes);
        p.DefinirMarkupIdeal(Dec(c.markup));
        EXPECT_EQ(p.MargemIdeal.arredondadoPar(6), Dec(c.margem));
        if (*c.ideal) {
            EXPECT_EQ(p.PrecoIdeal().arredondadoPar(6), Dec(c.ideal));
            EXPECT_EQ(p.MarkupIdeal().arredondadoPar(6), Dec(c.markup));
        }
    }
}

TEST(PoliticaPrecoVarejoTest, CargasEmCemPorCentoNaoTemPreco)
{
    TPoliticaPrecoVarejo p;
    p.CustoContabil = Dec("10");
    p.DespesasVenda.PercComissao = Dec("60");
    p.Previsao.PercIRPJ = Dec("40");
    EXPECT_THROW(p.PrecoMargemZero(), EPrecoIndeterminado);
    p.Previsao.PercIRPJ = Dec("20");
    p.MargemIdeal = Dec("20");
    EXPECT_THROW(p.PrecoIdeal(), EPrecoIndeterminado);
    EXPECT_EQ(p.PrecoMargemZero(), Dec("50"));
}

} // namespace
