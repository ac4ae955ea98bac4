/*
 * Checks two ways of turning Portuguese text into plain characters: one drops what it cannot map,
 * blanks included, the other writes a blank in its place.
 */
#include "framework/text/Acentos.h"

#include <gtest/gtest.h>

TEST(AcentosTest, RetirarAcentosESimbolos)
{
    EXPECT_EQ(RetirarAcentosESimbolos(QStringLiteral("ABC-1234")), QStringLiteral("ABC1234"));
    EXPECT_EQ(RetirarAcentosESimbolos(QStringLiteral("Ação Ótima 100% ç")), QStringLiteral("AcaoOtima100c"));
    EXPECT_EQ(RetirarAcentosESimbolos(QStringLiteral("1ª 2º")), QStringLiteral("1a2o"));
    // letters outside the mapping are dropped
    EXPECT_EQ(RetirarAcentosESimbolos(QStringLiteral("MÄE über")), QStringLiteral("MEber"));
}

TEST(AcentosTest, RemoverAcentos)
{
    EXPECT_EQ(RemoverAcentos(QStringLiteral("São João, Nº 5")), QStringLiteral("Sao Joao, No. 5"));
    // The two flags work apart: the first blanks the percent sign, which leaves two blanks here,
    // and the second blanks full stops.
    EXPECT_EQ(RemoverAcentos(QStringLiteral("10% a.m."), true, false), QStringLiteral("10  a.m."));
    EXPECT_EQ(RemoverAcentos(QStringLiteral("10% a.m."), false, true), QStringLiteral("10% a m "));
    // apostrophe, circumflex, grave accent and tilde become blanks; Ü and ü survive
    EXPECT_EQ(RemoverAcentos(QStringLiteral("d'a^b`c~Üü")), QStringLiteral("d a b c Üü"));
    EXPECT_EQ(RemoverAcentos(QStringLiteral("a\tb\r\nc")), QStringLiteral("a\tb\r\nc"));
    // U+0001 and the euro sign become one blank apiece, unlike tab and line ends.
    EXPECT_EQ(RemoverAcentos(QStringLiteral("x\u0001y€")), QStringLiteral("x y "));
}
