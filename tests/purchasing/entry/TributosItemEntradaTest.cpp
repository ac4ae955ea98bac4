// What the tax boxes of the entry item panel recompute on exit: ICMS by base and rate or
// by pauta, "Vl. Outros" from the value left over, ST, IPI, PIS and COFINS, money rounded
// to the cent with halves to the even digit, and boxes that are not numbers counting as 0.
#include "purchasing/entry/TributosItemEntrada.h"

#include "framework/core/Excecao.h"

#include <gtest/gtest.h>

namespace {

struct CasoICMS {
    const char *qtde, *valor, *desconto, *base, *aliquota, *pauta;
    const char *vlICMS, *vlOutros;
};

TEST(TributosItemEntrada, SaidaDaCaixaDeICMS)
{
    const CasoICMS casos[] = {
        {"1", "100", "0", "100", "18", "", "18,00", "0,00"},
        {"1", "120", "0", "100", "18", "", "18,00", "20,00"},      // the value beyond the base goes to "Vl. Outros"
        {"10", "120", "0", "100", "18", "50", "5,00", "20,00"},    // a pauta: quantity x pauta / 100, whatever base and rate
        {"1", "100", "0", "150", "10", "", "15,00", "0,00"},       // a base above the value: "Vl. Outros" 0,00
        {"1", "120", "10", "100", "12", "", "12,00", "10,00"},
        {"1", "100", "0", "abc", "18", "", "0,00", "100,00"},      // a box reading "abc" counts 0
        {"1", "100", "0", "100", "abc", "", "0,00", "0,00"},
        {"1", "10", "0", "0,25", "10", "", "0,02", "9,75"},        // 0,025 to the even cent
        {"1", "10", "0", "0,35", "10", "", "0,04", "9,65"},        // 0,035 to the even cent
    };
    for (const auto &c : casos) {
        TCaixasTributoEntrada t;
        t.Qtde = QString::fromUtf8(c.qtde);
        t.Valor = QString::fromUtf8(c.valor);
        t.Desconto = QString::fromUtf8(c.desconto);
        t.BCICMS = QString::fromUtf8(c.base);
        t.AliqICMS = QString::fromUtf8(c.aliquota);
        t.PautaICMS = QString::fromUtf8(c.pauta);
        SairCaixaICMS(t);
        EXPECT_EQ(t.VLICMS, QString::fromUtf8(c.vlICMS)) << c.base << " " << c.aliquota;
        EXPECT_EQ(t.VlOutros, QString::fromUtf8(c.vlOutros)) << c.valor << " " << c.base;
    }
}

TEST(TributosItemEntrada, SaidasDeSTIPIPisCofinsECredito)
{
    TCaixasTributoEntrada t;
    t.Qtde = QStringLiteral("4");
    t.Valor = QStringLiteral("200");
    t.Desconto = QStringLiteral("20");
    t.BCST = QStringLiteral("250");
    t.AliqICMSST = QStringLiteral("18");
    SairCaixaICMSST(t);
    EXPECT_EQ(t.VLICMSST, QStringLiteral("45,00"));
    t.PautaICMSST = QStringLiteral("100");
    SairCaixaICMSST(t);
    EXPECT_EQ(t.VLICMSST, QStringLiteral("4,00"));

    t.AliqIPI = QStringLiteral("10");
    SairCaixaIPI(t);
    EXPECT_EQ(t.VLIPI, QStringLiteral("18,00"));   // (value - discount) x rate
    t.PautaIPI = QStringLiteral("50");
    SairCaixaIPI(t);
    EXPECT_EQ(t.VLIPI, QStringLiteral("2,00"));
    t.Qtde = QStringLiteral("x");
    EXPECT_THROW(SairCaixaIPI(t), Excecao);          // with a pauta the quantity is read strictly
    EXPECT_EQ(t.VLIPI, QStringLiteral("2,00"));
    t.Qtde = QStringLiteral("4");

    t.AliqPis = QStringLiteral("1,65");
    SairCaixaPis(t);
    EXPECT_EQ(t.VlPis, QStringLiteral("2,97"));
    t.AliqCofins = QStringLiteral("7,6");
    SairCaixaCofins(t);
    EXPECT_EQ(t.VlCofins, QStringLiteral("13,68"));
    t.AliqCredSN = QStringLiteral("1000");
    SairCaixaCreditoSN(t);
    EXPECT_EQ(t.VlCredSN, QStringLiteral("1.800,00"));
}

} // namespace
