#include "framework/text/ArredondamentoValores.h"

#include <gtest/gtest.h>

namespace {
Decimal D(const char *t) { return Decimal::deTexto(QString::fromUtf8(t)); }
}

TEST(ArredondamentoValoresTest, TruncarEArredondar)
{
    EXPECT_EQ(TruncarCasas(2, D("1.999")), D("1.99"));
    EXPECT_EQ(TruncarCasas(0, D("-7.9")), D("-7"));
    EXPECT_EQ(TruncarCasas(3, D("2")), D("2"));
    EXPECT_EQ(TruncarDuasCasas(D("2.5")), D("2.5"));
    EXPECT_EQ(TruncarDuasCasas(D("10.129")), D("10.12"));
    EXPECT_EQ(TruncarDuasCasas(D("-10.129")), D("-10.12"));
    EXPECT_EQ(TruncarDuasCasas(D("0.29")), D("0.29"));
    EXPECT_EQ(ArredondarDuasCasas(D("1.235")), D("1.24"));
    EXPECT_EQ(ArredondarDuasCasas(D("-1.235")), D("-1.24"));
    EXPECT_EQ(ArredondarDuasCasas(D("1.234")), D("1.23"));
    EXPECT_EQ(ParteInteira(D("12.99")), 12);
    EXPECT_EQ(ParteInteira(D("-12.99")), -12);
}

TEST(ArredondamentoValoresTest, ValorParaSQL)
{
    EXPECT_EQ(ValorParaSQL(D("1234.5")), QStringLiteral("1234.5000"));
    EXPECT_EQ(ValorParaSQL(D("0")), QStringLiteral(".0000"));
    EXPECT_EQ(ValorParaSQL(D("-0.5")), QStringLiteral("-.5000"));
    EXPECT_EQ(ValorParaSQL(D("0.12345")), QStringLiteral(".1235"));
    EXPECT_EQ(ValorParaSQL(D("-3")), QStringLiteral("-3.0000"));
    EXPECT_EQ(ValorParaSQL(D("1234567.891")), QStringLiteral("1234567.8910"));
}
