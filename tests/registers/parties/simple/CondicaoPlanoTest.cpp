// The day condition of a payment plan: stored sorted, with its instalments and average term;
// anything but days refused.
#include "framework/core/Excecao.h"
#include "framework/calendar/PrazosParcelas.h"
#include "registers/parties/simple/CondicaoPlano.h"

#include <gtest/gtest.h>

namespace {

// Empty pieces between separators are dropped and do not count as instalments, while repeated days
// are kept.
TEST(CondicaoPlanoTest, CondicaoOrdenadaComParcelasEPrazoMedio)
{
    struct Caso {
        const char *digitada, *guardada;
        int parcelas, prazoMedio;
    };
    // The average is cut, not rounded: 28;35 gives 63 / 2 = 31 and 7;14;21;28 gives 70 / 4 = 17.
    // "0" is one instalment due at once, whereas ";;" has none and must yield an average of 0
    // without dividing.
    const Caso casos[] = {
        {"90;30;60", "30;60;90", 3, 60}, {"28;35", "28;35", 2, 31}, {"0", "0", 1, 0},        {" 60; 30;;90 ", "30;60;90", 3, 60},
        {";30", "30", 1, 30},            {"30;30", "30;30", 2, 30}, {"7;14;21;28;", "7;14;21;28", 4, 17}, {";;", "", 0, 0},
        {"", "", 0, 0},                  {"9999", "9999", 1, 9999},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitada);
        const TCondicaoPlano r = NormalizarCondicaoPlano(QString::fromLatin1(c.digitada));
        EXPECT_EQ(r.Condicao, QString::fromLatin1(c.guardada));
        EXPECT_EQ(r.NumeroParcelas, c.parcelas);
        EXPECT_EQ(r.PrazoMedio, c.prazoMedio);
    }
}

TEST(CondicaoPlanoTest, SomenteDiasSaoAceitos)
{
    // The first entry ends in the letter O, not a zero. Spaces around a number are accepted, but
    // one between two numbers is not, and five digits are too many although 9999 passes.
    for (const char *digitada : {"30;6O", "30 60", "-30", "30;99999", "trinta", "30,60", "30;60'); drop table plpg; --", "1e3"}) {
        SCOPED_TRACE(digitada);
        try {
            NormalizarCondicaoPlano(QString::fromLatin1(digitada));
            ADD_FAILURE() << "accepted";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), MensagemCondicaoInvalida());
        }
    }
}

TEST(CondicaoPlanoTest, MediaDosPrazos)
{
    EXPECT_EQ(MediaPrazosCondicao(QStringLiteral("30;60;90")), 60);
    // The trailing separator adds no term: 180 / 3 = 60, not 180 / 4 = 45.
    EXPECT_EQ(MediaPrazosCondicao(QStringLiteral("30;60;90;")), 60);
    EXPECT_EQ(MediaPrazosCondicao(QStringLiteral("28;35")), 31);
    EXPECT_EQ(MediaPrazosCondicao(QString()), 0);
    EXPECT_THROW(MediaPrazosCondicao(QStringLiteral("30;x")), Excecao);
}

} // namespace
