/*
 * Pins down the free text helpers with literal inputs and expected results: filters of digits and
 * letters, comma position, zero padding, the code that leads a text, the last occurrence of a term
 * and the removal of one term from an SQL fragment. The tests touch no database and share no
 * state, so they can run in any order. The checks are EXPECT ones, so one failure does not hide
 * those after it.
 */
#include "framework/text/TratamentoTexto.h"

#include <gtest/gtest.h>

TEST(TratamentoTextoTest, Limpeza)
{
    EXPECT_EQ(RemoverEspacos(QStringLiteral(" 12 3 4 ")), QStringLiteral("1234"));
    EXPECT_EQ(ApenasNumeros(QStringLiteral("12.345.678/0001-90")), QStringLiteral("12345678000190"));
    EXPECT_EQ(ExtrairDigitos(QStringLiteral("a1b2")), QStringLiteral("12"));
    EXPECT_EQ(ApenasNumeros(QString()), QString());
    // The result is upper case, and Ç is dropped like punctuation: only A to Z and digits are
    // expected to stay.
    EXPECT_EQ(ApenasAlfanumericos(QStringLiteral("abc-1Ç2 z")), QStringLiteral("ABC12Z"));
    EXPECT_TRUE(ContemLetras(QStringLiteral("12a")));
    EXPECT_FALSE(ContemLetras(QStringLiteral("12 Ç -")));
    EXPECT_TRUE(ContemVirgula(QStringLiteral("1,5")));
    EXPECT_FALSE(ContemVirgula(QStringLiteral("1.5")));
    EXPECT_EQ(PosicaoVirgula(QStringLiteral("12,5")), 3);
    // Without a comma the result is the text's length, 3, the same number "12,5" gives as a
    // one-based position; ContemVirgula tells the two apart.
    EXPECT_EQ(PosicaoVirgula(QStringLiteral("125")), 3);
    EXPECT_EQ(CompactarCaractereRepetido(QStringLiteral("a  b   c--d"), u' '), QStringLiteral("a b c--d"));
}

TEST(TratamentoTextoTest, ZerosAEsquerda)
{
    EXPECT_EQ(RetirarZerosEsquerda(QStringLiteral("0012")), QStringLiteral("12"));
    // The last zero stays, so a text of zeros never becomes empty.
    EXPECT_EQ(RetirarZerosEsquerda(QStringLiteral("000")), QStringLiteral("0"));
    EXPECT_EQ(RetirarZerosEsquerda(QString()), QString());
    EXPECT_EQ(RetirarZerosEsquerda(QStringLiteral("1200")), QStringLiteral("1200"));
    EXPECT_EQ(CompletarZerosEsquerda(QStringLiteral("1.234,5"), 8), QStringLiteral("00012345"));
    // The width is a minimum: five digits asked for in three are not cut.
    EXPECT_EQ(CompletarZerosEsquerda(QStringLiteral("1.234,5"), 3), QStringLiteral("12345"));
    EXPECT_EQ(CompletarZerosEsquerda(QStringLiteral(" 7 "), 3), QStringLiteral("007"));
}

TEST(TratamentoTextoTest, CodigoDoTexto)
{
    for (const char *item : {"12 - CLIENTE", "12 CLIENTE", "  12  ", "12-CLIENTE"})
        EXPECT_EQ(CodigoDoTexto(QString::fromUtf8(item)), QStringLiteral("12")) << item;
    EXPECT_EQ(CodigoDoTexto(QString()), QString());
}

TEST(TratamentoTextoTest, UltimaPosicao)
{
    EXPECT_EQ(UltimaPosicao(QStringLiteral("AB"), QStringLiteral("xxABxxABx")), 7);
    EXPECT_EQ(UltimaPosicao(QStringLiteral("AB"), QStringLiteral("xxABx")), 3);
    EXPECT_EQ(UltimaPosicao(QStringLiteral("AB"), QStringLiteral("xxx")), 0);
    // Positions count from one: the inner ORDER BY is at 25, the outer one at 37.
    EXPECT_EQ(UltimaPosicao(QStringLiteral("ORDER BY"), QStringLiteral("select a from (select b ORDER BY b) ORDER BY a")), 37);
}

TEST(TratamentoTextoTest, RemoverTermoSQL)
{
    // Mode "p" drops the first term and "u" the last; separators inside balanced parentheses do
    // not end a term.
    struct Caso { const char *texto, *modo, *esperado; };
    const Caso casos[] = {
        {"a.b, c", "p", ", c"},
        {"   a.b c", "p", " c"},
        {"f(a, b), c", "p", ", c"},
        {"abc", "p", ""},
        {"", "p", ""},
        {"x, upper(a b)", "u", "x, "},
        {"x, upper(a b)   ", "u", "x, "},
        {"count(a", "u", "count("},
        {"a b", "u", "a "},
        {"abc", "u", ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(RemoverTermoSQL(QString::fromUtf8(c.texto), QString::fromUtf8(c.modo)), QString::fromUtf8(c.esperado))
            << c.texto << " / " << c.modo;
}
