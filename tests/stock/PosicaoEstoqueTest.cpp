// The stock position statements against the database: the rows of a book, the filters, the
// supplier sums, the totals line and the empty purchase packaging of a master packaging 0.
#include "PosicaoEstoqueTeste.h"

#include "framework/db/ConsultasSQL.h"
#include "stock/counts/AberturaInventario.h"
#include "stock/reports/PosicaoEstoque.h"

namespace {

// Builds the product query from a filter and runs it against the fixture's rows, so these tests
// cover the SQL text and its bound values together.
class PosicaoEstoqueTest : public PosicaoEstoqueTeste {
protected:
    // The codes are returned in the order of the query, so the expected lists check the sorting as
    // well as the selection.
    static QStringList produtos(const TFiltroPosicaoEstoque &f)
    {
        const TFiltroSQL s = SQLPosicaoPorProduto(Empresa, f);
        QStringList r;
        auto q = AbrirConsulta(s.sql, s.valores);
        for (q->primeiro(); !q->eof(); q->proximo()) r << q->texto(QStringLiteral("estprocod"));
        return r;
    }
    // The book is required, so the other filters are tried on top of this one.
    static TFiltroPosicaoEstoque livro()
    {
        TFiltroPosicaoEstoque f;
        f.livro = QStringLiteral("72");
        return f;
    }
};

TEST_F(PosicaoEstoqueTest, FiltrosDaPosicao)
{
    struct Caso {
        const char *nome;
        // Each case changes a fresh filter from livro(), so no setting passes to the next case.
        std::function<void(TFiltroPosicaoEstoque &)> ajuste;
        QStringList esperados;
    };
    const QList<Caso> casos = {
        // 72004 has no price in the book, 72005 is out of line
        {"livro", [](TFiltroPosicaoEstoque &) {}, {"72001", "72002", "72003"}},
        {"fornecedor principal", [](TFiltroPosicaoEstoque &f) { f.fornecedor = QStringLiteral("7290"); }, {"72001", "72002", "72003"}},
        {"custo acima de 1,5", [](TFiltroPosicaoEstoque &f) { f.valor = QStringLiteral("1,5"); }, {"72001", "72002", "72003"}},
        {"venda abaixo de 2,5",
         [](TFiltroPosicaoEstoque &f) {
             // These two values switch the comparison to the sale price and to "below". Of the
             // prices 5, 2 and 1, the last two are under 2,5.
             f.valorSobre = 1;
             f.valorSentido = 1;
             f.valor = QStringLiteral("2,5");
         },
         {"72002", "72003"}},
        {"qtde abaixo do mínimo",
         [](TFiltroPosicaoEstoque &f) { f.estoqueMinimo = 2; },
         {}},   // every minimum is 0
        {"sem entrada", [](TFiltroPosicaoEstoque &f) { f.semVenda = QStringLiteral("30"); }, {"72001", "72002", "72003"}},
        {"qtde=0 e sem estoque",
         [](TFiltroPosicaoEstoque &f) {
             // The three products have 10, 20 and 30 in stock, so none remains.
             f.qtde = 2;
             f.estoque = 2;
         },
         {}},
        {"ordem por qtde", [](TFiltroPosicaoEstoque &f) { f.ordem = 3; }, {"72001", "72002", "72003"}},
    };
    for (const Caso &c : casos) {
        TFiltroPosicaoEstoque f = livro();
        c.ajuste(f);
        EXPECT_EQ(produtos(f), c.esperados) << c.nome;
    }
    // a product whose PIS/COFINS code is not of the company's regime is not listed
    ExecutarComando(QStringLiteral("update est set estcstpiscofinscod = '99' where estempparcod = 7200 and estprocod = 72002"));
    // The fixture registers only the code "01" for regime 72. The change comes after the loop
    // because it would take 72002 out of the cases above.
    EXPECT_EQ(produtos(livro()), (QStringList{"72001", "72003"}));
}

TEST_F(PosicaoEstoqueTest, MasterZeroFornecedorETotais)
{
    const TFiltroSQL s = SQLPosicaoPorProduto(Empresa, livro());
    auto q = AbrirConsulta(s.sql, s.valores);
    QMap<int, QVariant> embCompra;
    for (q->primeiro(); !q->eof(); q->proximo()) embCompra[q->inteiro(QStringLiteral("estprocod"))] = q->valor(QStringLiteral("embcompra"));
    // The purchase packaging is the stock divided by the master packaging: 10 / 5 = 2 here and 30
    // / 10 = 3 for 72003. For 72002 the divisor is 0 and the column comes back null.
    EXPECT_EQ(ValorDecimal(embCompra[72001]), Decimal(2));
    EXPECT_TRUE(embCompra[72002].isNull());   // master 0: empty, no error
    EXPECT_EQ(ValorDecimal(embCompra[72003]), Decimal(3));

    TFiltroPosicaoEstoque f = livro();
    f.porFornecedor = true;
    const TFiltroSQL sf = SQLPosicaoPorFornecedor(Empresa, f);
    auto qf = AbrirConsulta(sf.sql, sf.valores);
    ASSERT_FALSE(qf->vazia());
    EXPECT_EQ(qf->inteiro(QStringLiteral("fpeforparcod")), 7290);
    // One supplier row adds up its products: the prices here and, in the next column, each stock
    // times its price.
    EXPECT_EQ(qf->decimal(QStringLiteral("precovlvendaatual")), Decimal(8));       // 5 + 2 + 1
    EXPECT_EQ(qf->decimal(QStringLiteral("total")), Decimal(120));                 // 10*5 + 20*2 + 30*1

    // totals over the product rows, on either tab: stocks 10, 20, 30 at real cost 2 and purchase 1,5
    const TTotaisPosicao t = LerTotaisPosicao(Empresa, f);
    EXPECT_EQ(t.produtos, 3);
    // The 60 units give 60 * 2 = 120 at real cost and 60 * 1,5 = 90 at purchase cost. The sale
    // value is also 120, but from 50 + 40 + 30; the match is a coincidence of the fixture's
    // numbers.
    EXPECT_EQ(TextoTotaisPosicao(t), QStringLiteral("Qtde de Produtos:3     Custo Real: 120,00    Custo Compra: 90,00        Vlr Venda * Qtde: 120,00"));
}

TEST_F(PosicaoEstoqueTest, LivroObrigatorioECodigoInvalido)
{
    // A filter without a book is refused while the SQL is being built, before any query runs.
    EXPECT_THROW(SQLPosicaoPorProduto(Empresa, {}), Excecao);
    TFiltroPosicaoEstoque f = livro();
    f.marca = QStringLiteral("1x");
    try {
        SQLPosicaoPorProduto(Empresa, f);
        FAIL();
    } catch (const ErroFiltroInventario &e) {
        // The error carries the name of the filter field, so the caller can tell which entry to
        // point at. The book is valid here, which leaves the brand as the only cause.
        EXPECT_EQ(e.campo(), QStringLiteral("marca"));
    }
}

} // namespace
