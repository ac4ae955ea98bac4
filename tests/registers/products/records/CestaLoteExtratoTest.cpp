// Basket kits, lots, the stock-movement statement and the product listing on the real
// database: a kit written whole from the company's defaults, the quantity typed for an item,
// a company without defaults; the lot's description; movements counted in base units with the
// period's totals; the listing's joins and bound filters.
#include "registers/products/ProdutoTeste.h"

#include "framework/core/Excecao.h"
#include "registers/products/records/ExtratoLote.h"
#include "registers/products/records/ExtratoMovimentacao.h"
#include "registers/products/records/ListagemProdutos.h"
#include "registers/products/records/Lote.h"
#include "registers/products/records/ServicoCesta.h"

namespace {

// Adds to ProdutoTeste a helper that saves an ordinary product and hands back its code, and one
// that inserts the company's kit defaults. The defaults come only from a test that calls
// configurarCesta; the refusal test depends on starting without them.
class CestaLoteExtratoTest : public ProdutoTeste {
protected:
    // A resale product ('RE') with a brand and a principal packaging.
    int produtoRevenda(const QString &descricao)
    {
        TEdicaoProduto e;
        preencher(e, descricao);
        // The product code is drawn during the save, so procod is read after this call.
        e.Gravar();
        return e.produto.procod;
    }
    // These values are what the kit test looks for later: NCM '19059090' must reach pro.proncm,
    // and application 2 must reach est.estappcod for kEmpresa. Change them here and the queries
    // there must change too.
    void configurarCesta()
    {
        ExecutarComando(QStringLiteral(
            "insert into confcb (confcbempparcod, confcbprodepcod, confcbpromarcascod, confcbproncm, confcbuvedes, confcbuveun, confcbuvemult, "
            "confcbuvedivunit, confcbestappcod, confcbestcecod, contcbfpeforparcod, contcbestdispven, contcbestdispfv, confcbproemb) "
            "values (:0, 1, 1, '19059090', 'CESTA', 'UN', 1, 1, 2, 1, :1, 'S', 'S', 'CESTA')"),
            {kEmpresa, kFornecedor});
    }
};

TEST_F(CestaLoteExtratoTest, CestaComTresItensGravaOProdutoESeusItens)
{
    configurarCesta();
    CestaBasica c;
    c.prodes = QStringLiteral("CESTA BASICA PEQUENA");
    // Each item has to be a saved product first, because a kit refers to its items by product
    // code.
    for (const char *d : {"ARROZ 5KG", "FEIJAO 1KG", "OLEO 900ML"}) c.itens << ItemCesta{produtoRevenda(QString::fromLatin1(d)), Decimal(2)};
    // The kit goes in with no code and Salvar writes the drawn one back into c, so the second save
    // below updates this kit instead of making another.
    ServicoCesta::Salvar(c);
    ASSERT_GT(c.procod, 0);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from pro where procod = :0 and protipo = 'CB' and proncm = '19059090'"), c.procod), 1);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from uve where uveprocod = :0 and uvetipo = 'P'"), c.procod), 1);
    // The supplier's code for a kit is the kit's own product code written as text.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from fpe where fpeprocod = :0 and fpecodproforn = cast(:0 as text)"), c.procod), 1);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from est where estprocod = :0"), c.procod), contar(QStringLiteral("select count(*) from emp")));
    EXPECT_EQ(contar(QStringLiteral("select count(*) from est where estprocod = :0 and estempparcod = :1 and estappcod = 2"),
                     QVariantList{c.procod, kEmpresa}),
              1);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from cbi where cbicbprocod = :0"), c.procod), 3);

    // a later save changes the description and the items only
    c.prodes = QStringLiteral("CESTA BASICA MEDIA");
    // Going from three items to two shows that a save also removes the rows of items taken out,
    // while the packaging count staying at 1 shows that the defaults are not inserted again.
    c.itens.removeLast();
    ServicoCesta::Salvar(c);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from cbi where cbicbprocod = :0"), c.procod), 2);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from uve where uveprocod = :0"), c.procod), 1);
    // a product that composes a kit stays
    EXPECT_THROW(ServicoProduto::Excluir(c.itens.front().procod), Excecao);
}

TEST_F(CestaLoteExtratoTest, QuantidadeDoItemESemConfiguracao)
{
    // Only a whole number above zero is a quantity: a fraction, zero, empty text, a negative and
    // letters are each refused.
    for (const char *t : {"1,5", "0", "", "-2", "abc"}) EXPECT_THROW(ServicoCesta::LerQuantidade(QString::fromLatin1(t)), Excecao) << t;
    // EXPECT_THROW does not look at the message, so the call is repeated to compare the text. That
    // it throws at all is already checked by the loop above.
    try {
        ServicoCesta::LerQuantidade(QStringLiteral("1,5"));
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Informe a Qtde que compoe o produto"));
    }
    EXPECT_EQ(ServicoCesta::LerQuantidade(QStringLiteral("3")), Decimal(3));

    // without the company's defaults no kit is made (it would lack brand, department and NCM)
    CestaBasica c;
    c.prodes = QStringLiteral("CESTA SEM CONFIGURACAO");
    c.itens << ItemCesta{produtoRevenda(QStringLiteral("MACARRAO 500G")), Decimal(1)};
    EXPECT_THROW(ServicoCesta::Salvar(c), Excecao);
    // The second attempt has a defaults row, but with nothing given except the company. A row that
    // merely exists is not enough for Salvar.
    ExecutarComando(QStringLiteral("insert into confcb (confcbempparcod) values (:0)"), kEmpresa);
    EXPECT_THROW(ServicoCesta::Salvar(c), Excecao);
    // Both refused saves must leave nothing behind, neither the kit's product nor its items.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from pro where protipo = 'CB'")), 0);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from cbi")), 0);
    // a product of another application is no item
    EXPECT_TRUE(ServicoCesta::DescricaoItem(c.itens.front().procod).size() > 0);
    // The update covers the stock rows of every company, so no row with the former application is
    // left for DescricaoItem to find.
    ExecutarComando(QStringLiteral("update est set estappcod = 2 where estprocod = :0"), c.itens.front().procod);
    EXPECT_TRUE(ServicoCesta::DescricaoItem(c.itens.front().procod).isEmpty());
}

// A plain TEST without the database fixture, since the description is built from its arguments
// alone.
TEST(LoteTest, DescricaoDoLote)
{
    EXPECT_EQ(MontarDescricaoLote(QStringLiteral("A1"), QDate(2024, 3, 5), QDate(2026, 3, 5), QStringLiteral("LAB X")),
              QStringLiteral("LOTE: A1 Dt. Fab.: 05/03/2024 Dt. Vencto.: 05/03/2026 Laboratório: LAB X"));
    // A lot number of blanks drops the whole "LOTE:" part and a null laboratory drops its label.
    // The space before "Dt. Fab." remains, and the expected text keeps it.
    EXPECT_EQ(MontarDescricaoLote(QStringLiteral("  "), QDate(2024, 3, 5), QDate(2026, 3, 5), QString()),
              QStringLiteral(" Dt. Fab.: 05/03/2024 Dt. Vencto.: 05/03/2026"));
}

TEST_F(CestaLoteExtratoTest, ExtratoContaEmUnidadesESomaOPeriodo)
{
    const int procod = produtoRevenda(QStringLiteral("REFRIGERANTE 2L"));
    const QDate hoje(2025, 6, 10);
    // antes is the stock before the movement and has to continue from the previous one: 100 + 2 x
    // 12 = 124, then 124 - 5 = 119. The time 23:59:30 proves that the last day counts to its end;
    // a limit at that day's midnight would lose these rows.
    const auto mover = [&](const char *nat, int qtde, int mult, double antes, const QDate &dia, const char *esp = "G") {
        ExecutarComando(QStringLiteral("insert into estmv (estmvprocod, estmvempparcod, estmvnatcod, estmvqtde, estmvuvemult, estmvestqtde, "
                                       "estmvesp, estmvcadhorario, estmvhistorico, estmvdoccod) values (:0, :1, :2, :3, :4, :5, :6, :7, 'LANCAMENTO ENTRADA DE MERCADORIA', 55)"),
                        {procod, kEmpresa, QString::fromLatin1(nat), qtde, mult, antes, QString::fromLatin1(esp), QDateTime(dia, QTime(23, 59, 30))});
    };
    mover("E", 2, 12, 100, hoje);                      // 24 in
    mover("S", 5, 1, 124, hoje);                       // 5 out
    mover("E", 1, 6, 119, hoje, "C");                  // fiscal only: not listed
    mover("E", 1, 1, 0, hoje.addDays(1));              // after the period
    // The opening balance is the stock before the first listed movement, 100, and the closing one
    // is 100 + 24 - 5 = 119. Had the fiscal movement been counted, the entries would be 24 + 6 =
    // 30.
    const TotaisExtratoMovimentacao t = CalcularTotaisExtrato(procod, kEmpresa, hoje, hoje);
    EXPECT_EQ(t.saldoInicial, Decimal(100));
    EXPECT_EQ(t.entrada, Decimal(24));
    EXPECT_EQ(t.saida, Decimal(5));
    EXPECT_EQ(t.saldo, Decimal(119));
    const auto q = AbrirConsulta(SQLExtratoMovimentacao(), ParametrosExtratoMovimentacao(procod, kEmpresa, hoje, hoje));
    ASSERT_FALSE(q->eof());
    // The first row is the entry of 2 packs of 12: 24 base units moved, and 100 + 24 = 124 after
    // it.
    EXPECT_EQ(q->valor(q->indiceColuna(QStringLiteral("qtdemov"))).value<Decimal>(), Decimal(24));
    EXPECT_EQ(q->valor(q->indiceColuna(QStringLiteral("qtdedepoismov"))).value<Decimal>(), Decimal(124));
    EXPECT_EQ(ValorTexto(q->valor(q->indiceColuna(QStringLiteral("doccod")))), QStringLiteral("NF: 55"));
    int linhas = 0;
    // The query is already on its first row when opened, so the loop counts that row too. The
    // fiscal movement and the next day's are the two left out.
    for (; !q->eof(); q->proximo()) ++linhas;
    EXPECT_EQ(linhas, 2);

    const TotaisExtratoMovimentacao vazio = CalcularTotaisExtrato(procod, kEmpresa, QDate(2020, 1, 1), QDate(2020, 1, 31));
    // In SQL a sum over no rows is null, yet a period without movements must still print zeros.
    for (const Decimal &v : {vazio.saldoInicial, vazio.entrada, vazio.saida, vazio.saldo}) EXPECT_EQ(FormatarTotalExtrato(v), QStringLiteral("0,00"));
}

TEST_F(CestaLoteExtratoTest, ExtratoDeLoteComUmaLinhaPorLote)
{
    const int procod = produtoRevenda(QStringLiteral("MEDICAMENTO VETERINARIO"));
    // The operation is an exit ('S'), which is why the quantity is expected under saida and zero
    // under entrada.
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfnat, opnftopnfcod) values (9901, 'S', 'VE') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfopnfcod, nfdtemi, nfnum) values (9901, :0, :1, 9901, '2025-05-10', 321)"),
                    {kEmpresa, kFornecedor});
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiqtde) values (9901, :0, 7)"), procod);
    ExecutarComando(QStringLiteral("insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedtvenc, lotelab, lotedes) values "
                                   "(9901, :0, 'A1', '2025-01-01', '2026-01-01', 'LAB X', 'L1'), (9902, :0, 'B2', '2025-02-01', null, null, 'L2')"),
                    procod);
    // The 7 units of the invoice item are split 4 + 3 over two lots. Joining the lots must not
    // repeat the item, which would make the exit 14.
    ExecutarComando(QStringLiteral("insert into nfilote (nfilotenfcod, nfiloteprocod, nfilotelotecod, nfiloteqtde) values (9901, :0, 9901, 4), "
                                   "(9901, :0, 9902, 3)"),
                    procod);
    const auto q = AbrirConsulta(SQLExtratoLote(), QVariantList{kEmpresa, procod, QDate(2025, 5, 1), QDate(2025, 5, 31)});
    ASSERT_FALSE(q->eof());
    // Both lots come in one column of a single row, separated by line breaks.
    const QStringList lotes = ValorTexto(q->valor(q->indiceColuna(QStringLiteral("lote")))).split(u'\n');
    ASSERT_EQ(lotes.size(), 2);
    // the quantity as the server's number format writes it
    EXPECT_TRUE(lotes[0].startsWith(QStringLiteral("* PART: A1 FAB:01/25 VENC: 01/26 FAB: LAB X QT: 4"))) << lotes[0].toStdString();
    // This lot has no expiry and no laboratory, so their labels stand with nothing after them. In
    // SQL, joining a null with || would turn the whole text null, so the query has to replace
    // nulls first.
    EXPECT_TRUE(lotes[1].startsWith(QStringLiteral("* PART: B2 FAB:02/25 VENC:  FAB:  QT: 3"))) << lotes[1].toStdString();
    EXPECT_EQ(q->valor(q->indiceColuna(QStringLiteral("saida"))).value<Decimal>(), Decimal(7));
    EXPECT_EQ(q->valor(q->indiceColuna(QStringLiteral("entrada"))).value<Decimal>(), Decimal(0));
    EXPECT_EQ(ValorTexto(q->valor(q->indiceColuna(QStringLiteral("natureza")))), QStringLiteral("VE-9901"));
    const auto vazio = AbrirConsulta(SQLExtratoLote(), QVariantList{kEmpresa, procod, QDate(2025, 6, 1), QDate(2025, 6, 30)});
    EXPECT_TRUE(vazio->eof());
}

TEST_F(CestaLoteExtratoTest, ListagemPelosFiltrosLigados)
{
    const int com = produtoRevenda(QStringLiteral("PRODUTO LISTADO"));
    const int sem = produtoRevenda(QStringLiteral("PRODUTO SEM FORNECEDOR PRINCIPAL"));
    // The product keeps its supplier link but no longer has a principal one, which is enough to
    // take it out of the listing.
    ExecutarComando(QStringLiteral("update fpe set fpetipo = 'A' where fpeprocod = :0"), sem);
    // Building the SQL also fills args, so it has to come before the query is opened. The check on
    // the text tells most when the filter asks for kFornecedor: the code must travel in args and
    // not in the SQL.
    const auto listar = [&](const FiltrosListagemProdutos &f) {
        QVariantList args;
        const QString sql = SQLListagemProdutos(kEmpresa, f, args);
        EXPECT_FALSE(sql.contains(QString::number(kFornecedor))) << "codes are bound";
        QList<int> r;
        const auto q = AbrirConsulta(sql, args);
        for (; !q->eof(); q->proximo()) r << q->valor(0).toInt();
        return r;
    };
    EXPECT_EQ(listar({}), QList<int>{com}) << "no principal supplier, not listed";
    FiltrosListagemProdutos f;
    f.fornecedor = kFornecedor;
    f.tipoFornecedor = FiltrosListagemProdutos::Principal;
    EXPECT_EQ(listar(f), QList<int>{com});
    f.fornecedor = kOutroFornecedor;
    EXPECT_TRUE(listar(f).isEmpty());
    // A fresh filter leaves out the supplier set above, so an empty result can come only from the
    // department.
    FiltrosListagemProdutos d;
    d.departamento = 2;
    EXPECT_TRUE(listar(d).isEmpty());
    FiltrosListagemProdutos fv;
    fv.forcaVendas = FiltrosListagemProdutos::Nao;
    EXPECT_TRUE(listar(fv).isEmpty());
    // the report's parameters give the same filters back
    f.departamento = 1;
    // The two lists run in parallel, a name and its value at the same index. A name not found
    // gives index -1, for which value() returns an empty string instead of reading outside the
    // list.
    const QStringList nomes = f.nomes(), valores = f.valores();
    const FiltrosListagemProdutos volta =
        FiltrosListagemProdutos::DosParametros([&](const QString &n) { return valores.value(nomes.indexOf(n)); });
    EXPECT_EQ(volta.valores(), f.valores());
}

} // namespace
