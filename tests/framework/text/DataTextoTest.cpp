/*
 * Checks month lengths, completion of typed dates and validation. Validation reports a bad date in
 * a dialog, so the tests queue an answer first and then read the text that was shown.
 */
#include "framework/text/DataTexto.h"
#include "support/RespondedorDialogos.h"

#include <gtest/gtest.h>

TEST(DataTextoTest, DiasNoMes)
{
    EXPECT_EQ(DiasNoMes(1, 2023), 31);
    EXPECT_EQ(DiasNoMes(4, 2023), 30);
    EXPECT_EQ(DiasNoMes(2, 2023), 28);
    EXPECT_EQ(DiasNoMes(2, 2024), 29);
    EXPECT_EQ(DiasNoMes(2, 2100), 29); // every fourth year
    EXPECT_EQ(DiasNoMes(13, 2024), 30);
}

TEST(DataTextoTest, Normalizar)
{
    struct Caso { const char *entrada, *saida; };
    // Days and months are padded to two digits; a typed year below 100 moves to the 2000s, so 024
    // gives 2024 while 999 stays 0999. An empty year becomes 0000.
    const Caso casos[] = {
        {"1/2/5", "01/02/2005"},   {"1/2/24", "01/02/2024"}, {"01/02/024", "01/02/2024"},
        {"01/02/999", "01/02/0999"}, {"//", "00/00/0000"},  {" 3 / 4 /2024", "03/04/2024"},
        {"15/10/2023", "15/10/2023"},
    };
    for (const Caso &c : casos) EXPECT_EQ(NormalizarDataTexto(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.saida)) << c.entrada;
    EXPECT_TRUE(DataTextoCompleta(QStringLiteral("01/02/2024")));
    EXPECT_FALSE(DataTextoCompleta(QStringLiteral("01/02/20__")));
    EXPECT_FALSE(DataTextoCompleta(QStringLiteral("01/02/ 024")));
}

TEST(DataTextoTest, Validar)
{
    auto &r = RespondedorDialogos::instancia();
    // The responder is one shared instance, so texts left by earlier tests would spoil the isEmpty
    // check below.
    r.limpar();
    for (const char *vazia : {"", "__/__/____", "          ", "  /  /    "})
        EXPECT_TRUE(ValidarDataTexto(QString::fromUtf8(vazia))) << vazia;
    // Agrees with DiasNoMes, which gives February 2100 29 days.
    EXPECT_TRUE(ValidarDataTexto(QStringLiteral("29/02/2100")));
    EXPECT_TRUE(ValidarDataTexto(QStringLiteral("1/3/24")));
    EXPECT_TRUE(r.textos().isEmpty());

    for (const char *errada : {"31/04/2024", "29/02/2023", "00/01/2024", "10/13/2024", "10/00/2024", "12/__/2024",
                               "aa/bb/cccc", "01/01/0000"}) {
        r.responder(QStringLiteral("OK"));
        EXPECT_FALSE(ValidarDataTexto(QString::fromUtf8(errada))) << errada;
        EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("A data está incorreta."))) << errada;
    }
    EXPECT_EQ(r.naoEsperados(), 0);
}
