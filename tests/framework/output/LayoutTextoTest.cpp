/*
 * Pins down the text layout helpers: padding or cutting to a width, repeating a character and
 * wrapping into lines. The functions are called directly with no fixture, and two of the tests run
 * through tables in which each row is one call and its exact result.
 */
#include "framework/output/LayoutTexto.h"

#include <gtest/gtest.h>

TEST(LayoutTextoTest, AlinharTexto)
{
    struct Caso {
        const char *texto;
        int largura;
        const char *modo;
        bool cortar;
        const char *esperado;
    };
    // Padding "ABC" to 6 in mode "c" shares 3 blanks as 1 left and 2 right. When cutting, "d"
    // keeps the end of the text and "e" and "c" the start; without the cut flag, longer text comes
    // back whole.
    const Caso casos[] = {
        {"ABC", 6, "c", false, " ABC  "},   // the odd blank on the right
        {"ABC", 7, "c", false, "  ABC  "},
        {"ABC", 6, "e", false, "ABC   "},
        {"ABC", 6, "d", false, "   ABC"},
        {"ABC", 6, "x", false, "ABC"},      // unknown mode: unchanged
        {"12345", 3, "d", true, "345"},
        {"12345", 3, "e", true, "123"},
        {"12345", 3, "c", true, "123"},
        {"12345", 3, "x", true, "345"},     // any other mode cuts like "d"
        {"12345", 3, "d", false, "12345"},
        {"12345", 3, "c", false, "12345"},
        {"ABC", 3, "e", true, "ABC"},
        {"ABC", 3, "d", true, "ABC"},
        {"ABC", 3, "c", true, "ABC"},
        {"", 2, "d", false, "  "},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(AlinharTexto(QString::fromUtf8(c.texto), c.largura, QString::fromUtf8(c.modo), c.cortar), QString::fromUtf8(c.esperado))
            << c.texto << " " << c.largura << " " << c.modo;
}

TEST(LayoutTextoTest, RepetirCaractere)
{
    // Zero and negative counts still give one character, so callers cannot use 0 to get an empty
    // string.
    EXPECT_EQ(RepetirCaractere(u'-', 0), QStringLiteral("-"));
    EXPECT_EQ(RepetirCaractere(u'-', -3), QStringLiteral("-"));
    EXPECT_EQ(RepetirCaractere(u'=', 5), QStringLiteral("====="));
}

TEST(LayoutTextoTest, QuebrarTexto)
{
    struct Caso {
        const char *texto;
        int largura;
        bool juntar;
        bool manterVazias;
        QStringList esperado;
    };
    // "aaa bbb" is exactly 7 wide, so it fits at 7 but is split at 6. Empty text gives no lines at
    // all, even when empty lines are kept.
    const Caso casos[] = {
        {"aaa bbb ccc", 7, false, false, {"aaa bbb", "ccc"}},   // a line may reach the width
        {"aaa bbb ccc", 6, false, false, {"aaa", "bbb", "ccc"}},
        {"", 10, false, false, {}},
        {"", 10, false, true, {}},
        {"aaa\r\n\r\nbbb", 20, false, true, {"aaa", "", "bbb"}},
        {"aaa\r\n\r\nbbb", 20, false, false, {"aaa", "bbb"}},
        {"aaa\r\nbbb", 20, true, false, {"aaa bbb"}},            // joined: CR LF is a blank
        {"um texto\r\ncom quebra", 40, false, false, {"um texto", "com quebra"}},
        {"abcdefghij kl", 4, false, false, {"abcdefghij", "kl"}},   // a long word is never split
        {"abcdefghij kl", 4, false, true, {"abcdefghij", "kl"}},    // and brings no empty line before it
        {"aa bbbbbbbb\r\ncc", 6, false, false, {"aa", "bbbbbbbb", "cc"}},   // the break still ends the moved word's line
        {"  aa  ", 10, false, false, {"aa"}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(QuebrarTexto(QString::fromUtf8(c.texto), c.largura, c.juntar, c.manterVazias), c.esperado) << c.texto;
}
