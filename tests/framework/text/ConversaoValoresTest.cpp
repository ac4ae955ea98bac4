/*
 * Checks lookups over two parallel lists, where the position of a match in one picks the result
 * from the other, plus fixed code conversions and typed two-way choices. A lookup towards a value
 * reports a miss through a flag and still returns the first value, so callers must read the flag.
 * Lookups towards text or integer have no flag and return an empty string or -1.
 */
#include "framework/text/ConversaoValores.h"

#include <gtest/gtest.h>

TEST(ConversaoValoresTest, TextoParaValorSemDistinguirMaiusculas)
{
    const QStringList textos{QStringLiteral("S"), QStringLiteral("N")};
    const QVariantList valores{true, false};
    bool achou = false;
    EXPECT_EQ(ConverterTextoParaValor(QStringLiteral("s"), textos, valores, &achou), QVariant(true));
    EXPECT_TRUE(achou);
    EXPECT_EQ(ConverterTextoParaValor(QStringLiteral("n"), textos, valores, &achou), QVariant(false));
    EXPECT_TRUE(achou);
    // not found: the first value, flagged
    EXPECT_EQ(ConverterTextoParaValor(QStringLiteral("X"), textos, valores, &achou), QVariant(true));
    EXPECT_FALSE(achou);
    // With empty lists there is no first value to fall back on, so a miss gives an invalid
    // QVariant.
    EXPECT_FALSE(ConverterTextoParaValor(QStringLiteral("X"), {}, {}, &achou).isValid());
    EXPECT_FALSE(achou);
}

// A found -1 must not be taken for a miss: nenhum sits at index 1, its value is -1, and the flag
// is still true.
TEST(ConversaoValoresTest, ValorMenosUmEncontradoContaComoAchado)
{
    bool achou = false;
    EXPECT_EQ(ConverterTextoParaValor(QStringLiteral("nenhum"), {QStringLiteral("um"), QStringLiteral("nenhum")}, {1, -1}, &achou),
              QVariant(-1));
    EXPECT_TRUE(achou);
    EXPECT_EQ(ConverterInteiroParaValor(9, {8, 9}, {QStringLiteral("a"), -1}, &achou), QVariant(-1));
    EXPECT_TRUE(achou);
}

TEST(ConversaoValoresTest, ValorParaTextoEInteiro)
{
    const QVariantList valores{1, 2, 2};
    EXPECT_EQ(ConverterValorParaTexto(2, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, valores),
              QStringLiteral("c")); // the last match wins
    EXPECT_EQ(ConverterValorParaTexto(5, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, valores), QString());
    EXPECT_EQ(ConverterValorParaInteiro(1, {10, 20, 30}, valores), 10);
    EXPECT_EQ(ConverterValorParaInteiro(7, {10, 20, 30}, valores), -1);
    bool achou = true;
    // 30 is at index 2 of the integers, and index 2 of the values holds 2.
    EXPECT_EQ(ConverterInteiroParaValor(30, {10, 20, 30}, valores, &achou), QVariant(2));
    EXPECT_TRUE(achou);
    EXPECT_EQ(ConverterInteiroParaValor(40, {10, 20, 30}, valores, &achou), QVariant(1));
    EXPECT_FALSE(achou);
}

TEST(ConversaoValoresTest, CodigosDoSistema)
{
    EXPECT_EQ(BooleanoParaSN(true), QStringLiteral("S"));
    EXPECT_EQ(BooleanoParaSN(false), QStringLiteral("N"));
    EXPECT_EQ(TipoEmissaoNFParaCodigo(teNFPropria), QStringLiteral("P"));
    EXPECT_EQ(TipoEmissaoNFParaCodigo(teNFTerceiros), QStringLiteral("T"));
    EXPECT_EQ(TipoEmissaoNFParaCodigo(7), QString());
    EXPECT_EQ(CodigoParaTipoEmissaoNF(QStringLiteral("P")), 0);
    EXPECT_EQ(CodigoParaTipoEmissaoNF(QStringLiteral("T")), 1);
    EXPECT_EQ(CodigoParaTipoEmissaoNF(QStringLiteral("t")), 1);
    // Unknown and null codes fall back to 0, the same number as P, so the result alone does not
    // tell them apart.
    EXPECT_EQ(CodigoParaTipoEmissaoNF(QStringLiteral("X")), 0);
    EXPECT_EQ(CodigoParaTipoEmissaoNF(QString()), 0);
}

TEST(ConversaoValoresTest, SeEntao)
{
    EXPECT_EQ(SeEntaoInteiro(true, 1, 2), 1);
    EXPECT_EQ(SeEntaoInteiro(false, 1, 2), 2);
    EXPECT_FALSE(SeEntaoBooleano(true, false, true));
    EXPECT_EQ(SeEntaoReal(false, Decimal(1), Decimal::deTexto(u"2.5")), Decimal::deTexto(u"2.5"));
    EXPECT_EQ(SeEntaoTexto(true, QStringLiteral("S"), QStringLiteral("N")), QStringLiteral("S"));
}
