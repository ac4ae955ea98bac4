// The "|"-record writer headless: field cleaning, patterns, the counters and block 9, and the
// apuração of E360 for both variants.
#include "books/lfpd/ApuracaoLFPD.h"
#include "books/lfpd/RegistrosLFPD.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// Amounts use a decimal comma, no thousands separator and two places unless told otherwise;
// 1234567.125 rounds up to 1234567,13. Codes are filled with zeros on the left up to the given
// width.
TEST(RegistrosLFPD, Padroes)
{
    EXPECT_EQ(CampoLFPD(QStringLiteral("A|B\r\nC")), QStringLiteral("A B  C"));
    EXPECT_EQ(ValorLFPD(Decimal::deTexto(u"12.5")), QStringLiteral("12,50"));
    EXPECT_EQ(ValorLFPD(Decimal(0)), QStringLiteral("0,00"));
    EXPECT_EQ(ValorLFPD(Decimal::deTexto(u"1234567.125")), QStringLiteral("1234567,13"));
    EXPECT_EQ(ValorLFPD(Decimal::deTexto(u"0.8333"), 3), QStringLiteral("0,833"));
    EXPECT_EQ(CodigoLFPD(123, 10), QStringLiteral("0000000123"));
    EXPECT_EQ(CodigoTextoLFPD(QStringLiteral("1234"), 10), QStringLiteral("0000001234"));
    EXPECT_EQ(DataLFPD(QDate(2024, 3, 5)), QStringLiteral("05032024"));
    struct Caso {
        const char *texto;
        const char *valor;
    };
    // Blanks around the text are ignored. A point makes the whole text zero, so 12.5 is not read
    // as 12,5.
    for (const Caso &c : {Caso{"150", "150"}, Caso{"150,75", "150.75"}, Caso{" 7 ", "7"}, Caso{"1.500,00", "0"}, Caso{"abc", "0"},
                          Caso{"", "0"}, Caso{"12.5", "0"}})
        EXPECT_EQ(LerValorDigitadoLFPD(QString::fromUtf8(c.texto)).paraTexto(), QString::fromUtf8(c.valor)) << c.texto;
}

// The buffer takes the place of the file and has to be open before records are written.
TEST(RegistrosLFPD, ContadoresEBloco9)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    TEscritorLFPD e(b);
    e.gravar(QStringLiteral("0"), {QStringLiteral("0000"), QStringLiteral("x|y")});
    e.gravar(QStringLiteral("0"), {QStringLiteral("0150"), QString()});
    e.gravar(QStringLiteral("0"), {QStringLiteral("0150"), QStringLiteral("2")});
    e.encerrarBloco(QStringLiteral("0"));
    // The closing record counts itself: three records and the 0990 make 4.
    EXPECT_EQ(e.contadores().TotalRegistrosBloco(QStringLiteral("0")), 4);
    e.gravarBloco9();
    // Block 9 counts its own lines as well. There are seven 9900 lines, one of them about 9900
    // itself; with 9001, 9990 and 9999 that makes 10, and the 4 lines of block 0 bring the file to
    // 14.
    EXPECT_EQ(QString::fromLatin1(b.data()), QStringLiteral("|0000|x y|\r\n|0150||\r\n|0150|2|\r\n|0990|4|\r\n|9001|0|\r\n"
                                                           "|9900|0000|1|\r\n|9900|0150|2|\r\n|9900|0990|1|\r\n|9900|9001|1|\r\n"
                                                           "|9900|9900|7|\r\n|9900|9990|1|\r\n|9900|9999|1|\r\n|9990|10|\r\n|9999|14|\r\n"));
    EXPECT_EQ(e.linhas(), 14);
    EXPECT_EQ(e.contadores().TotalRegistrosArquivo(), 14);
}

TEST(ApuracaoLFPD, ValoresE360)
{
    auto d = [](const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); };
    struct Caso {
        const char *nome;
        bool tare;
        TSomasApuracaoLFPD s;
        QList<int> indices;
        QStringList esperados;
    };
    // In the first case 1000 - (300 + 100 + 50) leaves 550 due.
    TSomasApuracaoLFPD normal{d("1000"), d("300"), d("0"), d("0"), d("0"), d("100"), d("50")};
    // Credits exceed debits by 200, which goes to value 11 while value 12 stays at zero instead of
    // turning negative.
    TSomasApuracaoLFPD credor{d("100"), d("300"), d("0"), d("7"), d("9"), d("0"), d("0")};
    TSomasApuracaoLFPD igual{d("300"), d("300"), d("0"), d("0"), d("0"), d("0"), d("0")};
    // With the variant on, 1000 + 1000 + 300 = 2300 stands against 300 + 1000 = 1300, leaving
    // 1000.
    TSomasApuracaoLFPD tare{d("1000"), d("300"), d("1000"), d("0"), d("0"), d("0"), d("0")};
    const QList<Caso> casos{
        {"debito", false, normal, {4, 8, 10, 11, 12, 14}, {"1000", "400", "450", "0", "550", "550"}},
        {"credor", false, credor, {11, 12, 14, 16, 21}, {"200", "0", "0", "7", "9"}},
        {"igual", false, igual, {11, 12}, {"0", "0"}},
        {"tare", true, tare, {1, 2, 3, 4, 5, 7, 8, 10, 12, 14}, {"1000", "1000", "300", "2300", "300", "1000", "1300", "1300", "1000", "1000"}},
    };
    for (const Caso &c : casos) {
        const QList<Decimal> v = ValoresE360(c.s, c.tare);
        // Stops before the indexing below if the list is short; values are numbered from 1, the
        // list from 0.
        ASSERT_EQ(v.size(), 21) << c.nome;
        for (int i = 0; i < c.indices.size(); ++i)
            EXPECT_EQ(v[c.indices[i] - 1].paraTexto(), c.esperados[i]) << c.nome << " valor " << c.indices[i];
    }
}

// The day is the 21st whatever day the period ends on, and December moves on to January of the
// next year.
TEST(ApuracaoLFPD, VencimentoNoMesSeguinteAoFim)
{
    EXPECT_EQ(VencimentoObrigacoesLFPD(QDate(2024, 3, 31)), QDate(2024, 4, 21));
    EXPECT_EQ(VencimentoObrigacoesLFPD(QDate(2024, 12, 15)), QDate(2025, 1, 21));
}

} // namespace
