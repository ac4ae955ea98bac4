// The report server's address: pairs encoded whole in their order, the path normalised, and
// a host that cannot be one refused.
#include "framework/output/EnderecoRelatorio.h"

#include "framework/core/Excecao.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

namespace {

TEST(EnderecoRelatorioTest, ParesCodificadosNaOrdemECaminhoNormalizado)
{
    // In P_OBS the "&", "=" and space become %26, %3D and %20; left as they are, the value would
    // split into further pairs.
    const QString consulta = ConsultaRelatorio({{QStringLiteral("db"), QStringLiteral("zorvane")},
                                                {QStringLiteral("P_OBS"), QStringLiteral("a&b=c d")},
                                                {QStringLiteral("P_CAR"), QStringLiteral("0")}});
    EXPECT_EQ(consulta, QStringLiteral("db=zorvane&P_OBS=a%26b%3Dc%20d&P_CAR=0"));
    // The backslash becomes a slash and a leading slash is added, while the query is taken over
    // without a second encoding: %26 does not turn into %2526.
    const QUrl u = URLServidorRelatorio({QStringLiteral("relatorios.local"), 8080, QStringLiteral("kx_jr\\gerar_relatorio")}, consulta);
    EXPECT_EQ(u.toString(QUrl::FullyEncoded), QStringLiteral("http://relatorios.local:8080/kx_jr/gerar_relatorio?db=zorvane&P_OBS=a%26b%3Dc%20d&P_CAR=0"));
    // Decoding gives the original value back, so the receiver sees one P_OBS.
    EXPECT_EQ(QUrlQuery(u).queryItemValue(QStringLiteral("P_OBS"), QUrl::FullyDecoded), QStringLiteral("a&b=c d"));
    // no port: the protocol's own
    EXPECT_EQ(URLServidorRelatorio({QStringLiteral("10.1.1.5"), 0, QString()}, QString()).toString(), QStringLiteral("http://10.1.1.5/"));
    for (const char *host : {"", "a b/c"}) {
        try {
            URLServidorRelatorio({QString::fromLatin1(host), 80, QString()}, QString());
            // Reached only when no exception came; it records the failure and lets the loop go on
            // to the next host.
            ADD_FAILURE() << host;
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QStringLiteral("Endereço do servidor de relatórios inválido: ") + QString::fromLatin1(host));
        }
    }
}

} // namespace
