// The items and expenses of an import proposal while typed: positions, replacement, totals,
// the search modes, the supplier's products found by code, reference and barcode, the
// packaging data, the CFOP origin and the fiscal prefill from the last import entry.
#include "purchasing/orders/importacao/ItensPropostaImportacao.h"

#include "framework/db/ConsultasSQL.h"
#include "support/BancoTeste.h"
#include "ValoresPedidoCompra.h"

namespace {

// Builds an item with quantity 1 and a packaging code derived from the product (7 gives 70). Its
// map of extra columns stays empty, so a test adds just the columns it is about.
TItemPropostaImportacao Item(int produto, const char *valor, const char *frete = "0")
{
    TItemPropostaImportacao i;
    i.produto = produto;
    i.embalagem = produto * 10;
    i.quantidade = D("1");
    i.valor = D(valor);
    i.frete = D(frete);
    return i;
}

// Writes the list as position:product, counting from 1, while the functions under test take and
// return indexes from 0. Product 9 in "1:7 2:9" is therefore at index 1.
QString Produtos(const QList<TItemPropostaImportacao> &itens)
{
    QStringList t;
    for (int k = 0; k < itens.size(); ++k) t << QStringLiteral("%1:%2").arg(k + 1).arg(itens.at(k).produto);
    return t.join(QLatin1Char(' '));
}

TEST(ItensPropostaImportacaoTest, PosicoesSubstituicaoETotais)
{
    QList<TItemPropostaImportacao> itens;
    for (int p : {7, 8, 9}) IncluirOuAlterarItem(itens, Item(p, "100"));
    EXPECT_EQ(Produtos(itens), QStringLiteral("1:7 2:8 3:9"));
    // Index 1 is product 8; the rows after it close up, so product 9 moves from the third position
    // to the second.
    ExcluirItem(itens, 1);
    EXPECT_EQ(Produtos(itens), QStringLiteral("1:7 2:9"));
    // the same product changes its row; a new one takes the next position
    EXPECT_EQ(IncluirOuAlterarItem(itens, Item(9, "250", "10")), 1);
    // Product 5 is not in the list yet, so it is appended and the result is its new index, 2.
    EXPECT_EQ(IncluirOuAlterarItem(itens, Item(5, "50")), 2);
    EXPECT_EQ(Produtos(itens), QStringLiteral("1:7 2:9 3:5"));
    EXPECT_EQ(PosicaoItemDoProduto(itens, 9), 1);
    // A product that was removed is reported as -1, not as an index that could be used.
    EXPECT_EQ(PosicaoItemDoProduto(itens, 8), -1);
    // Extra columns are keyed by name and hold a Decimal inside the QVariant. Items without a
    // given column must still add up, as the other rows here have none.
    itens[0].valores[QStringLiteral("piitaxaforn")] = QVariant::fromValue(D("3"));
    itens[0].valores[QStringLiteral("piitaxaorigem")] = QVariant::fromValue(D("2"));
    itens[1].valores[QStringLiteral("piibcicms")] = QVariant::fromValue(D("300.5"));
    // Products give 100 + 250 + 50 = 400 and freight 10. The customs value adds the two charges of
    // the first item: 400 + 10 + 3 + 2 = 415. The ICMS base comes from the second item alone.
    const TTotaisProposta t = SomarTotaisProposta(itens);
    EXPECT_EQ(t.valorProdutos, D("400"));
    EXPECT_EQ(t.frete, D("10"));
    EXPECT_EQ(t.valorAduaneiro, D("415"));
    EXPECT_EQ(t.bcIcms, D("300.5"));

    QList<TDespesaPropostaImportacao> despesas{{3, 1, D("5"), D("100")}};
    IncluirOuAlterarDespesa(despesas, {0, 2, D("5"), D("40")});
    IncluirOuAlterarDespesa(despesas, {0, 1, D("5.2"), D("120")}); // kind 1 again: replaces
    ASSERT_EQ(despesas.size(), 2);
    // The replacement arrived with code 0, yet the row keeps code 3: the kind finds the row, and
    // its existing code survives the change of values.
    EXPECT_EQ(despesas.at(0).codigo, 3);
    EXPECT_EQ(despesas.at(0).valor, D("120"));
    // The replaced 100 no longer counts: 120 + 40 = 160.
    EXPECT_EQ(TotalDespesas(despesas), D("160"));
}

// The list's unit cost: value, freight and the cost columns less the discount, by quantity;
// nothing without a quantity.
TEST(ItensPropostaImportacaoTest, CustoUnitarioDaLista)
{
    // In the second case the sum is 100 + 20 + 8 + 2 + 10 + 0 + 4 + 0.5 + 1.5 - 6 = 140, and 140 /
    // 4 = 35. In the third the tax columns are ignored, leaving 10 / 2 = 5.
    const struct {
        const char *qtde, *valor, *frete;
        QList<QPair<const char *, const char *>> colunas;
        const char *custo; // "" for nothing
    } casos[] = {
        {"4", "100", "20", {}, "30"},
        {"4", "100", "20",
         {{"piivlipi", "8"}, {"piivldespnrat", "2"}, {"piivloutrasdesp", "10"}, {"piivloutrasdespforn", "0"},
          {"piivlfreteconhecfrete", "4"}, {"piivlseguro", "0.5"}, {"piivlicmsst", "1.5"}, {"piivldesc", "6"}},
         "35"},
        // the taxes credited or not, II and ICMS stay out of it
        {"2", "10", "0", {{"piiimpvlii", "99"}, {"piivlicms", "99"}, {"piivlpis", "99"}}, "5"},
        {"0", "100", "20", {{"piivlipi", "8"}}, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.custo);
        TItemPropostaImportacao i = Item(1, c.valor, c.frete);
        i.quantidade = D(c.qtde);
        for (const auto &v : c.colunas) i.valores[QString::fromLatin1(v.first)] = QVariant::fromValue(D(v.second));
        const std::optional<Decimal> custo = CustoUnitarioItemProposta(i);
        // An empty expected text stands for no result. With quantity 0 there is nothing to divide
        // by, so the function must return an empty optional and not a cost of zero.
        if (*c.custo == 0) {
            EXPECT_FALSE(custo);
        } else {
            // Stops the test before the dereference below, which is undefined on an empty
            // optional.
            ASSERT_TRUE(custo);
            EXPECT_EQ(*custo, D(c.custo));
        }
    }
}

TEST(ItensPropostaImportacaoTest, ModosDeBuscaEOrigemDoCFOP)
{
    ModoBuscaProduto m = ModoBuscaProduto::Produto;
    QStringList ciclo;
    // Four steps over three modes show that the cycle returns to its start.
    for (int k = 0; k < 4; ++k) {
        ciclo << LegendaModoBusca(m);
        m = ProximoModoBusca(m);
    }
    EXPECT_EQ(ciclo.join(QLatin1Char(' ')), QStringLiteral("Pro. Ref. C.B. Pro."));
    EXPECT_EQ(ModoBuscaDaLegenda(QStringLiteral("C.B.")), ModoBuscaProduto::CodigoBarras);
    // An unknown caption falls back to the search by product code.
    EXPECT_EQ(ModoBuscaDaLegenda(QStringLiteral("?")), ModoBuscaProduto::Produto);
    // Equal states give E and different ones I. EX gives F, and so does an empty supplier state,
    // although it also differs from SP.
    const struct {
        const char *fornecedor, *empresa, *origem;
    } casos[] = {{"EX", "SP", "F"}, {"", "SP", "F"}, {"SP", "SP", "E"}, {"RJ", "SP", "I"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fornecedor);
        EXPECT_EQ(OrigemCFOPProposta(QString::fromLatin1(c.fornecedor), QString::fromLatin1(c.empresa)),
                  QString::fromLatin1(c.origem));
    }
}

class ProdutosFornecedorTest : public TesteComBanco {
protected:
    // Supplier 9410 has products 94001 and 94002, while 94003 belongs to 9411. All three are in
    // the company's stock table, so only the supplier link can exclude 94003. Packaging 940023 is
    // the one not available for entries.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        for (const char *sql : {
                 "insert into par (parcod, pardes, parpaiscod) values (9400, 'EMPRESA', 1058), (9410, 'EXPORTER LTD', 249), "
                 "(9411, 'OUTRO', 249) on conflict do nothing",
                 "insert into forn (forparcod) values (9410), (9411) on conflict do nothing",
                 "insert into emp (empparcod) values (9400) on conflict do nothing",
                 "insert into pro (procod, prodes, proref) values (94001, 'VALVULA', 'VL-1'), (94002, 'SENSOR', 'SN-2'), "
                 "(94003, 'CABO', 'CB-3') on conflict do nothing",
                 "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvedispentr, uvecodbar) values "
                 "(940011, 94001, 'CAIXA', 'CX', 1, 'S', '7890000000011'), (940021, 94002, 'UNIDADE', 'UN', 1, 'S', null), "
                 "(940022, 94002, 'CAIXA 10', 'CX', 10, 'S', null), (940023, 94002, 'PALETE', 'PL', 100, 'N', null), "
                 "(940031, 94003, 'ROLO', 'RL', 1, 'S', null) on conflict do nothing",
                 "insert into est (estempparcod, estprocod) values (9400, 94001), (9400, 94002), (9400, 94003) on conflict do nothing",
                 "insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpecodproforn, fpemult) values "
                 "(9410, 9400, 94001, 'X-100', 12), (9410, 9400, 94002, 'X-200', 1), (9411, 9400, 94003, 'Y-1', 1)"})
            ExecutarComando(QString::fromUtf8(sql));
    }
};

TEST_F(ProdutosFornecedorTest, ResolveSoProdutosDoFornecedor)
{
    // A product with a single entry packaging comes back with it chosen. 94002 has three
    // packagings, two of them for entries, so the count is 2 and the packaging stays 0. Text that
    // is no number, or is empty, finds nothing and raises no error.
    const struct {
        ModoBuscaProduto modo;
        const char *texto;
        int produto, embalagens, embalagem; // produto 0: not found
    } casos[] = {
        {ModoBuscaProduto::Produto, "94001", 94001, 1, 940011},
        {ModoBuscaProduto::Produto, "94002", 94002, 2, 0},      // two packagings for entries: the list decides
        {ModoBuscaProduto::Produto, "94003", 0, 0, 0},          // another supplier's product
        {ModoBuscaProduto::Referencia, "VL-1", 94001, 1, 940011},
        {ModoBuscaProduto::CodigoBarras, "7890000000011", 94001, 1, 940011},
        {ModoBuscaProduto::Produto, "abc", 0, 0, 0},
        {ModoBuscaProduto::Produto, "", 0, 0, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        const auto r = ResolverProdutoDigitado(c.modo, QString::fromLatin1(c.texto), 9410, 9400);
        if (c.produto == 0) {
            EXPECT_FALSE(r.has_value());
            continue;
        }
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->produto, c.produto);
        EXPECT_EQ(r->quantidadeEmbalagens, c.embalagens);
        EXPECT_EQ(r->embalagem, c.embalagem);
    }
    const TListaProdutos lista = SqlListaProdutosFornecedor(9410, 9400);
    // The pattern that matches everything goes ahead of the list's own parameters, the order in
    // which the query takes them.
    QVariantList params{QStringLiteral("%")};
    params << lista.parametros;
    // Cuts the list's own ordering, adds a product:packaging column and joins the rows into one
    // text. The replacement depends on the exact words "Select procod as"; if the list's SQL
    // changes them, column x is missing and this query fails.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(x, ' ' order by x) from (") + lista.sql.section(QStringLiteral(" order by"), 0, 0)
                                             .replace(QStringLiteral("Select procod as"), QStringLiteral("Select procod || ':' || uvecod as x, procod as")) +
                                             QStringLiteral(") l"),
                                         QVariant(params))),
              QStringLiteral("94001:940011 94002:940021 94002:940022"));

    const auto info = LerInfoProduto(94001, 940011, 9410, 9400);
    ASSERT_TRUE(info.has_value());
    // 12 is the multiplier of the supplier's row; the packaging itself has 1.
    EXPECT_EQ(info->multiplicador, D("12"));
    EXPECT_EQ(info->referencia, QStringLiteral("VL-1"));
    EXPECT_FALSE(LerInfoProduto(0, 940011, 9410, 9400).has_value());
}

TEST_F(ProdutosFornecedorTest, FiscalDaUltimaEntradaDeImportacao)
{
    // With no invoice recorded yet there is nothing to prefill from.
    EXPECT_FALSE(FiscalDaUltimaImportacao(94001, 940011, 9410, 9400).has_value());
    // Each invoice has its own CFOP, so the result tells which one was chosen. 94102 wins over the
    // older 94101; 94103 is newer but has status EX, and 94104 is the newest but belongs to
    // another kind of operation. Dates relative to today keep this order on whatever day the test
    // runs.
    for (const char *sql : {
             "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat) values (9401, 'IMPORTACAO', 'IM', 'E'), "
             "(9402, 'COMPRA', 'CO', 'E') on conflict do nothing",
             "insert into nf (nfcod, nfempparcod, nfparcod, nfopnfcod, nfsta, nfdtemi) values "
             "(94101, 9400, 9410, 9401, 'NA', current_date - 10), (94102, 9400, 9410, 9401, 'NA', current_date - 5), "
             "(94103, 9400, 9410, 9401, 'EX', current_date - 1), (94104, 9400, 9410, 9402, 'NA', current_date)",
             "insert into nfi (nfinfcod, nfiprocod, nfiuvecod, nficfopcod, nficstcod) values "
             "(94101, 94001, 940011, 3101, '100'), (94102, 94001, 940011, 3102, '200'), "
             "(94103, 94001, 940011, 3949, '900'), (94104, 94001, 940011, 1102, '000')"})
        ExecutarComando(QString::fromUtf8(sql));
    const auto f = FiscalDaUltimaImportacao(94001, 940011, 9410, 9400);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->cfop, 3102);
    EXPECT_EQ(f->cst, QStringLiteral("200"));
    // The history belongs to the supplier: the same product and packaging give nothing for 9411.
    EXPECT_FALSE(FiscalDaUltimaImportacao(94001, 940011, 9411, 9400).has_value());
}

} // namespace
