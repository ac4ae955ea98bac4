/*
 * Pins down how Decimal reads text, calculates and writes text back. Values enter through deTexto
 * or tentarLer, go through exact arithmetic or one of three ways of shortening, and are mostly
 * compared as text, so that a lost digit or sign shows up. Tables of input and expected output
 * drive the looped checks, which print a text from the failing row to identify it.
 */
#include "framework/core/Decimal.h"

#include <gtest/gtest.h>
#include <utility>

TEST(DecimalTest, LeituraETexto)
{
    struct Caso {
        const char *entrada;
        const char *canonico;
    };
    // When both separators occur, the last one is the decimal mark, so 1.234,56 and 1,234.5 both
    // parse; a dot that repeats is grouping, so 1.234.567 is a whole number. An eleventh decimal
    // place falls below the scale kept and reads as 0.
    const Caso casos[] = {
        {"1234.56", "1234.56"}, {"1.234,56", "1234.56"}, {"-0,5", "-0.5"},      {"1.234.567", "1234567"},
        {"0,1", "0.1"},         {"  42 ", "42"},         {"1,234.5", "1234.5"}, {"0.00000000001", "0"},
    };
    for (const Caso &c : casos) EXPECT_EQ(Decimal::deTexto(QString::fromUtf8(c.entrada)).paraTexto(), QString::fromUtf8(c.canonico)) << c.entrada;
    Decimal d;
    for (const char *ruim : {"", "abc", "1,2,3", "--1", "1e3", ","}) EXPECT_FALSE(Decimal::tentarLer(QString::fromUtf8(ruim), d)) << ruim;
}

TEST(DecimalTest, AritmeticaExata)
{
    Decimal a = Decimal::deTexto(u"0.1"), b = Decimal::deTexto(u"0.2");
    EXPECT_EQ(a + b, Decimal::deTexto(u"0.3"));
    EXPECT_EQ((Decimal(10) / Decimal(3)).arredondado(2).paraTexto(2), QStringLiteral("3.33"));
    EXPECT_EQ((Decimal(-10) / Decimal(3)).arredondado(2).paraTexto(2), QStringLiteral("-3.33"));
    // arredondado moves a half away from zero whatever the sign: 2.675 gives 2.68 and -2.675 gives
    // -2.68. A binary double would hold 2.675 slightly low and give 2.67.
    EXPECT_EQ(Decimal::deTexto(u"2.675").arredondado(2).paraTexto(), QStringLiteral("2.68"));
    EXPECT_EQ(Decimal::deTexto(u"-2.675").arredondado(2).paraTexto(), QStringLiteral("-2.68"));
    EXPECT_EQ(Decimal::deTexto(u"2.679").truncado(2).paraTexto(), QStringLiteral("2.67"));
    // a half to the even digit, any other remainder to the nearer one
    for (const auto &[entrada, par] : {std::pair{u"2.675", "2.68"}, {u"2.665", "2.66"}, {u"-2.665", "-2.66"}, {u"-2.675", "-2.68"},
                                       {u"2.6651", "2.67"}, {u"2.6649", "2.66"}, {u"0.005", "0"}, {u"0.015", "0.02"}})
        EXPECT_EQ(Decimal::deTexto(entrada).arredondadoPar(2).paraTexto(), QString::fromLatin1(par)) << par;
    EXPECT_EQ((Decimal::deTexto(u"999999999.99") * Decimal::deTexto(u"1000000")).paraTexto(), QStringLiteral("999999999990000"));
    EXPECT_EQ(Decimal::deTexto(u"1234567.891").paraTextoBR(2), QStringLiteral("1.234.567,89"));
    EXPECT_THROW(Decimal(1) / Decimal(0), std::domain_error);
}

TEST(DecimalTest, TextoComCasasFixas)
{
    // value, places, the plain text, the Brazilian text grouped and ungrouped
    struct Caso {
        const char16_t *valor;
        int casas;
        const char *ponto, *agrupado, *corrido;
    };
    // -0.001 rounds to zero and must drop its sign, whereas -0.005 is a half and becomes -0.01.
    // Twelve places are cut to ten, and -1 places acts as 0, so 2.5 becomes 3.
    const Caso casos[] = {
        {u"0", 2, "0.00", "0,00", "0,00"},
        {u"-0.001", 2, "0.00", "0,00", "0,00"},
        {u"-0.005", 2, "-0.01", "-0,01", "-0,01"},
        {u"999", 2, "999.00", "999,00", "999,00"},
        {u"1000", 2, "1000.00", "1.000,00", "1000,00"},
        {u"-1234567.5", 0, "-1234568", "-1.234.568", "-1234568"},
        {u"123456789012345.6789", 3, "123456789012345.679", "123.456.789.012.345,679", "123456789012345,679"},
        {u"0.0000000001", 10, "0.0000000001", "0,0000000001", "0,0000000001"},
        {u"2.5", 12, "2.5000000000", "2,5000000000", "2,5000000000"},
        {u"2.5", -1, "3", "3", "3"},
    };
    for (const Caso &c : casos) {
        const Decimal d = Decimal::deTexto(c.valor);
        EXPECT_EQ(d.paraTexto(c.casas), QString::fromLatin1(c.ponto)) << c.ponto;
        EXPECT_EQ(d.paraTextoBR(c.casas, true), QString::fromLatin1(c.agrupado)) << c.agrupado;
        EXPECT_EQ(d.paraTextoBR(c.casas, false), QString::fromLatin1(c.corrido)) << c.corrido;
    }
}
