// The item arithmetic of a purchase order without its dialog: purchase value per unit and
// per package, component rows from a percent, a per-unit or a package value, quantity in
// units (halves to the even number) and the purchase and real costs.
#include "purchasing/orders/ItemPedidoCompra.h"

#include "pricing/RotinasPreco.h"

#include "ValoresPedidoCompra.h"

#include <gtest/gtest.h>

namespace {

class ItemPedidoCompraTest : public ::testing::Test {
protected:
    void SetUp() override { RegistrarRotinasPreco(); }
};

TEST_F(ItemPedidoCompraTest, ValorDaEmbalagemEUnitario)
{
    const struct {
        const char *mult, *digitado;
        bool embalagem;
        const char *unitario, *valorEmbalagem;
    } casos[] = {
        {"12", "120", true, "10", "120"},
        {"1", "7.5", true, "7.5", "7.5"},
        {"3", "10", true, "3.3333", "10"},
        {"0", "10", true, "10", "10"},         // a multiplier of 0 counts as 1
        {"12", "0.8333", false, "0.8333", "10"},
        {"6", "1.23456", false, "1.2346", "7.41"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mult);
        TItemPedidoCompra i;
        i.multiplicador = D(c.mult);
        if (c.embalagem)
            i.DefinirValorEmbalagem(D(c.digitado));
        else
            i.DefinirValorUnitario(D(c.digitado));
        EXPECT_EQ(i.valorUnitario, D(c.unitario));
        EXPECT_EQ(i.valorEmbalagem, D(c.valorEmbalagem));
    }
}

// Package 120,00 of Mult 12: freight 5 % gives 6,0000 / 0,5000; a discount of 0,5 per unit
// is 5,00 %; IPI 10 %; unticking the ICMS credit raises the real cost by the credit.
TEST_F(ItemPedidoCompraTest, ComponentesECustos)
{
    TItemPedidoCompra i;
    i.multiplicador = 12;
    i.quantidade = 3;
    i.DefinirValorEmbalagem(D("120"));
    i.DefinirPercentual(TComponenteCusto::Frete, 5);
    EXPECT_EQ(i.componente(TComponenteCusto::Frete).valorEmbalagem, D("6"));
    EXPECT_EQ(i.componente(TComponenteCusto::Frete).valorUnitario, D("0.5"));
    i.DefinirValorUnitarioComponente(TComponenteCusto::Desconto, D("0.5"));
    EXPECT_EQ(i.componente(TComponenteCusto::Desconto).percentual, D("5"));
    EXPECT_EQ(i.componente(TComponenteCusto::Desconto).valorEmbalagem, D("6"));
    i.DefinirPercentual(TComponenteCusto::IPI, 10);
    i.DefinirValorEmbalagemComponente(TComponenteCusto::CredICMS, D("14.4"));
    EXPECT_EQ(i.componente(TComponenteCusto::CredICMS).percentual, D("12"));
    EXPECT_EQ(i.componente(TComponenteCusto::CredICMS).valorUnitario, D("1.2"));
    // 10 + 0,5 freight + 1 IPI - 0,5 discount
    EXPECT_EQ(i.custoCompra(), D("11"));
    EXPECT_EQ(i.custoReal(), D("9.8"));
    EXPECT_EQ(i.custoCompraEmbalagem(), D("132"));
    EXPECT_EQ(i.custoRealEmbalagem(), D("117.6"));
    i.aproveitaCreditoICMS = false;
    i.RecalcularCustos();
    EXPECT_EQ(i.custoReal(), D("11"));
    // a new package value carries every row from its percent
    i.DefinirValorEmbalagem(D("240"));
    EXPECT_EQ(i.componente(TComponenteCusto::Frete).valorEmbalagem, D("12"));
    EXPECT_EQ(i.componente(TComponenteCusto::Desconto).valorUnitario, D("1"));
    EXPECT_EQ(i.custoCompra(), D("22"));
}

TEST_F(ItemPedidoCompraTest, PercentualSemBaseEhZero)
{
    TItemPedidoCompra i;
    i.multiplicador = 1;
    i.DefinirValorUnitarioComponente(TComponenteCusto::Frete, D("2"));
    i.DefinirValorEmbalagemComponente(TComponenteCusto::IPI, D("2"));
    EXPECT_EQ(i.componente(TComponenteCusto::Frete).percentual, Decimal(0));
    EXPECT_EQ(i.componente(TComponenteCusto::IPI).percentual, Decimal(0));
}

TEST_F(ItemPedidoCompraTest, QuantidadeEmUnidadesMeiosAoPar)
{
    const struct {
        const char *qtde, *mult, *unidades;
    } casos[] = {{"2.5", "3", "8"}, {"3.5", "1", "4"}, {"2.5", "1", "2"}, {"4", "12", "48"}, {"2", "0", "2"}};
    for (const auto &c : casos) {
        TItemPedidoCompra i;
        i.quantidade = D(c.qtde);
        i.multiplicador = D(c.mult);
        EXPECT_EQ(i.quantidadeUnidades(), D(c.unidades)) << c.qtde << " x " << c.mult;
    }
}

TEST_F(ItemPedidoCompraTest, Comparacao)
{
    const struct {
        const char *novo, *ref;
        TComparacaoValores::Sentido sentido;
        const char *perc;
    } casos[] = {
        {"110", "100", TComparacaoValores::Maior, "9.09"},
        {"90", "100", TComparacaoValores::Menor, "10"},
        {"100", "100", TComparacaoValores::Igual, "0"},
        {"0", "-5", TComparacaoValores::Igual, "0"},
        {"-1", "0", TComparacaoValores::Igual, "0"},
    };
    for (const auto &c : casos) {
        const TComparacaoValores r = CompararValores(D(c.novo), D(c.ref));
        EXPECT_EQ(r.sentido, c.sentido) << c.novo;
        EXPECT_EQ(r.percentual, D(c.perc)) << c.novo;
    }
}

} // namespace
