/*
 * Checks two calculations that need neither database nor window: CalcularRateio, which gives
 * amount times part divided by total, and NomeMesMinusculo, which turns a month number into its
 * name.
 */
#include "framework/text/NomeMes.h"
#include "framework/business/Rateio.h"

#include <gtest/gtest.h>

namespace {

// Builds decimals from text, so the expected values carry no binary floating-point error.
Decimal D(const char *texto) { return Decimal::deTexto(QString::fromLatin1(texto)); }

TEST(RateioTest, ParteDoValorPelaProporcao)
{
    struct Caso {
        const char *valor, *parte, *total, *esperado;
    } casos[] = {
        {"100", "25", "200", "12.5"},
        {"100", "25", "0", "0"},              // nothing to apportion over
        {"0.01", "1", "3", "0.0033333333"},   // every place Decimal keeps; the caller rounds
        {"1000000", "1", "3", "333333.3333333333"},
        {"50", "-10", "100", "-5"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.parte);
        // For example 100 * 25 / 200 = 12.5. A total of 0 returns 0 instead of failing on the
        // division.
        EXPECT_EQ(CalcularRateio(D(c.valor), D(c.parte), D(c.total)), D(c.esperado))
            << CalcularRateio(D(c.valor), D(c.parte), D(c.total)).paraTexto().toStdString();
    }
    // the shares of a split add up to the amount once rounded the usual way
    const Decimal partes[] = {D("1"), D("1"), D("1")};
    // Each share is 90 * 1 / 3 = 30, and three of them give back 90.
    Decimal soma;
    for (const Decimal &p : partes) soma += CalcularRateio(D("90"), p, D("3"));
    EXPECT_EQ(soma, D("90"));
}

TEST(NomeMesTest, MinusculoSemCedilha)
{
    const char *nomes[] = {"janeiro", "fevereiro", "marco", "abril", "maio", "junho",
                           "julho", "agosto", "setembro", "outubro", "novembro", "dezembro"};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(NomeMesMinusculo(m), QString::fromLatin1(nomes[m - 1]));
    // Numbers outside 1 to 12 give an empty string, not an error.
    for (int m : {0, 13, -1}) EXPECT_EQ(NomeMesMinusculo(m), QString()) << m;
}

} // namespace
