// The printed listing: 66 rows a page, the header again on the next page with its number,
// the record count at the end (0 for an empty listing), and columns beyond 15 cm printed in
// landscape or named on the header when even that cannot hold them.
#include "framework/output/PaginaDesenhada.h"
#include "reports/ListagemImpressa.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TListagemImpressa listagem(int linhas, int colunas = 2)
{
    TListagemImpressa l;
    l.titulo = QStringLiteral("Listagem de Zonas");
    l.cidadeData = QStringLiteral("SAO PAULO, 05 de março de 2024");
    for (int c = 0; c < colunas; ++c) l.colunas << TColunaListagem{c == 0 ? QStringLiteral("Código") : QStringLiteral("Descrição %1").arg(c), 8};
    l.linhas = linhas;
    l.valor = [](int linha, int coluna) { return QStringLiteral("L%1C%2").arg(linha + 1).arg(coluna); };
    return l;
}

struct Impresso {
    int paginas = 0;
    QStringList textos;
};

Impresso imprimir(const TListagemImpressa &l)
{
    QTemporaryDir pasta;
    const TDisposicaoListagem d = DisporColunasListagem(l.colunas);
    Impresso r;
    r.paginas = DesenharPaginasPDF(pasta.filePath(QStringLiteral("l.pdf")), d.orientacao,
                                   [&](TPaginaDesenhada &p) { DesenharListagem(p, l, d); }, &r.textos);
    return r;
}

TEST(ListagemImpressaTest, PaginasCabecalhoETotal)
{
    struct Caso {
        int linhas, paginas;
    } casos[] = {{0, 1}, {1, 1}, {66, 1}, {67, 2}, {133, 3}};
    for (const Caso &c : casos) {
        const Impresso r = imprimir(listagem(c.linhas));
        EXPECT_EQ(r.paginas, c.paginas) << c.linhas;
        EXPECT_EQ(r.textos.count(QStringLiteral("CODIGO  ")), c.paginas) << c.linhas << ": the titles on every page";
        EXPECT_EQ(r.textos.filter(QStringLiteral("Pagina: ")).size(), c.paginas) << c.linhas;
        EXPECT_EQ(r.textos.last(), QStringLiteral("Total de registros: %1").arg(c.linhas));
        EXPECT_EQ(r.textos.count(QStringLiteral("L%1C0    ").arg(c.linhas).left(8)), c.linhas > 0 ? 1 : 0);
    }
    const Impresso r = imprimir(listagem(67));
    EXPECT_EQ(r.textos.front(), QStringLiteral("Listagem de Zonas").leftJustified(80));
    EXPECT_TRUE(r.textos.contains(QStringLiteral("Pagina: 0001")));
    // the 67th row starts page 2, after its header
    const int pagina2 = int(r.textos.indexOf(QStringLiteral("Pagina: 0002")));
    ASSERT_GT(pagina2, 0);
    EXPECT_GT(r.textos.indexOf(QStringLiteral("L67C0   ")), pagina2);
    EXPECT_LT(r.textos.indexOf(QStringLiteral("L66C0   ")), pagina2);
    EXPECT_EQ(r.textos.at(pagina2 - 2), QStringLiteral("Listagem de Zonas").leftJustified(80));
}

TEST(ListagemImpressaTest, ColunasAlemDe15cm)
{
    // a few columns: portrait, none left out
    TDisposicaoListagem d = DisporColunasListagem(listagem(1, 2).colunas);
    EXPECT_EQ(d.orientacao, QPageLayout::Portrait);
    EXPECT_TRUE(d.omitidas.isEmpty());
    // more than portrait holds: landscape
    int colunas = 3;
    while (DisporColunasListagem(listagem(1, colunas).colunas).orientacao == QPageLayout::Portrait) ++colunas;
    d = DisporColunasListagem(listagem(1, colunas).colunas);
    EXPECT_EQ(d.orientacao, QPageLayout::Landscape);
    EXPECT_TRUE(d.omitidas.isEmpty()) << colunas;
    EXPECT_EQ(d.x.size(), colunas);
    for (double x : d.x) EXPECT_LE(x, 15 + 8.7);
    // more than landscape holds: the header names what was left out
    const TListagemImpressa muitas = listagem(3, 30);
    d = DisporColunasListagem(muitas.colunas);
    EXPECT_EQ(d.orientacao, QPageLayout::Landscape);
    ASSERT_FALSE(d.omitidas.isEmpty());
    EXPECT_EQ(d.omitidas.last(), QStringLiteral("Descrição 29"));
    EXPECT_EQ(d.x.size() + d.omitidas.size(), 30);
    const Impresso r = imprimir(muitas);
    EXPECT_TRUE(r.textos.contains(QStringLiteral("Colunas não impressas: ") + d.omitidas.join(QStringLiteral(", "))));
}

} // namespace
