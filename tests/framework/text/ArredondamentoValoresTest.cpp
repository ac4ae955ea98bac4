/*
 * Pins truncation, rounding and SQL text of decimal amounts, negatives included. Inputs are built
 * from text through one helper, so a case holds exactly the digits written.
 */
#include "framework/text/ArredondamentoValores.h"

#include <gtest/gtest.h>

namespace {
Decimal Dec(const char *t) { return Decimal::deTexto(QString::fromUtf8(t)); }
}

TEST(ArredondamentoValoresTest, TruncarEArredondar)
{
    EXPECT_EQ(TruncarCasas(2, Dec("1.999")), Dec("1.99"));
    EXPECT_EQ(TruncarCasas(0, Dec("-7.9")), Dec("-7"));
    EXPECT_EQ(TruncarCasas(3, Dec("2")), Dec("2"));
    EXPECT_EQ(TruncarDuasCasas(Dec("2.5")), Dec("2.5"));
    EXPECT_EQ(TruncarDuasCasas(Dec("10.129")), Dec("10.12"));
    EXPECT_EQ(TruncarDuasCasas(Dec("-10.129")), Dec("-10.12"));
    // A binary 0.29 times 100 falls just under 29 and would truncate to 0.28; exact decimals keep
    // the 29.
    EXPECT_EQ(TruncarDuasCasas(Dec("0.29")), Dec("0.29"));
    EXPECT_EQ(ArredondarDuasCasas(Dec("1.235")), Dec("1.24"));
    // Ties move away from zero on both sides.
    EXPECT_EQ(ArredondarDuasCasas(Dec("-1.235")), Dec("-1.24"));
    EXPECT_EQ(ArredondarDuasCasas(Dec("1.234")), Dec("1.23"));
    EXPECT_EQ(ParteInteira(Dec("12.99")), 12);
    EXPECT_EQ(ParteInteira(Dec("-12.99")), -12);
}

TEST(ArredondamentoValoresTest, ValorParaSQL)
{
    EXPECT_EQ(ValorParaSQL(Dec("1234.5")), QStringLiteral("1234.5000"));
    // A zero whole part is left out, and a minus sign stays before the point.
    EXPECT_EQ(ValorParaSQL(Dec("0")), QStringLiteral(".0000"));
    EXPECT_EQ(ValorParaSQL(Dec("-0.5")), QStringLiteral("-.5000"));
    EXPECT_EQ(ValorParaSQL(Dec("0.12345")), QStringLiteral(".1235"));
    EXPECT_EQ(ValorParaSQL(Dec("-3")), QStringLiteral("-3.0000"));
    EXPECT_EQ(ValorParaSQL(Dec("1234567.891")), QStringLiteral("1234567.8910"));
}
