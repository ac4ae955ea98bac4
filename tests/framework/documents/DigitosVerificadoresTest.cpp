#include "framework/documents/ChaveNFe.h"
#include "framework/documents/DigitosVerificadores.h"
#include "framework/core/Excecao.h"

#include <gtest/gtest.h>

namespace {

TEST(DigitosVerificadoresTest, CodigosComDoisDigitos)
{
    const std::pair<long long, int> casos[] = {
        {1, 191}, {2, 272}, {10, 1082}, {123, 12360}, {4567, 456756}, {99999, 9999973}, {0, 0},
        {21474835, 2147483515}, {21474836, 2147483604}, // the largest code that still fits
    };
    for (const auto &[codigo, esperado] : casos) EXPECT_EQ(AcrescentarDigitosVerificadores(codigo), esperado) << codigo;
}

TEST(DigitosVerificadoresTest, CodigoGrandeNaoTransborda)
{
    for (long long codigo : {21474837LL, 99999999LL, 2147483647LL, 10000000000LL, -1LL})
        EXPECT_THROW(AcrescentarDigitosVerificadores(codigo), Excecao) << codigo;
}

TEST(DigitosVerificadoresTest, ChaveNFe)
{
    const QString base = QStringLiteral("352403112223330001815500100000012311234567");
    struct Caso {
        char ultimo;
        const char *digito;
    };
    // remainders 9, 0, 2, 10 and 1: the digits 2, 0 (remainder 0), 9, 1 and 0 (remainder 1)
    const Caso casos[] = {{'0', "2"}, {'1', "0"}, {'2', "9"}, {'6', "1"}, {'7', "0"}, {'8', "8"}};
    for (const Caso &c : casos) {
        const QString primeiros = base + QChar(c.ultimo);
        EXPECT_EQ(DigitoChaveNFe(primeiros), QString::fromLatin1(c.digito)) << c.ultimo;
        EXPECT_EQ(DigitoChaveNFe(u' ' + primeiros + u' '), QString::fromLatin1(c.digito));
        EXPECT_TRUE(ValidarChaveNFe(primeiros + QString::fromLatin1(c.digito)));
    }
    const QString valida = base + QStringLiteral("88");
    EXPECT_FALSE(ValidarChaveNFe(base + QStringLiteral("87")));
    EXPECT_FALSE(ValidarChaveNFe(valida.left(43)));
    EXPECT_FALSE(ValidarChaveNFe(valida + u'0'));
    EXPECT_FALSE(ValidarChaveNFe(QString(valida).replace(10, 1, u'A')));
    EXPECT_FALSE(ValidarChaveNFe(QString()));
    EXPECT_EQ(DigitoChaveNFe(QStringLiteral("12A4")), QString());
    EXPECT_EQ(DigitoChaveNFe(QString()), QString());
}

} // namespace
