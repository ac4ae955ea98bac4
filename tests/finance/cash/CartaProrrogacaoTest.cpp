// The prorogation letter against its golden file: 35 lines plus one per instalment, so 28
// instalments put a form feed before the 63rd line.
#include "finance/cash/CartaProrrogacao.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The golden file beside this test: __FILE__ is relative to the source tree, which holds the
// build folder (or sits beside it); searched from the working folder upwards.
QString CaminhoGabaritoCarta(const QString &nome)
{
    const QString pasta = QFileInfo(QString::fromUtf8(__FILE__)).path();
    if (QFileInfo(pasta).isAbsolute()) return pasta + QLatin1Char('/') + nome;
    QDir d = QDir::current();
    for (int i = 0; i < 8; ++i) {
        for (const QString &raiz : {d.absolutePath(), d.absolutePath() + QStringLiteral("/..")})
            if (QFileInfo::exists(raiz + QLatin1Char('/') + pasta + QLatin1Char('/') + nome)) return raiz + QLatin1Char('/') + pasta + QLatin1Char('/') + nome;
        if (!d.cdUp()) break;
    }
    return nome;
}

TEST(CartaProrrogacaoTest, VinteEOitoParcelasPassamDeUmaPagina)
{
    TCartaProrrogacao c;
    c.fornecedor = QStringLiteral("FORNECEDOR DE TESTE LTDA");
    c.cnpjcpf = QStringLiteral("12345678000190");
    for (int i = 0; i < 28; ++i) {
        TParcelaProrrogada p;
        p.numero = 5501;
        p.serie = QStringLiteral("1");
        p.emissao = QDate(2026, 12, 1);
        p.saida = QDate(2026, 12, 2);
        p.entrada = QDate(2026, 12, 10);
        p.vencimentoAnterior = QDate(2027, 1, 1).addDays(30 * i);
        p.vencimentoProrrogado = p.vencimentoAnterior.addDays(5);
        p.valor = Decimal::deTexto(QString::number(1000 + i * 10) + QStringLiteral(".50"));
        c.parcelas << p;
    }
    QFile f(CaminhoGabaritoCarta(QStringLiteral("cartas/prorrogacao-28.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texto = TextoCartasProrrogacao({c}, QDate(2026, 12, 14), QStringLiteral("(65) 3322-1100"));
    EXPECT_EQ(texto, f.readAll());
    // 27 instalments fill exactly one page: no form feed but the letter's own
    c.parcelas.removeLast();
    EXPECT_EQ(TextoCartasProrrogacao({c}, QDate(2026, 12, 14), QString()).count('\f'), 1);
    // a letter without instalments still has its column heads
    c.parcelas.clear();
    EXPECT_TRUE(TextoCartasProrrogacao({c}, QDate(2026, 12, 14), QString()).contains("NR.NF.   Serie  DT.EMISSAO"));
}

} // namespace
