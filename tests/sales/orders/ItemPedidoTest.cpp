// Items of an order without the window: the price row from the customer's book, the checks of
// a typed item, the write of a line with its discount request, tiers, the item arithmetic,
// the repricing for a new plan and the negotiated instalments.
#include "sales/orders/BuscaPedido.h"
#include "sales/orders/CabecalhoPedido.h"
#include "sales/orders/DescontoCabecalhoPedido.h"
#include "sales/orders/EdicaoAprovacao.h"
#include "sales/orders/BuscaProdutoPedido.h"
#include "sales/orders/ClientePedido.h"
#include "sales/orders/FormPVBuscaPro.h"
#include "sales/orders/GravacaoPedido.h"
#include "sales/orders/ItemPedido.h"
#include "sales/orders/PainelItemPedido.h"
#include "sales/orders/RegrasPrecoPedido.h"
#include "sales/orders/PainelPlanoNegociado.h"
#include "sales/orders/PlanoNegociado.h"
#include "sales/orders/PoliticaPVI.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"
#include "sales/orders/ServicoPedido.h"
#include "PedidoTeste.h"

#include "framework/business/OperacaoFiscal.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/Consulta.h"
#include "framework/documents/RotinasNFe.h"
#include "support/JanelaTeste.h"
#include "support/EscolhaPesquisa.h"
#include "framework/search/CriadorLookup.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

#include <chrono>
#include <thread>

namespace {

// Builds an exact Decimal from a literal. The text must use a point as decimal separator, unlike
// the comma texts the panels show, so D("12.50") and "12,50" stand for the same price on the two
// sides of a test.
Decimal D(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

// The prices of company 7000 (PrepararPrecosPedido7000, PedidoTeste.h).
class ItemPedidoTest : public TesteComBanco {
protected:
    // Puts the same starting point under each test of the fixture: the price rows of company 7000,
    // and partner 7009 as the logged user. 7009 is also the user that pedidoNovo and the
    // GravarPedido calls pass, so the order's user and the session's user agree.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararPrecosPedido7000();
        ParceiroUsuarioLogado = 7009;
    }

    // Creates an order and completes its header by direct update, without going through the
    // header's checks. It returns the order code, which the tests use as :0 in their queries. A
    // test that needs another plan, status or channel updates the row afterwards and builds its
    // context again.
    int pedidoNovo()
    {
        const int p = NovoPedido(7000, QStringLiteral("TL"), 7009);
        // Status 'AA' matters: stock is checked when an item is validated in this status, while an
        // order in 'AP' takes a quantity above the stock. Plan 7020 has no price column in these
        // tests, so prices stay at the book's 12.50; plan 7021 leads to the 15.00 column.
        ExecutarComando(QStringLiteral("update pv set pvsta = 'AA', pvcliparcod = 7001, pvrcaparcod = 7002, pvopnfcod = 7030, pvplpgcod = 7020, "
                                       "pvtccod = 7010 where pvcod = :0"),
                        p);
        return p;
    }

    // Makes the typed item that belongs to a price row, with the sale value worked out from the
    // table price and the percentage. At 12.50, a percentage of 10 gives 11.25. A negative
    // percentage is an increase and puts the sale above the table price.
    static TItemDigitado item(const TProdutoPedido &p, const QString &qtde, const Decimal &percentual)
    {
        TItemDigitado i;
        i.produto = p.produto;
        i.embalagem = p.embalagem;
        // The quantity stays as the text typed, with a comma for fractions, because
        // ValidarItemPedido judges the text itself: "1,5" is refused where the company sells whole
        // quantities.
        i.quantidadeTexto = qtde;
        i.tabela = p.tabela;
        i.percAplicado = percentual;
        i.venda = VendaComDesconto(p.tabela, percentual);
        return i;
    }

    // Reads the header from the database at each call, so it reflects updates made by SQL just
    // before. Called twice in a row it gives two equal headers, which is how the tests pass
    // "nothing changed" to GravarPedido.
    static TCabecalhoPedido cabecalho(int pedido) { return CarregarCabecalhoPedido(pedido, 7000); }
    // The order saved approved, as its window saves it with every question answered no: the
    // message it was refused with, empty when it saved.
    static QString erroAoGravar(int pedido)
    {
        // The refusal comes back as text so that the tests with a second thread can still reach
        // join(). An exception leaving the test body while the std::thread is joinable would end
        // the whole process through std::terminate.
        try {
            // The first header is the one to save, the second the one stored before, and 'AA' the
            // status the order had before the save. The callback receives the save's questions and
            // answers no to them.
            GravarPedido(cabecalho(pedido), cabecalho(pedido), QStringLiteral("AA"), {}, 7009, [](const QString &) { return false; });
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return {};
    }
};

// Follows one item from search to removal: the context gives the book, the search gives product
// and packaging, the price row gives value and limits, the checks let it through, and the write
// stores the line and totals the order. The later steps use the results of the earlier ones, so
// the first ones are ASSERTs.
TEST_F(ItemPedidoTest, PrecoDoLivroDescontoAplicadoEGravacaoDaLinha)
{
    const int pedido = pedidoNovo();
    const TContextoItemPedido ctx = ContextoItemPedido(pedido, 7000);
    ASSERT_EQ(ctx.livro, 7000);
    // A search by product code also has to settle the packaging, since the price row is loaded for
    // the pair. Here 7100 has a single packaging on sale, 71001; with several, the panel opens the
    // product search instead. The two searches below reach the same product by reference and by
    // barcode.
    const ProdutoLocalizado achado = LocalizarProdutoPedido(ctx, BuscaProdutoPedido::Codigo, QStringLiteral("7100"));
    ASSERT_EQ(achado.produto, 7100);
    ASSERT_EQ(achado.embalagem, 71001);
    EXPECT_EQ(LocalizarProdutoPedido(ctx, BuscaProdutoPedido::Referencia, QStringLiteral("REF-P")).produto, 7100);
    EXPECT_EQ(LocalizarProdutoPedido(ctx, BuscaProdutoPedido::CodigoBarras, QStringLiteral("7890000071001")).produto, 7100);
    const TProdutoPedido p = CarregarProdutoPedido(ctx, 7100, 71001);
    ASSERT_TRUE(p.encontrado);
    EXPECT_EQ(p.tabela, D("12.50"));
    EXPECT_EQ(p.venda, D("12.50"));
    // percDesc is the discount the book allows on the product, not one already applied: tabela and
    // venda are both still 12.50.
    EXPECT_EQ(p.percDesc, Decimal(10));
    EXPECT_EQ(p.disponivel, Decimal(8));
    EXPECT_NO_THROW(VerificarProdutoPedido(p));

    const TConfItemPedido conf = LerConfItemPedido(7000);
    TItemDigitado i = item(p, QStringLiteral("2"), Decimal(10));
    EXPECT_EQ(i.venda, D("11.25"));
    // False means that no discount authorisation has to be requested. It does not mean refusal: a
    // refused item throws ErroItemPedido. The result is what the last argument of GravarItemPedido
    // expects.
    EXPECT_FALSE(ValidarItemPedido(ctx, conf, i, p, {}, [](const QString &) { return false; }));
    // the line keeps the product's financial and book costs of the moment
    ExecutarComando(QStringLiteral("update est set estcfi = 1.234, estccb = 2.345 where estprocod = 7100 and estempparcod = 7000"));
    // Returns the sequence of the line written, 1 for the first line of the order. The costs were
    // changed after p was loaded, so the values checked next show that the write reads them from
    // est at that moment and does not take them from the price row.
    EXPECT_EQ(GravarItemPedido(ctx, conf, i, p, false), 1);
    // The cast rounds to the cent inside the query, so the comparison holds whatever scale the
    // columns keep: 1.234 becomes 1.23 and 2.345 becomes 2.35.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvivcfi::numeric(15,2) || '/' || pvivccb::numeric(15,2) from pvi where pvipvcod = :0"),
                                         pedido)),
              QStringLiteral("1.23/2.35"));
    auto q = AbrirConsulta(QStringLiteral("select pviseq, pvivltab, pvivlven, pviqtde, pviuvedes, pvicanal from pvi where pvipvcod = :0"), pedido);
    EXPECT_EQ(q->inteiro(QStringLiteral("pviseq")), 1);
    EXPECT_EQ(q->decimal(QStringLiteral("pvivltab")), D("12.50"));
    EXPECT_EQ(q->decimal(QStringLiteral("pvivlven")), D("11.25"));
    EXPECT_EQ(q->texto(QStringLiteral("pviuvedes")), QStringLiteral("CAIXA"));
    // Writing the line also refreshes the order's total: 2 x 11.25 = 22.50. No separate totals
    // call is made here.
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvvltotal from pv where pvcod = :0"), pedido)), D("22.50"));
    EXPECT_EQ(PesoPedido(pedido, 7000), Decimal(5));

    // the same product and packaging again rewrites the line (repetition off); removal re-totals
    i.quantidadeTexto = QStringLiteral("3");
    // The same sequence comes back, which shows an update and not an insert. The total follows the
    // new quantity: 3 x 11.25 = 33.75.
    EXPECT_EQ(GravarItemPedido(ctx, conf, i, p, false), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), pedido), 1);
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvvltotal from pv where pvcod = :0"), pedido)), D("33.75"));
    ExcluirItemPedido(ctx, 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), pedido), 0);
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvvltotal from pv where pvcod = :0"), pedido)), Decimal(0));
}

// The ST comes with the price row (one packaging at the proposed value) and the line's write
// takes it on the line's value and quantity, for a new line and for a rewritten one.
TEST_F(ItemPedidoTest, STNaLinhaDePrecoENaGravacao)
{
    // Must come before the price row is loaded, because CarregarProdutoPedido already works out
    // the ST for one packaging. With a margin of 40 % and a rate of 18 %, the ST is 7.2 % of the
    // value: 1.40 x 18 % less 18 %.
    ExecutarComando(QStringLiteral("update gt set gtstiva = 40, gtstaliqicms = 18 where gtcod = 7000"));
    const int pedido = pedidoNovo();
    const TContextoItemPedido ctx = ContextoItemPedido(pedido, 7000);
    const TProdutoPedido p = CarregarProdutoPedido(ctx, 7100, 71001);
    ASSERT_TRUE(p.encontrado);
    // 12,50 x 1,40 x 18 % - 12,50 x 18 %
    EXPECT_EQ(p.st, D("0.90"));
    const TConfItemPedido conf = LerConfItemPedido(7000);
    TItemDigitado i = item(p, QStringLiteral("2"), Decimal(10));
    // The stored ST is not the price row's 0.90 times the quantity, which would give 1.80 for two.
    // It is taken on the discounted value: 22.50 x 1.40 x 18 % = 5.67, less 22.50 x 18 % = 4.05,
    // leaves 1.62. For three, 33.75 gives 8.505 less 6.075, so 2.43.
    const struct {
        const char *qtde;
        const char *st;   // on qtde x 11,25
    } casos[] = {{"2", "1.62"}, {"3", "2.43"}};
    // The order of the cases matters: the first creates sequence 1 and the second rewrites it. The
    // count after the loop confirms that there is still one line.
    for (const auto &c : casos) {
        i.quantidadeTexto = QString::fromLatin1(c.qtde);
        EXPECT_EQ(GravarItemPedido(ctx, conf, i, p, false), 1);
        EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvivlst from pvi where pvipvcod = :0 and pviseq = 1"), pedido)), D(c.st)) << c.qtde;
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), pedido), 1);
}

// The panel's "Vl. ST" is the server's ST on the line's value and quantity: what the line stores.
TEST_F(ItemPedidoTest, PainelMostraOSTQueALinhaGrava)
{
    // The dialog responder is one shared instance, so answers left in its queue would be given to
    // the dialogs of this test. It is emptied before the panel is used and again at the end.
    RespondedorDialogos::instancia().limpar();
    ExecutarComando(QStringLiteral("update gt set gtstiva = 40, gtstaliqicms = 18 where gtcod = 7000"));
    const int pedido = pedidoNovo();
    // The panel receives a function and not a context, so it can ask for the order's current state
    // whenever it needs it. The second function is called after a line is written; nothing has to
    // happen there in this test.
    TPainelItemPedido painel([&] { return ContextoItemPedido(pedido, 7000); }, [] {});
    AtivarJanela(&painel);
    const struct {
        const char *qtde;
        const char *desconto;
        const char *st;
    } casos[] = {{"3", "10", "2,43"}, {"7", "0", "6,30"}, {"0", "0", "0,00"}};
    for (const auto &c : casos) {
        painel.EditProCod->setText(QStringLiteral("7100"));
        ASSERT_TRUE(painel.EditProCodExit());
        painel.EditQtde->setText(QString::fromLatin1(c.qtde));
        painel.EditPercDescAplicado->setText(QString::fromLatin1(c.desconto));
        // setText sends no key event, so the two handlers are called by hand. The discount goes
        // first: it moves the sale value, on which the ST is then recalculated with the new
        // quantity.
        painel.EditPercDescAplicadoKeyUp();
        painel.EditQtdeKeyUp();
        EXPECT_EQ(painel.EditPviVlST->text(), QString::fromLatin1(c.st)) << c.qtde;
        // Quantity 0 is refused by the item checks, so this case ends with the value shown in the
        // panel and writes no line.
        if (QLatin1String(c.qtde) == QLatin1String("0")) continue;
        ASSERT_TRUE(painel.IncluirItem()) << c.qtde;
        EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvivlst from pvi where pvipvcod = :0"), pedido)).paraTextoBR(2),
                  QString::fromLatin1(c.st));
        // Removes the line so that the next case starts as a new one. With the line still there,
        // typing 7100 again would make the panel ask what to do with the existing record.
        ExecutarComando(QStringLiteral("delete from pvi where pvipvcod = :0"), pedido);
    }
    RespondedorDialogos::instancia().limpar();
}

// How a price was obtained: the customer's book with its price, then the plan's column (or the
// customer's special plan, or a warning when the book does not map it), or the promotion.
TEST_F(ItemPedidoTest, JustificativaDoPrecoDoItem)
{
    const int pedido = pedidoNovo();
    // The inserts skip rows that are already there and the updates then set their values, so the
    // outcome does not depend on what the database held. Plan 7020 gets no column, 7021 gets
    // column 70, which the book knows, and 7022 gets column 71, which it does not.
    ExecutarTodos({QStringLiteral("insert into clp (clpcod, clpdes) values (71, 'COLUNA 71') on conflict do nothing"),
                   QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgpzmedio, plpgnumparc, plpgdisp, plpgtipo) values (7022, 'SEM LIVRO', 0, 1, 'S', 'P') "
                                  "on conflict do nothing"),
                   QStringLiteral("insert into pp (ppcod) values (7020), (7021), (7022) on conflict do nothing"),
                   QStringLiteral("update pp set ppdes = 'A VISTA', ppclpcod = null where ppcod = 7020"),
                   QStringLiteral("update pp set ppdes = 'PLANO COLUNA', ppclpcod = 70 where ppcod = 7021"),
                   QStringLiteral("update pp set ppdes = 'SEM LIVRO', ppclpcod = 71 where ppcod = 7022")});
    // This text is shared by the cases because the book depends on the customer and the channel,
    // not on the plan. It shows the book's own price, 12,50, even where a column then raises the
    // final price to 15,00.
    const QString livro = QStringLiteral("Livro 7000 - LIVRO SP obtido através do Cliente 7001 - CLIENTE 7001\r\nCanal : Telemarketing. \r\n"
                                         "Preço obtido no livro: 12,50\r\n\r\n");
    // Without a column the book's price is final. Column 70 replaces it with 15,00. Column 71 is
    // not in the book, so the price stays at 12,50 and a warning is added. The customer's special
    // plan gives column 70 to plan 7020, which has none itself; this case comes last because its
    // row in clipp stays and would change the first case.
    const struct {
        const char *caso;
        int plano;
        const char *preparo;
        const char *promocao, *coluna, *informacao, *preco;
    } casos[] = {
        {"sem coluna", 7020, "", "", "", "", "Preço Final: 12,50"},
        {"coluna do plano", 7021, "", "", "Coluna 70 - COLUNA 70 obtida através do Plano 7021 - PLANO COLUNA\r\nMultiplicador: 1\r\nPreço obtido na coluna: 15,00\r\n",
         "", "Preço Final: 15,00"},
        {"coluna fora do livro", 7022, "", "",
         "Coluna 71 - COLUNA 71 obtida através do Plano 7022 - SEM LIVRO\r\nMultiplicador: 1\r\nPreço obtido na coluna: 12,50\r\n",
         "A coluna 71 utilizada pelo plano não foi encontrada no livro: 7000\r\nOs preços podem aparecer zerados.", "Preço Final: 12,50"},
        {"plano especial", 7020, "insert into clipp (clippcliparcod, clippppcod, clippclpcod) values (7001, 7020, 70)", "",
         "Coluna 70 - COLUNA 70 obtida através do Plano especial 7020 - A VISTA do Cliente 7001 - CLIENTE 7001\r\nMultiplicador: 1\r\n"
         "Preço obtido na coluna: 15,00\r\n",
         "", "Preço Final: 15,00"},
    };
    for (const auto &c : casos) {
        if (*c.preparo) ExecutarComando(QString::fromLatin1(c.preparo));
        ExecutarComando(QStringLiteral("update pv set pvplpgcod = :0 where pvcod = :1"), {c.plano, pedido});
        // The context is built again in each turn because the plan was changed in the order's row
        // just above; a context taken before the loop would explain the price of the old plan.
        const JustificativaPreco j = JustificarPrecoItem(ContextoItemPedido(pedido, 7000), 7100, 71001);
        // The expected texts contain accented letters, so they are read with fromUtf8. The SQL in
        // preparo is plain ASCII, for which fromLatin1 is enough.
        EXPECT_EQ(j.livro, livro) << c.caso;
        EXPECT_EQ(j.promocao, QString::fromUtf8(c.promocao)) << c.caso;
        EXPECT_EQ(j.coluna, QString::fromUtf8(c.coluna)) << c.caso;
        EXPECT_EQ(j.informacao, QString::fromUtf8(c.informacao)) << c.caso;
        EXPECT_EQ(j.preco, QString::fromUtf8(c.preco)) << c.caso;
    }
}

// The rep's special book (rca.rcalpcod) prices the order before the customer's, and the price
// explanation names that same book; an inactive or foreign special book leaves the customer's.
TEST_F(ItemPedidoTest, LivroEspecialDoRepresentantePrecificaEExplica)
{
    const int pedido = pedidoNovo();
    // Book 7050 belongs to company 7000 and prices product 7100 at 20, a value that cannot be
    // confused with the customer's 12,50. Book 7051 belongs to company 7099. The price row is
    // deleted before the insert so that 20 is the price whatever was stored before.
    ExecutarTodos({QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpempparcod, lpsta) values (7050, 'LIVRO RCA', 'SP', 7000, 'A'), "
                                  "(7051, 'LIVRO RCA OUTRA', 'SP', 7099, 'A') on conflict do nothing"),
                   QStringLiteral("delete from preco where precolpcod = 7050"),
                   QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual) values (7050, 7100, 20)")});
    // A special book applies when it is active and of the order's company; otherwise the price
    // falls back to the customer's book 7000 without an error. Each refused case fails one
    // condition: 7050 is inactive there, 7051 is active but of another company, and 0 stands for a
    // representative without a special book.
    const struct {
        const char *caso;
        int especial;
        const char *sta;
        int livro;
        const char *origem;
        const char *preco;
    } casos[] = {
        {"livro especial do RCA", 7050, "A", 7050, "Livro especial 7050 - LIVRO RCA obtido através do RCA 7002 - RCA\r\n", "Preço Final: 20,00"},
        {"livro especial inativo", 7050, "I", 7000, "Livro 7000 - LIVRO SP obtido através do Cliente 7001 - CLIENTE 7001\r\n", "Preço Final: 12,50"},
        {"livro especial de outra empresa", 7051, "A", 7000, "Livro 7000 - LIVRO SP obtido através do Cliente 7001 - CLIENTE 7001\r\n",
         "Preço Final: 12,50"},
        {"sem livro especial", 0, "A", 7000, "Livro 7000 - LIVRO SP obtido através do Cliente 7001 - CLIENTE 7001\r\n", "Preço Final: 12,50"},
    };
    for (const auto &c : casos) {
        ExecutarComando(QStringLiteral("update lp set lpsta = :0 where lpcod = 7050"), QString::fromLatin1(c.sta));
        // nullif turns the 0 of the last case into a null in the column, which is how a
        // representative without a special book is stored.
        ExecutarComando(QStringLiteral("update rca set rcalpcod = nullif(:0, 0) where rcaparcod = 7002"), c.especial);
        const TContextoItemPedido ctx = ContextoItemPedido(pedido, 7000);
        EXPECT_EQ(ctx.livro, c.livro) << c.caso;
        // A context can be built from the order's code or from a header in memory. Both ways must
        // choose the same book, or the price would depend on the route by which the item was
        // reached.
        EXPECT_EQ(ContextoItemCabecalho(cabecalho(pedido)).livro, c.livro) << c.caso;
        const JustificativaPreco j = JustificarPrecoItem(ctx, 7100, 71001);
        // Just the beginning is compared, since the text goes on with the channel and the price
        // found in the book.
        EXPECT_TRUE(j.livro.startsWith(QString::fromUtf8(c.origem))) << c.caso << " " << j.livro.toStdString();
        EXPECT_EQ(j.preco, QString::fromUtf8(c.preco)) << c.caso;
        // the line's price comes from the book the explanation names
        const ProdutoLocalizado achado = LocalizarProdutoPedido(ctx, BuscaProdutoPedido::Codigo, QStringLiteral("7100"));
        const TProdutoPedido p = CarregarProdutoPedido(ctx, achado.produto, achado.embalagem);
        // Formats the loaded price as the explanation does, so the two are compared as the user
        // would read them: 20 becomes "Preço Final: 20,00".
        EXPECT_EQ(QStringLiteral("Preço Final: ") + FormatarNumero(QStringLiteral("#,##0.00"), p.tabela), j.preco) << c.caso;
    }
    ExecutarComando(QStringLiteral("update rca set rcalpcod = null where rcaparcod = 7002"));
}

// The shared quantity, discount and stock rules of the order windows.
TEST_F(ItemPedidoTest, RegrasDeQuantidadeDescontoEEstoque)
{
    // With fractions off the format has no decimals, with fractions on it has two. In both modes a
    // negative quantity is shown as zero: -3 gives "0" and -1 gives "0,00".
    const struct {
        const char *fracao;
        const char *quantidade;
        const char *formato, *texto;
    } quantidades[] = {{"N", "12", "#,##0", "12"}, {"N", "-3", "#,##0", "0"}, {"S", "2.5", "#,##0.00", "2,50"}, {"S", "-1", "#,##0.00", "0,00"}};
    for (const auto &q : quantidades) {
        // The setting is changed between calls of the same functions, so they have to read it for
        // the company at each call; a value kept from the first turn would fail the third case.
        ExecutarComando(QStringLiteral("update conf set conf_usa_qtde_frac = :0 where confempparcod = 7000"), QString::fromLatin1(q.fracao));
        EXPECT_EQ(FormatoQuantidadeGrade(7000), QString::fromLatin1(q.formato));
        EXPECT_EQ(TextoQuantidadeEdit(7000, D(q.quantidade)), QString::fromLatin1(q.texto)) << q.quantidade;
    }
    ExecutarComando(QStringLiteral("update conf set conf_usa_qtde_frac = 'N' where confempparcod = 7000"));

    // The first argument says whether the limit is enforced: with false, 50 passes over a limit of
    // 10. When it is enforced the limit itself is still allowed, so 10 passes and 10.01 does not.
    EXPECT_TRUE(DescontoPermitido(false, D("50"), D("10")));
    EXPECT_TRUE(DescontoPermitido(true, D("10"), D("10")));
    EXPECT_FALSE(DescontoPermitido(true, D("10.01"), D("10")));

    // the book allows 10 % on product 7100
    const struct {
        // The limits are alternatives, and it is enough to be within one that applies. 11 %
        // exceeds the book's 10 but passes under the 12 of limite1. 14 % passes under the
        // customer's 15 when usaCliente is true, and is refused with the same numbers when it is
        // false.
        const char *desconto;
        const char *limite1;
        const char *limiteCliente;
        bool usaCliente;
        bool dentro;
    } descontos[] = {{"10", "0", "0", false, true}, {"11", "0", "0", false, false}, {"11", "12", "0", false, true},
                     {"14", "0", "15", true, true},  {"14", "0", "15", false, false}};
    for (const auto &d : descontos)
        EXPECT_EQ(DescontoDentroLimite(7001, 7020, 7000, 7100, D(d.desconto), D("0"), D(d.limite1), D("0"), D(d.limiteCliente), d.usaCliente), d.dentro)
            << d.desconto << "/" << d.limite1 << "/" << d.limiteCliente;
    // under the customer's special plan only its own limit counts
    ExecutarComando(QStringLiteral("insert into clipp (clippcliparcod, clippppcod) values (7001, 7020) on conflict do nothing"));
    EXPECT_TRUE(DescontoDentroLimite(7001, 7020, 7000, 7100, D("3"), D("3"), D("0"), D("0"), D("0"), false));
    EXPECT_FALSE(DescontoDentroLimite(7001, 7020, 7000, 7100, D("4"), D("3"), D("50"), D("0"), D("0"), false));

    // stock: 8 in the company, 3 reserved
    ExecutarComando(QStringLiteral("update est set estqtde = 8, estqtderes = 3 where estempparcod = 7000 and estprocod = 7100"));
    // The reserved quantity is taken off the stock, 8 - 3 = 5. The packaging has multiplier 1, so
    // units and packagings are the same number here.
    EXPECT_EQ(QuantidadeDisponivelProduto(QStringLiteral("G"), QStringLiteral("VE"), 7100, 71001, 7000), D("5"));

    // Takes no company and marks the settings of them all: the count looks for rows of conf with
    // another value without filtering by company.
    MarcarPrecisaRefazer();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from conf where conf_precisa_refazer <> 'S'")), 0);
}

// The same 15 % discount goes through two settings. Without authorisation requests it is refused
// with an error; with them it becomes a question, and a yes lets the line be written together with
// a request, which then blocks the order when it is saved.
TEST_F(ItemPedidoTest, DescontoAcimaDoPermitidoRecusadoOuSolicitado)
{
    const int pedido = pedidoNovo();
    const TContextoItemPedido ctx = ContextoItemPedido(pedido, 7000);
    const TProdutoPedido p = CarregarProdutoPedido(ctx, 7100, 71001);
    const TItemDigitado i = item(p, QStringLiteral("1"), Decimal(15));
    TConfItemPedido conf = LerConfItemPedido(7000);
    // Changes the settings in memory and not in the database, so it has to be repeated after
    // LerConfItemPedido is called again further down.
    conf.descontoMaximo = false;
    try {
        // The callback would answer yes, yet the item is refused: while the company does not use
        // authorisation requests, agreeing to a question does not get the discount through.
        ValidarItemPedido(ctx, conf, i, p, {}, [](const QString &) { return true; });
        FAIL() << "discount above the limit accepted";
    } catch (const ErroItemPedido &e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Desconto não permitido.\r\n"))) << e.mensagem().toStdString();
        // The message states the lowest value the user could type: 12.50 less the 10 % allowed by
        // the book is 11,25. The item's 15 % would have sold it at 10.625.
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("Vl.Mín : 11,25"))) << e.mensagem().toStdString();
        // The exception names the entry that caused it as well as the reason, so a window can tell
        // where the user has to correct the item.
        EXPECT_EQ(e.campo(), QStringLiteral("desconto"));
    }
    // an increase above "%Aum" shows the maximum
    try {
        // A percentage of -5 would sell at 13.125, above the maximum of 12,88. Increases are
        // checked against their own limit, apart from the discount's, and the message shows the
        // maximum instead of the minimum.
        ValidarItemPedido(ctx, conf, item(p, QStringLiteral("1"), Decimal(-5)), p, {}, [](const QString &) { return true; });
        FAIL() << "increase above the limit accepted";
    } catch (const ErroItemPedido &e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("Vl.Máx : 12,88"))) << e.mensagem().toStdString();
    }

    // The setting is changed in the database and then read again, since the conf loaded earlier
    // does not follow it.
    ExecutarComando(QStringLiteral("update conf set confusasolicitautorizdesc = 'S' where confempparcod = 7000"));
    conf = LerConfItemPedido(7000);
    conf.descontoMaximo = false;
    QString pergunta;
    // True comes from the user's yes to the question. It must be passed on to GravarItemPedido,
    // because the validation itself files nothing.
    const bool solicitar = ValidarItemPedido(ctx, conf, i, p, {}, [&](const QString &t) {
        pergunta = t;
        return true;
    });
    EXPECT_TRUE(solicitar);
    EXPECT_TRUE(pergunta.contains(QStringLiteral("Gostaria de solicitar uma autorização de desconto para esse produto?")));
    GravarItemPedido(ctx, conf, i, p, solicitar);
    // The request is of type 'I', for an item, and is tied to the line by its sequence. The sale
    // value of 10.625 is stored as 10.63.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from descpv where descpvpvcod = :0 and descpvtipo = 'I' and descpvpviseq = 1"), pedido), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0 and pvivlven = 10.63"), pedido), 1);

    // An open discount request does not make the save throw. It completes with bloqueado set and
    // the reason among the messages, and the block is kept in pvbloq.
    const ResultadoGravacaoPedido r = GravarPedido(cabecalho(pedido), cabecalho(pedido), QStringLiteral("AA"), {}, 7009, [](const QString &) { return false; });
    EXPECT_TRUE(r.bloqueado);
    EXPECT_TRUE(r.mensagens.contains(QStringLiteral("Pedido bloqueado pois existem descontos especiais ainda não autorizados.")));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvbloq from pv where pvcod = :0"), pedido)), QStringLiteral("S"));
}

// Discounts on the whole order are given here as a percentage or as a value. The limit is the
// average of what the items allow; above it the user may file a request of type 'P'. The steps
// build on one another, since each new discount replaces the one before.
TEST_F(ItemPedidoTest, DescontoDoCabecalhoEspalhadoNosItens)
{
    const int pedido = pedidoNovo();
    const auto valor = [pedido](const char *sql) { return ValorDecimal(SelecionarValor(QString::fromLatin1(sql), pedido)); };
    const auto solicitacoes = [pedido] { return Contar(QStringLiteral("select count(*) from descpv where descpvpvcod = :0 and descpvtipo = 'P'"), pedido); };
    // Runs an operation that should be refused and returns its message, or an empty text if it
    // went through, so an unexpected success shows up as a failed comparison. It also checks that
    // the refusal points at the discount.
    const auto recusa = [](const std::function<void()> &f) {
        try {
            f();
            return QString();
        } catch (const ErroItemPedido &e) {
            EXPECT_EQ(e.campo(), QStringLiteral("desconto"));
            return e.mensagem();
        }
    };
    const auto nao = [](const QString &) { return false; };
    QString pergunta;
    const auto sim = [&pergunta](const QString &t) {
        pergunta = t;
        return true;
    };
    // An order without items has a table value of zero, so there is nothing from which a discount
    // could be taken, whatever the percentage.
    EXPECT_EQ(recusa([&] { AplicarPercentualDescontoPedido(ContextoItemPedido(pedido, 7000), Decimal(5), nao); }),
              QStringLiteral("Não há nenhum valor a ser descontado"));

    // 3 x 12,50 with 10 % allowed: "Vl Tabela" 37,50, the items' average 10
    const TContextoItemPedido ctx = ContextoItemPedido(pedido, 7000);
    const TProdutoPedido p = CarregarProdutoPedido(ctx, 7100, 71001);
    GravarItemPedido(ctx, LerConfItemPedido(7000), item(p, QStringLiteral("3"), Decimal()), p, false);
    // The average is of the discounts allowed, not of those given: the line was written with no
    // discount and the result is still 10.
    EXPECT_EQ(MediaDescontoFlexivel(pedido, 7000), Decimal(10));

    // 5 %: 1,88 off; 11,88 each would give 35,64, the first line closes at 35,62
    EXPECT_TRUE(AplicarPercentualDescontoPedido(ContextoItemPedido(pedido, 7000), Decimal(5), nao));
    EXPECT_EQ(valor("select pvvldesc from pv where pvcod = :0"), D("1.88"));
    EXPECT_EQ(valor("select pvivltotal from pvi where pvipvcod = :0"), D("35.62"));
    EXPECT_EQ(valor("select pvvltotal from pv where pvcod = :0"), D("35.62"));

    // above the average: No changes nothing, Yes files a whole-order request
    EXPECT_FALSE(AplicarPercentualDescontoPedido(ContextoItemPedido(pedido, 7000), Decimal(12), nao));
    EXPECT_EQ(valor("select pvvldesc from pv where pvcod = :0"), D("1.88"));
    EXPECT_EQ(solicitacoes(), 0);
    EXPECT_TRUE(AplicarPercentualDescontoPedido(ContextoItemPedido(pedido, 7000), Decimal(12), sim));
    EXPECT_EQ(pergunta, QStringLiteral("Desconto no cabeçalho maior que a média dos flexíveis nos itens.\r\nPercentual Desconto Informado: 12,00\r\n"
                                       "Média Itens: 10,00\r\nDeseja requisitar autorização de desconto para esse pedido?"));
    EXPECT_EQ(solicitacoes(), 1);
    // The percentage is taken on the table value, not on the total already discounted: 12 % of
    // 37.50 is 4.50, while 12 % of 35.62 would be 4.27. Successive discounts therefore replace
    // each other and do not pile up.
    EXPECT_EQ(valor("select pvvldesc from pv where pvcod = :0"), D("4.50"));

    // a value within the average (3,00 of 37,50 is 8 %) withdraws the request and is kept whole
    EXPECT_TRUE(AplicarValorDescontoPedido(ContextoItemPedido(pedido, 7000), D("3.00"), nao));
    EXPECT_EQ(solicitacoes(), 0);
    EXPECT_EQ(valor("select pvvldesc from pv where pvcod = :0"), D("3.00"));
    EXPECT_EQ(valor("select pvvltotal from pv where pvcod = :0"), D("34.50"));

    // refusals leave the order as it was
    const struct {
        bool porValor;
        const char *numero;
        const char *mensagem;
    } casos[] = {
        {false, "100", "Só é possível conceder um desconto menor que 100%"},
        {true, "37.50", "Só é possível conceder um desconto menor que o valor do pedido"},
    };
    // Both limits are strict: exactly 100 % and exactly the order's value are refused, as they
    // would leave nothing to pay. The callback answers yes, which shows that a request cannot get
    // round these two.
    for (const auto &c : casos)
        EXPECT_EQ(recusa([&] {
                      c.porValor ? AplicarValorDescontoPedido(ContextoItemPedido(pedido, 7000), D(c.numero), sim)
                                 : AplicarPercentualDescontoPedido(ContextoItemPedido(pedido, 7000), D(c.numero), sim);
                  }),
                  QString::fromUtf8(c.mensagem));
    // an item with its own request open
    TServicoAutorizacaoDesconto().SolicitarAutorizacaoItem(pedido, 7100, 1, Decimal(10), Decimal(15));
    EXPECT_TRUE(recusa([&] { AplicarPercentualDescontoPedido(ContextoItemPedido(pedido, 7000), Decimal(2), sim); })
                    .startsWith(QStringLiteral("O desconto no cabeçalho não pode ser informado pois os seguintes produtos possuem autorização de desconto "
                                               "pendente.\r\n7100 - PRODUTO P")));
    // The 3.00 applied before is still there after the three refusals, so a refused discount does
    // not touch the order.
    EXPECT_EQ(valor("select pvvldesc from pv where pvcod = :0"), D("3.00"));
}

// In the approval window item and discount go through their own functions, with fixed refusals
// instead of questions. The refusals are tried one after another, each entry passing the check
// that stopped the one before, until the line can be written.
TEST_F(ItemPedidoTest, ItemEDescontoEditadosNaAprovacao)
{
    const int pedido = pedidoNovo();
    const TContextoItemPedido ctx = ContextoItemPedido(pedido, 7000);
    const TProdutoPedido p = CarregarProdutoPedido(ctx, 7100, 71001);
    // Tries to write the item and returns the refusal, or an empty text when it was accepted. An
    // accepted item really is written, which is why the count of lines is checked after the last
    // refusal.
    const auto recusa = [&](const TProdutoPedido &produto, const TItemAprovacaoDigitado &i) {
        try {
            GravarItemAprovacao(ctx, produto, i);
            return QString();
        } catch (const ErroItemPedido &e) {
            return e.mensagem();
        }
    };
    // The price row p is valid, but the product typed is 0: the typed entry is checked as well as
    // the row loaded for it.
    EXPECT_EQ(recusa(p, {0, 71001, "", "", "1"}), QStringLiteral("Informe o produto."));
    EXPECT_EQ(recusa(CarregarProdutoPedido(ctx, 7101, 71011), {7101, 71011, "", "0", "1"}),
              QStringLiteral("Este produto está sem valor para venda. Escolha outro produto."));
    // With neither a value nor a percentage there is nothing from which to work out the sale. For
    // product 7101 the "0" in the discount was not enough either, since it has no price to apply
    // it to.
    EXPECT_EQ(recusa(p, {7100, 71001, "", "", "1"}), QStringLiteral("Informe o valor ou o desconto do produto."));
    // the book allows 10 %; the rep's category allows nothing more
    EXPECT_EQ(recusa(p, {7100, 71001, "", "15", "1"}), QStringLiteral("Desconto não permitido."));
    EXPECT_EQ(recusa(p, {7100, 71001, "", "10", "0"}), QStringLiteral("A quantidade deve ser maior que zero!"));
    EXPECT_EQ(recusa(p, {7100, 71001, "", "10", "2"}),
              QStringLiteral("Este produto não pode ser vendido enquanto não se configurar a comissão para a categoria deste R.C.A. e deste produto!"));
    // Gives the representative a category and the product a commission group, with 1 % for that
    // pair, so the commission check passes. The same update sets the tax code to 0, which makes
    // the tax check the next one to refuse the very same entry.
    ExecutarTodos({QStringLiteral("insert into cr (crcod) values (701) on conflict do nothing"),
                   QStringLiteral("update rca set rcacrcod = 701 where rcaparcod = 7002"),
                   QStringLiteral("update est set estcecod = 5, estgtcode = 0 where estempparcod = 7000 and estprocod = 7100"),
                   QStringLiteral("insert into crce (crcecrcod, crcececod, crceempparcod, crceperccom) values (701, 5, 7000, 1) on conflict do nothing")});
    EXPECT_EQ(recusa(p, {7100, 71001, "", "10", "2"}), QStringLiteral("Este produto não pode ser vendido enquanto não se configurar sua TRIBUTAÇÃO!"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), pedido), 0);
    ExecutarComando(QStringLiteral("update est set estgtcode = 1, estgtcodi = 1 where estempparcod = 7000 and estprocod = 7100"));

    // written as the order window writes a line; the same product again edits it
    EXPECT_EQ(GravarItemAprovacao(ctx, p, {7100, 71001, "", "10", "2"}), 1);
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvivlven from pvi where pvipvcod = :0"), pedido)), D("11.25"));
    // the customer's discount for the plan replaces the other limits
    ExecutarComando(QStringLiteral("insert into clipp (clippcliparcod, clippppcod, clippdesc) values (7001, 7020, 20)"));
    EXPECT_EQ(GravarItemAprovacao(ctx, p, {7100, 71001, "", "20", "3"}), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0 and pviqtde = 3 and pvivlven = 10"), pedido), 1);

    // the order discount: 7,50 of 37,50 is 20 %
    const struct {
        bool porValor;
        const char *numero;
        const char *mensagem;
    } recusas[] = {{true, "37.50", "Só é possível conceder um desconto menor que o valor do pedido"},
                   {false, "100", "Só é possível conceder um desconto menor que 100%"}};
    for (const auto &r : recusas) {
        try {
            r.porValor ? AplicarValorDescontoAprovacao(pedido, 7000, D(r.numero)) : AplicarPercentualDescontoAprovacao(pedido, 7000, D(r.numero));
            ADD_FAILURE() << r.numero << " accepted";
        } catch (const ErroItemPedido &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(r.mensagem));
        }
    }
    // Returns the discount in money, also for the percentage version below. It is measured from
    // the table value of 3 x 12.50 = 37.50, so 7.50 leaves 30.00, the same total the items had at
    // 20 %.
    EXPECT_EQ(AplicarValorDescontoAprovacao(pedido, 7000, D("7.50")), D("7.50"));
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvvltotal from pv where pvcod = :0"), pedido)), D("30.00"));
    // Replaces the 7.50 instead of adding to it: 10 % of 37.50 is 3.75, and the line goes from 10
    // back up to 11.25.
    EXPECT_EQ(AplicarPercentualDescontoAprovacao(pedido, 7000, Decimal(10)), D("3.75"));
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvivlven from pvi where pvipvcod = :0"), pedido)), D("11.25"));
    ExcluirItemPedido(ctx, 1);
    // With its line removed the order has no value left, so even a discount of 1 is refused.
    EXPECT_THROW(AplicarValorDescontoAprovacao(pedido, 7000, D("1")), ErroItemPedido);
}

// Moving an order from 'AP' to 'AA' must look at the customer again, since titles may have fallen
// due after the order was typed. The check for approval is wider than the one made while typing,
// and the test shows the difference on one and the same title.
TEST_F(ItemPedidoTest, AprovarRefazAsChecagensDoCliente)
{
    const int pedido = pedidoNovo();
    const TContextoItemPedido ctx = ContextoItemPedido(pedido, 7000);
    const TProdutoPedido p = CarregarProdutoPedido(ctx, 7100, 71001);
    GravarItemPedido(ctx, LerConfItemPedido(7000), item(p, QStringLiteral("1"), Decimal()), p, false);
    ExecutarComando(QStringLiteral("update pv set pvsta = 'AP' where pvcod = :0"), pedido);
    // under automatic block, a title overdue with a guarantor counts when the order is approved
    ExecutarTodos({QStringLiteral("update cli set clibloqauto = 'S' where cliparcod = 7001"),
                   QStringLiteral("insert into doc (docempparcod, doctipo, docsta, docv, docdvenc, docdevparcod, docavalistaparcod) values "
                                  "(7000, 'CRC', 'LA', 100, current_date - 10, 7001, 7002)")});
    EXPECT_FALSE(VerificarPendenciasCliente(7001, QStringLiteral("AA"), 7000).sinalizado);
    EXPECT_TRUE(VerificarPendenciasAprovacao(7001, 7000).sinalizado);
    // The new status is set on the copy in memory while the row still says 'AP'. GravarPedido
    // receives the wanted header, the stored one and the old status, and from them can tell that
    // this save is an approval.
    TCabecalhoPedido c = cabecalho(pedido);
    c.status = QStringLiteral("AA");
    try {
        GravarPedido(c, cabecalho(pedido), QStringLiteral("AP"), {}, 7009, [](const QString &) { return false; });
        ADD_FAILURE() << "approved with an overdue title";
    } catch (const ErroGravacaoPedido &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Recepção de Pedido bloqueada automaticamente devido parcela em atraso. Verifique a movimentação do cliente."));
    }
    // The refused approval leaves the stored status alone. Once the customer is marked as
    // negotiating, the same call with the same headers goes through, although the title is still
    // overdue.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido)), QStringLiteral("AP"));
    // a customer who negotiates goes on (the user agreed on the status radio)
    ExecutarComando(QStringLiteral("update cli set clinegociacao = 'S' where cliparcod = 7001"));
    EXPECT_NO_THROW(GravarPedido(c, cabecalho(pedido), QStringLiteral("AP"), {}, 7009, [](const QString &) { return false; }));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido)), QStringLiteral("AA"));
}

// Entries the validation must stop, with the reason and the entry each one points at, followed by
// the circumstances in which similar entries are accepted. The test ends by checking that none of
// it left a line.
TEST_F(ItemPedidoTest, EntradasRuinsNaoGravamNada)
{
    const int pedido = pedidoNovo();
    const TContextoItemPedido ctx = ContextoItemPedido(pedido, 7000);
    const TProdutoPedido p = CarregarProdutoPedido(ctx, 7100, 71001);
    const TConfItemPedido conf = LerConfItemPedido(7000);
    // Each quantity fails one rule: a fraction where whole quantities are sold, zero, and 9 with 8
    // available. The discount is zero throughout, so the discount check cannot be the one that
    // refuses.
    const struct {
        const char *quantidade;
        const char *mensagem;
    } casos[] = {
        {"1,5", "O sistema está configurado para utilizar somente quantidades inteiras nas vendas."},
        {"0", "A quantidade deve ser maior que zero!"},
        {"9", "Estoque insuficiente!"},
    };
    for (const auto &c : casos) {
        try {
            ValidarItemPedido(ctx, conf, item(p, QString::fromLatin1(c.quantidade), Decimal()), p, {}, [](const QString &) { return false; });
            ADD_FAILURE() << c.quantidade << " accepted";
        } catch (const ErroItemPedido &e) {
            EXPECT_TRUE(e.mensagem().startsWith(QString::fromUtf8(c.mensagem))) << c.quantidade << ": " << e.mensagem().toStdString();
            EXPECT_EQ(e.campo(), QStringLiteral("quantidade")) << c.quantidade;
        }
    }
    // a packaging that sells fractions takes the comma
    ExecutarComando(QStringLiteral("update uve set uvepermitirvendafracionada = 'S' where uvecod = 71001"));
    EXPECT_NO_THROW(ValidarItemPedido(ctx, conf, item(CarregarProdutoPedido(ctx, 7100, 71001), QStringLiteral("1,5"), Decimal()),
                                      CarregarProdutoPedido(ctx, 7100, 71001), {}, [](const QString &) { return false; }));
    // in a quote no stock applies
    ExecutarComando(QStringLiteral("update pv set pvsta = 'AP' where pvcod = :0"), pedido);
    EXPECT_NO_THROW(ValidarItemPedido(ContextoItemPedido(pedido, 7000), conf, item(p, QStringLiteral("9"), Decimal()), p, {},
                                      [](const QString &) { return false; }));

    // A barcode that is not found gives product 0 and no exception, so the caller has to test the
    // code before loading a price.
    EXPECT_EQ(LocalizarProdutoPedido(ctx, BuscaProdutoPedido::CodigoBarras, QStringLiteral("999")).produto, 0);
    try {
        // Loading a product without a price does not fail by itself; VerificarProdutoPedido is
        // what turns it into a refusal. A caller that skips this step would go on with an item
        // worth nothing.
        VerificarProdutoPedido(CarregarProdutoPedido(ctx, 7101, 71011));
        ADD_FAILURE() << "product without price accepted";
    } catch (const ErroItemPedido &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Produto sem valor de venda."));
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), pedido), 0);
}

// Quantity tiers give either a percentage or a fixed price. The test checks that moving between
// tiers, and out of them, starts from the table price again and keeps nothing from the tier
// before.
TEST_F(ItemPedidoTest, FaixasDeQuantidade)
{
    const int pedido = pedidoNovo();
    // The period runs from yesterday to tomorrow, so the tiers are in force on whatever day the
    // test runs. The first tier, 1 to 5, takes 10 % off; the second, 6 to 10, has no percentage
    // and sells at 8.50.
    ExecutarTodos({QStringLiteral("insert into descqtde (dqcod, dqprocod, dquvecod, dqdtini, dqdtfim) values (7001, 7100, 71001, current_date - 1, current_date + 1)"),
                   QStringLiteral("insert into descqtdei (dqidqcod, dqiqtde, dqiqtate, dqitaxa, dqivl) values (7001, 1, 5, 10, 0), (7001, 6, 10, 0, 8.50)")});
    const std::vector<FaixaDescontoQtde> faixas = FaixasDescontoQuantidade(ContextoItemPedido(pedido, 7000), 7100, 71001);
    ASSERT_EQ(faixas.size(), 2u);
    // The same v goes through all the steps and carries the result of the one before, as the
    // values of an item do while its quantity is being changed.
    ValoresVendaItem v{D("12.50"), Decimal(), 0, false};
    const struct {
        const char *quantidade;
        const char *venda;
        bool faixa;
    } passos[] = {{"7", "8.50", true}, {"3", "11.25", true}, {"11", "12.50", false}, {"5.9", "11.25", true}};
    // 7 falls in the second tier and sells at 8.50. Back at 3 the price is 12.50 less 10 %, 11.25,
    // and not 10 % off the 8.50. 11 is beyond the tiers, so 12.50 returns and faixa goes back to
    // 0. 5.9 lies between the end of one tier and the start of the next and still belongs to the
    // first.
    for (const auto &s : passos) {
        AplicarDescontoQuantidade(faixas, D(s.quantidade), D("12.50"), v);
        EXPECT_EQ(v.venda, D(s.venda)) << s.quantidade;
        EXPECT_EQ(v.faixa > 0, s.faixa) << s.quantidade;
    }
}

// The sums of an item without a database, with the inputs that would divide by zero: divisor,
// table price and quantity.
TEST_F(ItemPedidoTest, AritmeticaDoItem)
{
    const struct {
        const char *venda, *tabela, *divisor, *qtde, *st, *ipi;
        const char *unitario, *percentual, *finalItem, *finalUnit;
    } casos[] = {
        {"10", "12.50", "12", "4", "2", "1", "0.8333333333", "20", "43", "10.75"},
        {"10", "0", "0", "4", "2", "1", "10", "0", "43", "10.75"},      // no table price, divisor 0
        {"10", "12.50", "1", "0", "2", "1", "10", "20", "0", "10"},       // quantity 0: no ST nor IPI
    };
    for (const auto &c : casos) {
        // In the first case 10 / 12 = 0.8333333333 to ten decimals; 2.50 off 12.50 is 20 %; 4 x 10
        // plus 2 of ST and 1 of IPI makes 43, and 43 / 4 = 10.75. A divisor of 0 leaves the sale
        // value as the unit value, a table price of 0 gives 0 %, and with quantity 0 the final
        // unit value is the plain sale value.
        const TPoliticaPVI p{D(c.venda), D(c.tabela), D(c.divisor), D(c.qtde), D(c.st), D(c.ipi)};
        EXPECT_EQ(p.ValorUnitario(), D(c.unitario)) << c.venda << "/" << c.divisor;
        EXPECT_EQ(p.PercentualDesconto(), D(c.percentual));
        EXPECT_EQ(p.ValorFinalItem(), D(c.finalItem));
        EXPECT_EQ(p.ValorFinalUnitario(), D(c.finalUnit));
    }
    // IPI to the cent, half a cent to the even cent
    EXPECT_EQ(ValorIPIItem(Decimal(1), D("0.125"), Decimal(1)), D("0.12"));
    EXPECT_EQ(ValorIPIItem(Decimal(1), D("0.135"), Decimal(1)), D("0.14"));
    EXPECT_EQ(ValorIPIItem(Decimal(3), D("10"), D("0.1")), D("3"));
}

// When the plan changes, the table price changes with it and each line keeps its discount
// percentage, not its sale value. A line stored without a table price has no percentage to keep.
TEST_F(ItemPedidoTest, TrocaDePlanoMantemOPercentual)
{
    const int pedido = pedidoNovo();
    const TContextoItemPedido ctx = ContextoItemPedido(pedido, 7000);
    // The first line sells at 10 against a table price of 12.50, a discount of 20 %. The second
    // has table price 0 and sells at 7. They are inserted by SQL because the item checks would not
    // let a line without a price through.
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult, pvivltab, pvivlven) "
                                   "values (:0, 7000, 7100, 71001, 1, 2, 2, 1, 12.50, 10), (:0, 7000, 7100, 71001, 2, 1, 1, 1, 0, 7)"),
                    {pedido, pedido});
    ExecutarComando(QStringLiteral("update pv set pvplpgcod = 7021 where pvcod = :0"), pedido);
    // The context is built after the plan was changed, so it leads to the 15.00 of column 70. The
    // first line becomes 15 less 20 %, which is 12, and the order's total is brought up to date as
    // well: 2 x 12 + 7 = 31.
    RecalcularPrecosItens(ContextoItemPedido(pedido, 7000));
    auto q = AbrirConsulta(QStringLiteral("select pvivltab, pvivlven from pvi where pvipvcod = :0 order by pviseq"), pedido);
    EXPECT_EQ(q->decimal(QStringLiteral("pvivltab")), Decimal(15));
    EXPECT_EQ(q->decimal(QStringLiteral("pvivlven")), Decimal(12));
    // The query starts on its first row, so one step reaches the second line. This depends on the
    // ordering by pviseq.
    q->proximo();
    EXPECT_EQ(q->decimal(QStringLiteral("pvivlven")), Decimal(7));   // stored without table price: keeps its value
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvvltotal from pv where pvcod = :0"), pedido)), Decimal(31));
    (void)ctx;
}

TEST_F(ItemPedidoTest, PlanoNegociado)
{
    // Today is taken from the database server and not from the machine running the test, so the
    // due dates below follow the server's calendar.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    // Three instalments of charge type 7010, the first due tomorrow, 30 days apart, for a total of
    // 100. A third is 33.33, which leaves one cent over; it goes to the first instalment, so the
    // sum is exactly 100.
    const std::vector<ParcelaNegociada> parcelas = GerarParcelasNegociadas(3, 7010, hoje.addDays(1), 30, Decimal(100));
    ASSERT_EQ(parcelas.size(), 3u);
    const char *valores[] = {"33.34", "33.33", "33.33"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(parcelas[i].valor, D(valores[i]));
        EXPECT_EQ(parcelas[i].vencimento, hoje.addDays(1 + 30 * i));
    }
    // Validation compares both ways: a negotiated plan needs instalments, and instalments need a
    // negotiated plan. Plan 7020 stays unmarked for the second case.
    ExecutarComando(QStringLiteral("update plpg set plpgnegociado = 'S' where plpgcod = 7021"));
    EXPECT_NO_THROW(ValidarParcelasNegociadas(7021, parcelas, Decimal(100)));
    const struct {
        std::vector<ParcelaNegociada> parcelas;
        int plano;
        const char *mensagem;
    } casos[] = {
        {parcelas, 7021, "Este pedido tem um plano negociado mas o valor lançado difere do valor do pedido."},
        {{}, 7021, "Este pedido possui um plano negociado mas nao há valores lançados nas parcelas do plano."},
        {parcelas, 7020, "Este pedido não tem um plano negociado mas há valores lançados na aba de plano negociado."},
        {{{1, 7011, hoje.addDays(1), Decimal(90)}}, 7021, "Pagamentos em Dinheiro(DH) têm que ser à vista."},
        {{{1, 7010, hoje, Decimal(90)}}, 7021, "Pagamentos em Boleto(BO) têm que ser à prazo."},
        {{{1, 7010, hoje.addDays(-1), Decimal(90)}}, 7021, "O vencimento não pode ser anterior à data de hoje."},
    };
    // The order is worth 90 in each case. The first fails because its instalments add up to 100;
    // the last three hold a single instalment of exactly 90, so the total agrees and the refusal
    // comes from the date. Cash due tomorrow, a boleto due today and a date already past are each
    // turned down.
    for (const auto &c : casos) {
        try {
            ValidarParcelasNegociadas(c.plano, c.parcelas, Decimal(90));
            ADD_FAILURE() << c.mensagem;
        } catch (const ErroPlanoNegociado &e) {
            EXPECT_TRUE(e.mensagem().startsWith(QString::fromUtf8(c.mensagem))) << e.mensagem().toStdString();
        }
    }
}

// Editing the negotiated instalments in the tab: a changed value spreads the rest over the
// instalments after it; a delete renumbers and splits the total again.
TEST(PlanoNegociadoEdicao, RedistribuiEExclui)
{
    // A fixed date is enough here: generating, spreading and deleting do not compare the due dates
    // with today.
    const QDate d(2026, 1, 10);
    using V = std::vector<const char *>;
    // 50 in the first leaves 50 for the two after it, 25 each. 120 already exceeds the total, so
    // there is nothing to spread and the others keep their 33.33. A change in the last has nothing
    // after it, and the sum is left different from 100. Deleting one of three splits 100 over the
    // two that remain.
    const struct {
        const char *nome;
        int editada;          // -1: delete instead
        const char *valor;    // new value of the edited instalment
        int excluida;
        V esperado;
    } casos[] = {
        {"1 de 3 para 50", 0, "50", -1, V{"50", "25", "25"}},
        {"1 de 3 para 120", 0, "120", -1, V{"120", "33.33", "33.33"}},
        {"ultima nao espalha", 2, "10", -1, V{"33.34", "33.33", "10"}},
        {"exclui a 2", -1, nullptr, 1, V{"50", "50"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<ParcelaNegociada> p = GerarParcelasNegociadas(3, 1, d, 30, Decimal(100));
        if (c.editada >= 0) {
            // The new value has to be in the vector before the call, since the function receives
            // the index of the edited instalment and spreads what is left after it.
            p[size_t(c.editada)].valor = D(c.valor);
            RedistribuirParcelasNegociadas(p, c.editada, Decimal(100));
        } else {
            ExcluirParcelaNegociada(p, c.excluida, Decimal(100));
        }
        ASSERT_EQ(p.size(), c.esperado.size());
        for (size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].valor, D(c.esperado[i])) << i;
            // Numbers run from 1 without gaps, also after a deletion, so the vector's index and
            // the instalment's number stay one apart.
            EXPECT_EQ(p[i].numero, int(i) + 1);
        }
    }
    std::vector<ParcelaNegociada> p = GerarParcelasNegociadas(3, 1, d, 30, Decimal(100));
    p[0].valor = Decimal(120);
    RedistribuirParcelasNegociadas(p, 0, Decimal(100));
    // The total may exceed the order's value while editing: 120 + 33.33 + 33.33 = 186.66. The
    // excess is not corrected here; it is ValidarParcelasNegociadas that refuses a sum different
    // from the order. Spreading values does not move the dates.
    EXPECT_EQ(TotalLancado(p), D("186.66"));
    EXPECT_EQ(p[2].vencimento, d.addDays(60));
}

// The tab binds the rules: generation by Enter in "Dt. Venc.", a typed value spread over the
// rest, " X " with its question; nothing changes while the order is only shown.
TEST_F(ItemPedidoTest, AbaDoPlanoNegociado)
{
    auto &respostas = RespondedorDialogos::instancia();
    respostas.limpar();
    TPainelPlanoNegociado aba;
    AtivarJanela(&aba);
    aba.DefinirTotal(Decimal(100));
    // Reads the values from the grid and not from Parcelas(), so the test checks what the user
    // sees after each change. Column 4 holds the value as text.
    auto valores = [&] {
        QStringList r;
        for (int i = 0; i < aba.DBGridPvPlpg->rowCount(); ++i) r << aba.DBGridPvPlpg->item(i, 4)->text();
        return r;
    };
    aba.EditPlpgNumParc->setText(QStringLiteral("3"));
    // The tab has not been made editable yet, so generating does nothing, even with the number of
    // instalments filled in and when called directly.
    aba.Gerar();
    EXPECT_TRUE(aba.Parcelas().empty());

    aba.DefinirEditavel(true);
    aba.EditCobCod->setText(QStringLiteral("7010"));
    aba.EditPlpgNumParc->setText(QStringLiteral("3"));
    // Leaving the number of instalments fills in the interval with 30 days. The generation by
    // Enter below uses this value without it having been typed.
    aba.SairQtdeParcelas();
    EXPECT_EQ(aba.EditIntervalo->text(), QStringLiteral("30"));
    aba.EditDtVenc->setText(QStringLiteral("10/01/2027"));
    QTest::keyClick(aba.EditDtVenc, Qt::Key_Return);
    EXPECT_EQ(valores(), (QStringList{QStringLiteral("33,34"), QStringLiteral("33,33"), QStringLiteral("33,33")}));
    // 60 days after 10/01/2027, two intervals of 30, is 11/03/2027. After generating, the charge
    // type edit is empty again, ready for another entry.
    EXPECT_EQ(aba.DBGridPvPlpg->item(2, 3)->text(), QStringLiteral("11/03/2027"));
    EXPECT_EQ(aba.DBGridPvPlpg->item(0, 2)->text(), QStringLiteral("BOLETO"));
    EXPECT_TRUE(aba.EditCobCod->text().isEmpty());

    // Changing the text of a grid item signals the change just as typing does, which starts the
    // spreading. With 50, 25 and 25 the difference to the total is zero.
    aba.DBGridPvPlpg->item(0, 4)->setText(QStringLiteral("50,00"));
    EXPECT_EQ(valores(), (QStringList{QStringLiteral("50,00"), QStringLiteral("25,00"), QStringLiteral("25,00")}));
    EXPECT_EQ(aba.LabelDiferenca->text(), QStringLiteral("Diferença:0,00"));

    // The answer has to be queued before the call, because the question is opened and answered
    // inside ExcluirParcela. No returns false and keeps the rows; Yes removes the second one, and
    // the former third becomes number 2 with 50,00.
    respostas.responder(QStringLiteral("Não"));
    EXPECT_FALSE(aba.ExcluirParcela(1));
    respostas.responder(QStringLiteral("Sim"));
    EXPECT_TRUE(aba.ExcluirParcela(1));
    EXPECT_EQ(valores(), (QStringList{QStringLiteral("50,00"), QStringLiteral("50,00")}));
    EXPECT_EQ(aba.Parcelas()[1].numero, 2);
    // Both counters must be zero at the end: no dialog appeared without a prepared answer, and no
    // prepared answer was left over, so the number of questions is exactly the one expected.
    EXPECT_EQ(respostas.naoEsperados(), 0);
    EXPECT_EQ(respostas.pendentes(), 0);
}

// The tab's charge types: the edit described and listed, a code typed in the grid described
// or listed when it does not exist; instalments typed in the grid; the generation edits
// cleared when the focus leaves their group.
TEST_F(ItemPedidoTest, AbaDoPlanoNegociadoCobrancasEParcelasDigitadas)
{
    auto &respostas = RespondedorDialogos::instancia();
    respostas.limpar();
    TPainelPlanoNegociado aba;
    AtivarJanela(&aba);
    aba.DefinirTotal(Decimal(100));
    aba.DefinirEditavel(true);
    aba.EditCobCod->setText(QStringLiteral("7010"));
    // The lookup is found as a child object of the edit. Running it by hand replaces leaving the
    // field and fills in the description beside the code.
    ASSERT_TRUE(aba.EditCobCod->findChild<TCriadorLookup *>()->Pesquisar(aba.EditCobCod));
    EXPECT_EQ(aba.EditCobDes->text(), QStringLiteral("BOLETO"));
    aba.EditPlpgNumParc->setText(QStringLiteral("2"));
    // Focus first enters the group and then leaves it for the grid; the events are processed after
    // each step so that the focus changes are handled. Leaving this way clears the edits and
    // generates nothing, although a number of instalments had been typed.
    aba.EditPlpgNumParc->setFocus();
    QApplication::processEvents();
    aba.DBGridPvPlpg->setFocus();
    QApplication::processEvents();
    for (QLineEdit *e : {aba.EditCobCod, aba.EditCobDes, aba.EditPlpgNumParc}) EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_TRUE(aba.Parcelas().empty());

    // Insert, then Down on the last row, type new instalments numbered on
    aba.DBGridPvPlpg->setFocus();
    // Insert adds the first row to an empty grid. Down adds another because the current row is the
    // last one; the new row takes the next number and becomes the current one.
    QTest::keyClick(aba.DBGridPvPlpg, Qt::Key_Insert);
    ASSERT_EQ(aba.Parcelas().size(), 1u);
    QTest::keyClick(aba.DBGridPvPlpg, Qt::Key_Down);
    ASSERT_EQ(aba.Parcelas().size(), 2u);
    EXPECT_EQ(aba.Parcelas()[1].numero, 2);
    EXPECT_EQ(aba.DBGridPvPlpg->currentRow(), 1);

    // the charge-type column: a known code is described, an unknown one opens the list
    const struct {
        const char *digitado;
        const char *escolha;   // the list's answer, or none when no list is expected
        int cobranca;
        const char *descricao;
    } casos[] = {{"7011", nullptr, 7011, "DINHEIRO"}, {"999", "BOL", 7010, "BOLETO"}};
    for (const auto &c : casos) {
        // The choice is queued just when a list is expected. For 7011 nothing is queued, so a list
        // opening there would be counted as unexpected by the check further down. For 999, which
        // does not exist, the list opens inside setText and the row takes the code chosen, 7010.
        if (c.escolha) respostas.responderCom(EscolherNaLista(QString::fromUtf8(c.escolha)));
        aba.DBGridPvPlpg->item(0, 1)->setText(QString::fromUtf8(c.digitado));
        EXPECT_EQ(aba.Parcelas()[0].cobranca, c.cobranca) << c.digitado;
        EXPECT_EQ(aba.DBGridPvPlpg->item(0, 2)->text(), QString::fromUtf8(c.descricao)) << c.digitado;
        EXPECT_EQ(respostas.pendentes(), 0) << c.digitado;
    }
    // a blank in the column lists too
    respostas.responderCom(EscolherNaLista(QStringLiteral("DIN")));
    // The Space key acts on the current cell, so row 1 and the charge type column, also number 1,
    // are selected before the key is sent.
    aba.DBGridPvPlpg->setCurrentCell(1, 1);
    QTest::keyClick(aba.DBGridPvPlpg, Qt::Key_Space);
    EXPECT_EQ(aba.Parcelas()[1].cobranca, 7011);
    EXPECT_EQ(respostas.naoEsperados(), 0);

    // a list closed without a choice keeps the cell's code and the focus on it
    const auto desistir = [](QWidget *d) { qobject_cast<QDialog *>(d)->reject(); };
    respostas.responderCom(desistir);
    aba.DBGridPvPlpg->setCurrentCell(1, 1);
    QTest::keyClick(aba.DBGridPvPlpg, Qt::Key_Space);
    EXPECT_EQ(aba.Parcelas()[1].cobranca, 7011);
    EXPECT_EQ(aba.DBGridPvPlpg->item(1, 1)->text(), QStringLiteral("7011"));
    EXPECT_EQ(aba.DBGridPvPlpg->item(1, 2)->text(), QStringLiteral("DINHEIRO"));
    respostas.responderCom(desistir);
    aba.DBGridPvPlpg->item(0, 1)->setText(QStringLiteral("998"));
    EXPECT_EQ(aba.DBGridPvPlpg->item(0, 1)->text(), QStringLiteral("998"));
    EXPECT_EQ(aba.DBGridPvPlpg->currentRow(), 0);
    EXPECT_EQ(aba.DBGridPvPlpg->currentColumn(), 1);
    // The events still waiting are processed before the focus is read, so the check sees where it
    // finally rests.
    QApplication::processEvents();
    EXPECT_EQ(aba.focusWidget(), aba.DBGridPvPlpg);
    EXPECT_EQ(respostas.pendentes(), 0);
    EXPECT_EQ(respostas.naoEsperados(), 0);

    // nothing is typed while the order is only shown
    aba.DefinirEditavel(false);
    QTest::keyClick(aba.DBGridPvPlpg, Qt::Key_Insert);
    // Insert is ignored once the tab is read-only: the two instalments are still there and no
    // third was added.
    EXPECT_EQ(aba.Parcelas().size(), 2u);
}

// The price-origin button's checks in their order, and the quantity-discount tiers' text.
TEST_F(ItemPedidoTest, OrigemDoPrecoEFaixasDeDesconto)
{
    // The price row is filled in by hand, without a database; just its message matters when the
    // checks pass.
    TProdutoPedido p;
    p.encontrado = true;
    p.produto = 7100;
    p.embalagem = 71001;
    p.mensagem = QStringLiteral("PRECO DO LIVRO");
    // Each of the first five cases leaves one value at 0 and so gets its own message. The last has
    // them all and returns the price row's text. The numbers 1 and 2 merely mean "chosen".
    const struct {
        int rca, cliente, plano, produto, embalagem;
        const char *esperado;
    } casos[] = {{0, 1, 1, 7100, 71001, "Selecione o RCA."},           {2, 0, 1, 7100, 71001, "Selecione o Cliente."},
                 {2, 1, 0, 7100, 71001, "Selecione o plano de pagamento."}, {2, 1, 1, 0, 71001, "Selecione o Produto."},
                 {2, 1, 1, 7100, 0, "Selecione a Embalagem."},      {2, 1, 1, 7100, 71001, "PRECO DO LIVRO"}};
    for (const auto &c : casos) {
        TContextoItemPedido ctx;
        ctx.rca = c.rca;
        ctx.cliente = c.cliente;
        ctx.plano = c.plano;
        TProdutoPedido q = p;
        q.produto = c.produto;
        // A product code of 0 goes with a row that was not found, as after a search without a
        // result, so the two fields are kept in agreement.
        q.encontrado = c.produto > 0;
        q.embalagem = c.embalagem;
        QString texto;
        try {
            // The answer comes by two ways, as a returned text or as an exception's message. Both
            // are put into texto, so a single comparison serves the table.
            texto = TextoOrigemPreco(ctx, q);
        } catch (const ErroItemPedido &e) {
            texto = e.mensagem();
        }
        EXPECT_EQ(texto, QString::fromUtf8(c.esperado));
    }
    // Without tiers there is a sentence instead of an empty text. With tiers each one starts a new
    // line; quantities appear without needless decimals, "99,5" and "10", while percentages have
    // two, "2,00%".
    EXPECT_EQ(TextoFaixasDescontoQtde({}), QStringLiteral("Nenhum desconto por quantidade encontrado para esse produto."));
    std::vector<FaixaDescontoQtde> faixas{{1, Decimal(1), Decimal(9), Decimal(2), Decimal()},
                                          {2, Decimal(10), Decimal::deTexto(u"99.5"), Decimal::deTexto(u"5.5"), Decimal()}};
    EXPECT_EQ(TextoFaixasDescontoQtde(faixas), QStringLiteral("\r\n de 1 à 9 quantidades => 2,00% de desconto "
                                                              "\r\n de 10 à 99,5 quantidades => 5,50% de desconto "));
}

// Save: freight 10 and insurance 5, 10 ordered at 10,00 with 8 in stock
TEST_F(ItemPedidoTest, GravacaoAtendeDoEstoqueReservaETotaliza)
{
    const int pedido = pedidoNovo();
    ExecutarComando(QStringLiteral("update pv set pvvlfrete = 10, pvvlseguro = 5 where pvcod = :0"), pedido);
    // The line is typed with 10 units, and the served quantities also start at 10. The save has to
    // bring them down to the 8 in stock, which shows that it does not trust what the line held
    // before.
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviqtdeatecar, "
                                   "pviuvemult, pvivltab, pvivlven) values (:0, 7000, 7100, 71001, 1, 10, 10, 10, 1, 10, 10)"),
                    pedido);
    ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), pedido);
    TCabecalhoPedido c = cabecalho(pedido);
    c.frete = Decimal(10);
    c.seguro = Decimal(5);

    // a failure inside the save (here serving the lines) undoes everything
    ExecutarTodos({QStringLiteral("create function pg_temp.falhar_atendimento() returns trigger language plpgsql as "
                                  "$$ begin raise exception 'atendimento falhou'; end $$"),
                   QStringLiteral("create trigger falhar_atendimento before update of pviqtdeate on pvi for each row execute function pg_temp.falhar_atendimento()")});
    EXPECT_ANY_THROW(GravarPedido(c, c, QStringLiteral("AA"), {}, 7009, [](const QString &) { return false; }));
    ExecutarComando(QStringLiteral("drop trigger falhar_atendimento on pvi"));
    // The situation and the served quantity are as they were before the call: what the save had
    // done up to the failure went back with its transaction.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsit from pv where pvcod = :0"), pedido)), QStringLiteral("DIGITANDO"));
    EXPECT_EQ(Contar(QStringLiteral("select pviqtdeate from pvi where pvipvcod = :0"), pedido), 10);

    // over the customer's credit under a term plan: refused before anything is written
    ExecutarTodos({QStringLiteral("update plpg set plpgpzmedio = 30 where plpgcod = 7021"), QStringLiteral("update cli set clilim = 50 where cliparcod = 7001")});
    TCabecalhoPedido prazo = c;
    // The plan is changed in a copy of the header, not in the row. With an average term of 30 days
    // the order's 110 counts against the credit of 50 and is refused, and the row still holds plan
    // 7020 afterwards.
    prazo.plano = 7021;
    try {
        GravarPedido(prazo, c, QStringLiteral("AA"), {}, 7009, [](const QString &) { return false; });
        ADD_FAILURE() << "credit exceeded accepted";
    } catch (const ErroGravacaoPedido &e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Valor ultrapassa o limite de crédito disponível"))) << e.mensagem().toStdString();
    }
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select pvplpgcod from pv where pvcod = :0"), pedido)), 7020);

    const ResultadoGravacaoPedido r = GravarPedido(c, c, QStringLiteral("AA"), {}, 7009, [](const QString &) { return false; });
    EXPECT_FALSE(r.bloqueado);
    auto q = AbrirConsulta(QStringLiteral("select pvvltotal, pvvltotalate, pvvltotalatecar, pvsit from pv where pvcod = :0"), pedido);
    // The total ordered is 10 x 10 plus freight, 110. The first served total has 8 x 10 plus
    // freight, 90. The other served total also includes the insurance of 5, which makes 95.
    EXPECT_EQ(q->decimal(QStringLiteral("pvvltotal")), Decimal(110));
    EXPECT_EQ(q->decimal(QStringLiteral("pvvltotalate")), Decimal(90));
    EXPECT_EQ(q->decimal(QStringLiteral("pvvltotalatecar")), Decimal(95));
    EXPECT_EQ(q->texto(QStringLiteral("pvsit")), QStringLiteral("APROVADO"));
    // The mark of the user who is changing the order is cleared by the save, so it does not stay
    // taken after being saved.
    EXPECT_EQ(Contar(QStringLiteral("select coalesce(pvusuparcodalterando, 0) from pv where pvcod = :0"), pedido), 0);
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select estqtderes from est where estempparcod = 7000 and estprocod = 7100"))), Decimal(8));

    // another order for the same product finds nothing left; with the lock it is served 0
    ExecutarComando(QStringLiteral("update conf set conftravaprodutosemestoque = 'S' where confempparcod = 7000"));
    // The 8 units are now reserved for the first order. The second asks for 3 and saves without an
    // error, but is served 0, and the reservation stays at 8.
    const int outro = pedidoNovo();
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviqtdeatecar, "
                                   "pviuvemult, pvivltab, pvivlven) values (:0, 7000, 7100, 71001, 1, 3, 3, 3, 1, 10, 10)"),
                    outro);
    GravarPedido(cabecalho(outro), cabecalho(outro), QStringLiteral("AA"), {}, 7009, [](const QString &) { return false; });
    EXPECT_EQ(Contar(QStringLiteral("select pviqtdeate from pvi where pvipvcod = :0"), outro), 0);
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select estqtderes from est where estempparcod = 7000 and estprocod = 7100"))), Decimal(8));
}

// A second workstation holds the serving lock while it serves the last units: the save waits
// and then finds nothing left.
TEST_F(ItemPedidoTest, CorridaPelasUltimasUnidades)
{
    ExecutarComando(QStringLiteral("update conf set conftravaprodutosemestoque = 'S' where confempparcod = 7000"));
    const int primeiro = pedidoNovo();
    const int segundo = pedidoNovo();
    // both typed for the last 8 units; the first is being saved by the other workstation
    for (int p : {primeiro, segundo})
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviqtdeatecar, "
                                       "pviuvemult, pvivltab, pvivlven) values (:0, 7000, 7100, 71001, 1, 8, :1, :2, 1, 10, 10)"),
                        {p, p == segundo ? 8 : 0, p == segundo ? 8 : 0});
    // Shared between the two threads, hence atomic. The other workstation needs the process number
    // of the main connection to recognise when that connection is the one waiting for the lock.
    std::atomic<int> pidPrincipal{0};
    std::atomic<bool> segurando{false};
    std::thread outra([&] {
        // The second workstation needs a connection and a transaction of its own: a lock does not
        // stop the session that already holds it, so on the main connection the save would not
        // wait.
        auto b = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
        b->iniciarTransacao();
        TConsulta trava(QStringLiteral("select f_travar_atendimento(7000)"), b.get());
        trava.abrir();
        TConsulta atende(QStringLiteral("update pvi set pviqtdeate = 8, pviqtdeatecar = 8 where pvipvcod = :0"), b.get());
        atende.definirParametro(0, primeiro);
        atende.executar();
        // Set after the lock is held and the first order is served but not committed. The main
        // thread starts its save from this point, so the two meet in the intended order on each
        // run.
        segurando = true;
        // The commit is held back until the save is seen waiting. Committing earlier could let the
        // save start after the lock was free, and the wait would not be tested.
        BancoTeste::aguardarBloqueio(pidPrincipal);
        b->confirmarTransacao();
    });
    while (!segurando) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    pidPrincipal = Contar(QStringLiteral("select pg_backend_pid()"));
    const QString erro = erroAoGravar(segundo);
    // The thread is joined before the results are checked, so its commit is complete and its
    // object can be destroyed.
    outra.join();
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select pviqtdeate from pvi where pvipvcod = :0"), segundo), 0);
    // Between them the orders were served 8 units, the whole stock: the second did not count on
    // units that the first had taken while it waited.
    EXPECT_EQ(Contar(QStringLiteral("select sum(pviqtdeate) from pvi where pviprocod = 7100 and pvipvempparcod = 7000")), 8);
}

// A second workstation is in its last serving of an order (f_confirmar_atendimento_pedido,
// its products' serving locks held to its commit) when this save ends. The save waits for it
// only where its serving depends on what the other takes: the same product with little stock.
// With stock to spare, with the stock already below zero (nothing to share out) or on another
// product, it does not wait.
TEST_F(ItemPedidoTest, UltimoAtendimentoSoEsperaPeloMesmoProdutoDePoucoEstoque)
{
    // The first order asks for 8 and the second for 3. With 10 in stock the first leaves 2 for the
    // second, which has to wait to know that. With plenty both are served in full, below zero both
    // get 0, and with different products each has its own 10; in these cases there is no need to
    // wait.
    const struct {
        const char *caso;
        int estoque;
        int produtoSegundo, embalagemSegundo;
        bool espera;
        int atendidoPrimeiro, atendidoSegundo;
    } casos[] = {
        {"estoque de sobra", 10000000, 7100, 71001, false, 8, 3},
        {"pouco estoque", 10, 7100, 71001, true, 8, 2},
        {"estoque abaixo de zero", -50, 7100, 71001, false, 0, 0},
        {"pouco estoque, outro produto", 10, 7101, 71011, false, 8, 3},
    };
    for (const auto &c : casos) {
        // Clears what the orders of the previous turn were served, sets the new stock for both
        // products and then recomputes the reservation, in this order, so that each case starts
        // with its whole stock free.
        ExecutarComando(QStringLiteral("update pvi set pviqtdeate = 0, pviqtdeatecar = 0 where pvipvempparcod = 7000"));
        ExecutarComando(QStringLiteral("update est set estqtde = :0 where estempparcod = 7000 and estprocod in (7100, 7101)"), c.estoque);
        ExecutarComando(QStringLiteral("update conf set conftravaprodutosemestoque = 'S' where confempparcod = 7000"));
        ExecutarComando(QStringLiteral("select f_tratar_reserva(7000)"));
        const int primeiro = pedidoNovo();
        const int segundo = pedidoNovo();
        const QString linha = QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, "
                                             "pviqtdeatecar, pviuvemult, pvivltab, pvivlven) values (:0, 7000, :1, :2, 1, :3, :3, :3, 1, 10, 10)");
        ExecutarComando(linha, {primeiro, 7100, 71001, 8});
        std::atomic<int> pidPrincipal{0};
        std::atomic<bool> segurando{false}, gravou{false}, soltou{false};
        std::thread outra([&] {
            auto b = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
            b->iniciarTransacao();
            TConsulta lugar(QStringLiteral("select f_confirmar_atendimento_pedido(7000, :0, 7001, false, true, true)"), b.get());
            lugar.definirParametro(0, primeiro);
            lugar.abrir();
            segurando = true;
            if (c.espera) BancoTeste::aguardarBloqueio(pidPrincipal);
            else
                for (int i = 0; i < 2000 && !gravou; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // Set before the commit, because the commit is what releases a waiting save. A save
            // that waited therefore cannot return while soltou is still false.
            soltou = true;
            b->confirmarTransacao();
        });
        while (!segurando) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // the second order typed while the first is being served
        ExecutarComando(linha, {segundo, c.produtoSegundo, c.embalagemSegundo, 3});
        pidPrincipal = Contar(QStringLiteral("select pg_backend_pid()"));
        const QString erro = erroAoGravar(segundo);
        // Read right after the save and before gravou is set, since gravou lets the other thread
        // go on and set soltou. In the opposite order a save that did not wait could look like one
        // that did.
        const bool antesDoOutro = !soltou;
        gravou = true;
        outra.join();
        EXPECT_TRUE(erro.isEmpty()) << c.caso << ": " << erro.toStdString();
        EXPECT_EQ(antesDoOutro, !c.espera) << c.caso;
        EXPECT_EQ(Contar(QStringLiteral("select pviqtdeate from pvi where pvipvcod = :0"), primeiro), c.atendidoPrimeiro) << c.caso;
        EXPECT_EQ(Contar(QStringLiteral("select pviqtdeate from pvi where pvipvcod = :0"), segundo), c.atendidoSegundo) << c.caso;
        // Puts both orders into status 'EX' so that they do not compete for the stock of the next
        // case.
        ExecutarComando(QStringLiteral("update pv set pvsta = 'EX' where pvcod in (:0, :1)"), {primeiro, segundo});
    }
}

// A workstation invoicing the product holds its stock row until its commit: the save serves
// from what the committed saves leave without waiting for it, and the invoice's commit then
// takes nothing the save was given.
TEST_F(ItemPedidoTest, GravacaoNaoEsperaPelaLinhaDeEstoqueDeUmaNota)
{
    // The line is typed within the stock, 3 of 8, so the quantity served does not depend on the
    // invoice and the waiting is all that is being tested.
    const int pedido = pedidoNovo();
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviqtdeatecar, "
                                   "pviuvemult, pvivltab, pvivlven) values (:0, 7000, 7100, 71001, 1, 3, 3, 3, 1, 10, 10)"),
                    pedido);
    std::atomic<bool> segurando{false}, gravou{false}, soltou{false};
    std::thread nota([&] {
        auto b = BancoTeste::novaConexao(QStringLiteral("estacao_nota"));
        b->iniciarTransacao();
        // "for update" locks the stock row until this transaction ends. A save that tried to lock
        // or change the same row directly would stop here.
        TConsulta trava(QStringLiteral("select 1 from est where estempparcod = 7000 and estprocod = 7100 for update"), b.get());
        trava.abrir();
        segurando = true;
        // held until the save is done (or long enough to show it waited)
        for (int i = 0; i < 2000 && !gravou; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        soltou = true;
        b->confirmarTransacao();
    });
    while (!segurando) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const QString erro = erroAoGravar(pedido);
    // Taken before gravou releases the other thread. If it is true, the save ended while the stock
    // row was still locked, so it cannot have waited for that row.
    const bool antesDaNota = !soltou;
    gravou = true;
    nota.join();
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_TRUE(antesDaNota) << "the save waited for the invoice's stock row";
    EXPECT_EQ(Contar(QStringLiteral("select pviqtdeate from pvi where pvipvcod = :0"), pedido), 3);
}

// Two orders spend one representative's flexible balance: the second is refused.
TEST_F(ItemPedidoTest, SaldoFlexivelDoRCA)
{
    // The limit is 15. Each order sells 2 units at 8.50 against a table price of 12.50 and so
    // gives away 2 x 4.00 = 8.00: one order fits, two would need 16.00.
    ExecutarTodos({QStringLiteral("update rca set rcausadebcred = 'S', rcadclimite = 15 where rcaparcod = 7002"),
                   QStringLiteral("update cli set clicalcdebcred = 'S' where cliparcod = 7001")});
    const int primeiro = pedidoNovo();
    const int segundo = pedidoNovo();
    const QString item = QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviqtdeatecar, "
                                        "pviuvemult, pvivltab, pvivlven) values (:0, 7000, 7100, 71001, 1, 2, 2, 2, 1, 12.50, 8.50)");
    ExecutarComando(item, primeiro);
    EXPECT_NO_THROW(GravarPedido(cabecalho(primeiro), cabecalho(primeiro), QStringLiteral("AA"), {}, 7009, [](const QString &) { return false; }));
    // The second line is inserted after the first order was saved, so the balance the second save
    // finds has already been reduced by 8.00.
    ExecutarComando(item, segundo);
    try {
        GravarPedido(cabecalho(segundo), cabecalho(segundo), QStringLiteral("AA"), {}, 7009, [](const QString &) { return false; });
        ADD_FAILURE() << "balance overspent";
    } catch (const ErroGravacaoPedido &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Saldo flexível RCA insuficiente!"));
    }
    // The refused order stays in the situation it had while being typed and can still be
    // corrected.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsit from pv where pvcod = :0"), segundo)), QStringLiteral("DIGITANDO"));
}

// A save that fails inside its transaction, after the order's lines were served and its
// reservation recomputed (the representative's balance is checked last), leaves the order's
// reservation as it was before the save, and so does the company's recompute after it: the
// reservation changes are the save's own and go back with it. A table of the line before the
// save: as served by an earlier save, or typed up to more than was served (the save would
// serve and reserve the difference).
TEST_F(ItemPedidoTest, GravacaoRecusadaDeixaAReservaComoEstava)
{
    const struct {
        const char *caso;
        int pedida;         // pviqtde
        int servidoAntes;   // pviqtdeate of the line before the save
    } casos[] = {
        {"linha como atendida antes", 3, 3},
        {"linha aumentada depois de atendida", 5, 3},
    };
    // With a limit of 5 both cases are refused: 4.00 below the table price on 3 units is 12.00,
    // and more on 5.
    ExecutarTodos({QStringLiteral("update rca set rcausadebcred = 'S', rcadclimite = 5 where rcaparcod = 7002"),
                   QStringLiteral("update cli set clicalcdebcred = 'S' where cliparcod = 7001")});
    for (const auto &c : casos) {
        const int pedido = pedidoNovo();
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviqtdeatecar, "
                                       "pviuvemult, pvivltab, pvivlven) values (:0, 7000, 7100, 71001, 1, :1, :2, :3, 1, 12.50, 8.50)"),
                        {pedido, c.pedida, c.servidoAntes, c.servidoAntes});
        // Brings the reservation into line with the order just typed before it is measured, so
        // that antes already contains its 3 served units and a later difference can only come from
        // the save.
        ExecutarComando(QStringLiteral("select f_tratar_reserva(7000)"));
        const Decimal antes = ValorDecimal(SelecionarValor(QStringLiteral("select estqtderes from est where estempparcod = 7000 and estprocod = 7100")));
        QString erro;
        // Stays empty if the save goes through, which the comparison below then reports. Just the
        // save's own refusal is caught, so another kind of failure is not mistaken for it.
        try {
            GravarPedido(cabecalho(pedido), cabecalho(pedido), QStringLiteral("AA"), {}, 7009, [](const QString &) { return false; });
        } catch (const ErroGravacaoPedido &e) {
            erro = e.mensagem();
        }
        EXPECT_EQ(erro, QStringLiteral("Saldo flexível RCA insuficiente!")) << c.caso;
        EXPECT_EQ(Contar(QStringLiteral("select pviqtdeate from pvi where pvipvcod = :0"), pedido), c.servidoAntes) << c.caso;
        EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select estqtderes from est where estempparcod = 7000 and estprocod = 7100"))), antes)
            << c.caso;
        // The recompute starts from the lines again. It would bring out a served quantity left
        // changed by the failed save, even if the reservation itself had looked right.
        ExecutarComando(QStringLiteral("select f_tratar_reserva(7000)"));
        EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select estqtderes from est where estempparcod = 7000 and estprocod = 7100"))), antes)
            << c.caso << " (depois do recalculo da empresa)";
        ExecutarComando(QStringLiteral("update pv set pvsta = 'EX' where pvcod = :0"), pedido);
    }
}

// Checks which orders the search returns under its filters of text, customer, status, operation
// and period. One order comes by telephone sales and the other is changed to the counter channel,
// so the expected list has one code or none.
TEST_F(ItemPedidoTest, BuscaDePedidos)
{
    const int tl = pedidoNovo();
    const int balcao = pedidoNovo();
    ExecutarComando(QStringLiteral("update pv set pvcanal = 'BL' where pvcod = :0"), balcao);
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    // Runs the query the search builds, with its values passed apart from the SQL text. Orders of
    // other companies are left out here, so that rows already in the database do not disturb the
    // comparison.
    auto codigos = [](const FiltroBuscaPedido &f, const QString &coluna, const QString &texto) {
        const TFiltroSQL c = ConsultaBuscaPedido(f, coluna, texto);
        QList<int> r;
        auto q = AbrirConsulta(c.sql, c.valores);
        for (q->primeiro(); !q->eof(); q->proximo())
            if (q->inteiro(QStringLiteral("pvempparcod")) == 7000) r << q->inteiro(QStringLiteral("pvcod"));
        return r;
    };
    FiltroBuscaPedido f = FiltroBuscaPedidoPadrao(hoje);
    EXPECT_EQ(codigos(f, QStringLiteral("pvcod"), QString()), QList<int>{tl});           // the counter order never shows
    // The words are looked for separately and regardless of case: "clien 7001" finds "CLIENTE
    // 7001". In the next line quotes and percent signs are ordinary characters of the text, so no
    // customer matches.
    EXPECT_EQ(codigos(f, QStringLiteral("cliente"), QStringLiteral("clien 7001")), QList<int>{tl});
    EXPECT_TRUE(codigos(f, QStringLiteral("cliente"), QStringLiteral("%' or 1=1 --")).isEmpty());
    f.cliente = 7001;
    EXPECT_EQ(codigos(f, QStringLiteral("pvcod"), QString::number(tl)), QList<int>{tl});
    FiltroBuscaPedido nenhum = f;
    // With no status ticked the search returns nothing, rather than dropping the condition and
    // returning everything. The same holds below when no operation is ticked.
    nenhum.orcamento = nenhum.bloqueado = nenhum.aprovado = nenhum.separando = nenhum.montado = nenhum.faturado = false;
    EXPECT_TRUE(codigos(nenhum, QStringLiteral("pvcod"), QString()).isEmpty());
    FiltroBuscaPedido semOperacao = f;
    semOperacao.operacaoG = semOperacao.operacaoGC = semOperacao.operacaoC = false;
    EXPECT_TRUE(codigos(semOperacao, QStringLiteral("pvcod"), QString()).isEmpty());
    // The period ends ten days ago and the orders were made today, so the filter that found tl a
    // moment ago now finds nothing.
    f.inicio = hoje.addDays(-30);
    f.fim = hoje.addDays(-10);
    EXPECT_TRUE(codigos(f, QStringLiteral("pvcod"), QString()).isEmpty());
    // A column name goes into the SQL text and cannot be passed as a value, so a name that is not
    // one of the known columns is refused with an exception before a query exists.
    EXPECT_THROW(ConsultaBuscaPedido(f, QStringLiteral("pvcod; drop table pv"), QString()), Excecao);
    EXPECT_EQ(TextoStatusBuscaPedido(QStringLiteral("AP")), QStringLiteral("PENDENTE"));
}

// An operation that issues NF-e asks more of the customer: a delivery address, a district and a
// CNPJ/CPF in good form. The header is changed in memory alone; the customer is changed in the
// database between the calls.
TEST_F(ItemPedidoTest, OperacaoComNFeExigeEntregaDoCliente)
{
    const int pedido = pedidoNovo();
    ExecutarTodos({QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod, opnfesp) values "
                                  "(7031, 'VENDA NFE', 'GC', 'A', 'S', 'VE', 'NF') on conflict do nothing"),
                   QStringLiteral("update conf set conf_usa_nfe = 'S' where confempparcod = 7000")});
    TCabecalhoPedido c = cabecalho(pedido);
    // Two operations under the same company setting: 7030 does not issue NF-e and 7031, with
    // status 'GC', does, so it is the operation that makes the difference here.
    EXPECT_FALSE(OperacaoEmiteNFe(7030));   // status 'G'
    EXPECT_TRUE(OperacaoEmiteNFe(7031));
    c.operacao = 7031;
    const struct {
        const char *ajuste;
        const char *mensagem;
    } casos[] = {
        {"update cli set cliruaent = null, clibaient = 'CENTRO' where cliparcod = 7001", "Cliente não possui Endereço de Entrega."},
        {"update cli set cliruaent = 'RUA A', clibaient = '' where cliparcod = 7001", "Cliente não possui Bairro de Entrega."},
        {"update cli set clibaient = 'CENTRO' where cliparcod = 7001; update par set parcnpjcpf = '*' where parcod = 7001",
         "Cliente não possui um CNPJ/CPF válido para NF-e."},
    };
    // The cases build on each other: each repairs what the one before was refused for, so the next
    // check is reached. The third needs two commands, which are run one at a time after splitting
    // at the semicolon; a semicolon inside a literal would break this.
    for (const auto &k : casos) {
        for (const QString &sql : QString::fromLatin1(k.ajuste).split(QLatin1Char(';'))) ExecutarComando(sql);
        try {
            // The same header is used in each turn without being read again. The refusals change
            // with the customer's row, so the validation looks the customer up at each call.
            ValidarCabecalhoPedido(c, QStringLiteral("AA"));
            ADD_FAILURE() << k.mensagem;
        } catch (const ErroCabecalhoPedido &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(k.mensagem));
        }
    }
    ExecutarComando(QStringLiteral("update par set parcnpjcpf = '12345678901' where parcod = 7001"));
    EXPECT_NO_THROW(ValidarCabecalhoPedido(c, QStringLiteral("AA")));
}

// The item panel offscreen: the product typed fills the prices, the applied discount moves the
// sale value, Enter writes the line.
TEST_F(ItemPedidoTest, PainelDoItem)
{
    RespondedorDialogos::instancia().limpar();
    const int pedido = pedidoNovo();
    int gravacoes = 0;
    // Counts the writes: the second function is the panel's notice to its window that a line was
    // stored. The context is built from the order each time the panel asks, so it follows the
    // changes made to the order during the test.
    TPainelItemPedido painel([&] { return ContextoItemPedido(pedido, 7000); }, [&] { ++gravacoes; });
    AtivarJanela(&painel);
    // The button goes round the kinds of search. One click shows "Ref." and two more come back to
    // "Pro.", the search by product code that the rest of the test needs.
    painel.bbsetaClick();
    EXPECT_EQ(painel.bbPro->text(), QStringLiteral("Ref."));
    painel.bbsetaClick();
    painel.bbsetaClick();
    EXPECT_EQ(painel.bbPro->text(), QStringLiteral("Pro."));
    painel.EditProCod->setText(QStringLiteral("7100"));
    ASSERT_TRUE(painel.EditProCodExit());
    EXPECT_EQ(painel.EditVlProduto->text(), QStringLiteral("12,50"));
    EXPECT_EQ(painel.EditVlVenda->text(), QStringLiteral("12,50"));
    // The panel proposes a quantity of 1, so an item can be written without touching that edit.
    EXPECT_EQ(painel.EditQtde->text(), QStringLiteral("1"));
    painel.EditPercDescAplicado->setFocus();
    painel.EditPercDescAplicado->selectAll();
    // Real key strokes are sent so that the edit's own handlers run; with the text selected, "10"
    // replaces what was there. The sale value follows while typing, before Enter writes anything.
    QTest::keyClicks(painel.EditPercDescAplicado, QStringLiteral("10"));
    EXPECT_EQ(painel.EditVlVenda->text(), QStringLiteral("11,25"));
    QTest::keyClick(painel.EditPercDescAplicado, Qt::Key_Return);
    EXPECT_EQ(gravacoes, 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0 and pviseq = 1 and pvivltab = 12.50 and pvivlven = 11.25"), pedido), 1);
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvvltotal from pv where pvcod = :0"), pedido)), D("11.25"));
    EXPECT_TRUE(painel.EditProCod->text().isEmpty());

    // the product typed again is already a line: Alterar brings the line into the panel and
    // Enter rewrites it
    auto &respostas = RespondedorDialogos::instancia();
    // Queued before the product is typed, since the question about the existing line opens while
    // EditProCodExit is running.
    respostas.responder(QStringLiteral("Alterar"));
    painel.Edit1->setFocus();
    painel.EditProCod->setText(QStringLiteral("7100"));
    ASSERT_TRUE(painel.EditProCodExit());
    EXPECT_TRUE(respostas.ultimoTexto().endsWith(QStringLiteral("Registro já existente. O que deseja fazer?")));
    EXPECT_EQ(painel.EditVlVenda->text(), QStringLiteral("11,25"));
    EXPECT_EQ(painel.EditPercDescAplicado->text(), QStringLiteral("10,00"));
    EXPECT_EQ(painel.EditQtde->text(), QStringLiteral("1"));
    EXPECT_EQ(painel.SequenciaEscolhida(), 1);
    painel.EditQtde->setText(QStringLiteral("2"));
    painel.EditPercDescAplicado->setFocus();
    QTest::keyClick(painel.EditPercDescAplicado, Qt::Key_Return);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), pedido), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0 and pviqtde = 2 and pvivlven = 11.25"), pedido), 1);

    // with repetitions allowed the product typed again is a new line; the line chosen from the
    // grid is that line, and Excluir removes it
    ExecutarComando(QStringLiteral("update conf set confpvpermiteuverepetida = 'S' where confempparcod = 7000"));
    painel.Edit1->setFocus();
    painel.EditProCod->setText(QStringLiteral("7100"));
    ASSERT_TRUE(painel.EditProCodExit());
    // 0 means that no existing line was chosen, so Enter adds one. With repetitions allowed no
    // question is asked either, and no answer was queued for one.
    EXPECT_EQ(painel.SequenciaEscolhida(), 0);
    painel.EditPercDescAplicado->setFocus();
    QTest::keyClick(painel.EditPercDescAplicado, Qt::Key_Return);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), pedido), 2);
    // Two dialogs follow each other, the choice of what to do and its confirmation, so the answers
    // are queued in that order.
    respostas.responder(QStringLiteral("Excluir"));
    respostas.responder(QStringLiteral("Sim"));
    EXPECT_FALSE(painel.EscolherLinhaGrade(2));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), pedido), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0 and pviseq = 1 and pviqtde = 2"), pedido), 1);
    EXPECT_TRUE(painel.EditProCod->text().isEmpty());
    EXPECT_EQ(respostas.naoEsperados(), 0);
}


// Packagings for the product search: 7100 gets a second packaging "FD" (several sellable
// packagings) and one not for sale; 7102 is blocked for sale in the company, 7103 out of line,
// 7104 has no stock; a campaign in force includes 7100.
void PrepararBuscaProduto()
{
    // Packaging 71002 holds 6 units, which gives the search a price of 6 x 12.50 and a stock
    // counted in whole packagings. Each of the products 7102 to 7104 has one packaging on sale, so
    // what keeps it out of the normal list is its stock row alone.
    ExecutarTodos({
        QStringLiteral("insert into uve (uvecod, uveprocod, uvemult, uvedispven, uvedes, uveun, uvecodbar) values "
                       "(71002, 7100, 6, 'S', 'FARDO', 'FD', '7890000071002'), (71003, 7100, 12, 'N', 'PALETE', 'PL', null) on conflict do nothing"),
        QStringLiteral("insert into pro (procod, prodes, proncm) values (7102, 'PRODUTO BLOQUEADO', '34022000'), "
                       "(7103, 'PRODUTO FORA DE LINHA', '34022000'), (7104, 'PRODUTO SEM ESTOQUE', '34022000') on conflict do nothing"),
        QStringLiteral("insert into uve (uvecod, uveprocod, uvemult, uvedispven, uvedes, uveun) values (71021, 7102, 1, 'S', 'UN', 'UN'), "
                       "(71031, 7103, 1, 'S', 'UN', 'UN'), (71041, 7104, 1, 'S', 'UN', 'UN') on conflict do nothing"),
        QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estdispven, estforalinha) values (7000, 7102, 5, 'N', 'N'), "
                       "(7000, 7103, 5, 'S', 'S'), (7000, 7104, 0, 'S', 'N') on conflict do nothing"),
        QStringLiteral("insert into brinde (brindecod, brindedes, brindedtini, brindedtfim) values (7100, 'CAMPANHA', current_date - 1, current_date + 1) "
                       "on conflict do nothing"),
        QStringLiteral("insert into brindei (brindeibrindecod, brindeiprocod, brindeiqtde) values (7100, 7100, 1) on conflict do nothing"),
    });
}

// Returns product and packaging in the order in which the query gives them, so comparing with a
// list checks the sorting as well as the content.
QList<QPair<int, int>> Embalagens(const TFiltroSQL &c)
{
    QList<QPair<int, int>> r;
    auto q = AbrirConsulta(c.sql, c.valores);
    for (q->primeiro(); !q->eof(); q->proximo()) r << qMakePair(q->inteiro(QStringLiteral("procod")), q->inteiro(QStringLiteral("uvecod")));
    return r;
}

TEST_F(ItemPedidoTest, BuscaDeProdutosDoPedido)
{
    PrepararBuscaProduto();
    const TContextoItemPedido ctx = ContextoItemPedido(pedidoNovo(), 7000);
    using L = QList<QPair<int, int>>;
    // campo and valor are the filter with which the search is opened; coluna and texto are what
    // the user then types in the grid. When both are given the typed column takes over: with
    // procod 7100 and uveun "FD" just packaging 71002 remains. In the price column, "12" finds
    // 12.50 and not 75.00.
    struct Caso {
        const char *nome;
        QString campo, valor, coluna, texto;
        bool semEstoque, promocao;
        L esperado;
    } casos[] = {
        // by description, then multiplier; blocked, out-of-line and not-for-sale never listed
        {"aberta", {}, {}, {}, {}, false, false, L{{7100, 71001}, {7100, 71002}, {7101, 71011}}},
        {"sem estoque", {}, {}, {}, {}, true, false, L{{7104, 71041}}},
        {"promocao", {}, {}, {}, {}, false, true, L{}},
        {"descricao", {}, {}, {}, QStringLiteral("SEM PR"), false, false, L{{7101, 71011}}},
        {"filtro codigo de barras", QStringLiteral("uvecodbar"), QStringLiteral("7890000071002"), {}, {}, false, false, L{{7100, 71002}}},
        {"filtro codigo", QStringLiteral("procod"), QStringLiteral("7100"), {}, {}, false, false, L{{7100, 71001}, {7100, 71002}}},
        {"coluna troca o filtro", QStringLiteral("procod"), QStringLiteral("7100"), QStringLiteral("uveun"), QStringLiteral("FD"), false, false,
         L{{7100, 71002}}},
        {"coluna de preco", {}, {}, QStringLiteral("vlven"), QStringLiteral("12"), false, false, L{{7100, 71001}}},
        {"texto com curinga e aspas", {}, {}, {}, QStringLiteral("50%' or 1=1 --"), false, false, L{}},
    };
    // A fresh filter is built for each case, so that no tick or value of the case before stays in
    // it. The context is the same for them all.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        FiltroBuscaProdutoPedido f;
        f.pedido = ctx;
        f.campoFiltro = c.campo;
        f.valorFiltro = c.valor;
        f.semEstoque = c.semEstoque;
        f.promocao = c.promocao;
        EXPECT_EQ(Embalagens(ConsultaBuscaProdutoPedido(f, c.coluna, c.texto)), c.esperado);
    }

    // the row's price, stock in packagings, campaign and colour
    FiltroBuscaProdutoPedido f;
    f.pedido = ctx;
    auto q = AbrirConsulta(ConsultaBuscaProdutoPedido(f, {}, {}).sql, ConsultaBuscaProdutoPedido(f, {}, {}).valores);
    // An ASSERT, because the checks below step through the rows by position: 71001, 71002 and then
    // 71011.
    ASSERT_EQ(q->quantidadeLinhas(), 3);
    EXPECT_EQ(q->decimal(QStringLiteral("vlven")), D("12.50"));
    EXPECT_EQ(q->decimal(QStringLiteral("estdisp")), Decimal(8));
    EXPECT_EQ(q->inteiro(QStringLiteral("campanha")), 7100);
    // The product has no promotion but is in a campaign, and the campaign decides the row's
    // highlight.
    EXPECT_EQ(DestaqueLinhaBuscaProduto(q->decimal(QStringLiteral("estdisp")), q->inteiro(QStringLiteral("promocao")), q->inteiro(QStringLiteral("campanha")),
                                        q->decimal(QStringLiteral("percdesc"))),
              DestaqueBuscaProduto::Campanha);
    q->proximo();
    // Stock is counted in whole packagings: 8 / 6 gives 1, and the remaining 2 units are not
    // shown. The price is the unit's multiplied by 6, which is 75.00.
    EXPECT_EQ(q->decimal(QStringLiteral("estdisp")), Decimal(1));   // 8 units in packagings of 6
    EXPECT_EQ(q->decimal(QStringLiteral("vlven")), D("75.00"));
    q->proximo();
    EXPECT_TRUE(q->texto(QStringLiteral("vlven")).isEmpty());   // listed without a price

    // the representative's own list of products limits the search
    ExecutarComando(QStringLiteral("insert into rcapro (rcaprorcaparcod, rcaproprocod) values (7002, 7101) on conflict do nothing"));
    EXPECT_EQ(Embalagens(ConsultaBuscaProdutoPedido(f, {}, {})), (L{{7101, 71011}}));

    // the description column waits for three characters; a column outside the list is refused
    EXPECT_FALSE(BuscaProdutoPedidoLiberada(QStringLiteral("prodes"), QStringLiteral("PR")));
    EXPECT_TRUE(BuscaProdutoPedidoLiberada(QStringLiteral("prodes"), QStringLiteral("PRO")));
    EXPECT_TRUE(BuscaProdutoPedidoLiberada(QStringLiteral("procod"), QStringLiteral("7")));
    EXPECT_THROW(ConsultaBuscaProdutoPedido(f, QStringLiteral("procod; drop table pro"), {}), Excecao);
}

// The item panel opens the search for a code with several packagings (filtered) and for a code
// not found (the whole list); the chosen packaging fills the panel; a reopened open search shows
// the last result.
TEST_F(ItemPedidoTest, PainelAbreABuscaDeProdutos)
{
    RespondedorDialogos::instancia().limpar();
    PrepararBuscaProduto();
    const int pedido = pedidoNovo();
    TPainelItemPedido painel([&] { return ContextoItemPedido(pedido, 7000); }, [] {});
    AtivarJanela(&painel);
    QStringList filtros;
    int linhas = -1;
    auto &respostas = RespondedorDialogos::instancia();
    // Prepares the answer to one opening of the search. It runs later, after escolher has
    // returned, so linha and aceitar are captured by value; the lists and counters of the test are
    // captured by reference and receive what the window showed.
    auto escolher = [&](int linha, bool aceitar) {
        respostas.responderCom([&, linha, aceitar](QWidget *d) {
            auto *busca = qobject_cast<TFormPVBuscaPro *>(d);
            ASSERT_NE(busca, nullptr);
            // The filter and the number of rows are recorded before the window is closed either
            // way, as the dialog can be inspected only while it is open.
            filtros << busca->ValorFiltro;
            linhas = busca->DBGridB->rowCount();
            if (!aceitar) {
                QTest::keyClick(busca, Qt::Key_Escape);
                return;
            }
            busca->DBGridB->setCurrentCell(linha, 1);
            // The window is accepted just when the row could be chosen, as its own double step
            // requires; otherwise it stays open.
            if (busca->EscolherLinha()) busca->accept();
        });
    };
    // Row 1 is the second of the two packagings of 7100, the FARDO with 6 units. Its choice shows
    // that the panel takes the packaging from the search and not just the product: the price
    // becomes 75,00.
    escolher(1, true);
    painel.EditProCod->setText(QStringLiteral("7100"));
    ASSERT_TRUE(painel.EditProCodExit());
    EXPECT_EQ(filtros.last(), QStringLiteral("7100"));
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(painel.EditEmbDes->text(), QStringLiteral("FARDO"));
    EXPECT_EQ(painel.EditVlProduto->text(), QStringLiteral("75,00"));

    // For an unknown code the search opens without a filter and lists the three packagings on
    // sale. Leaving with Escape makes EditProCodExit return false and clears the code.
    escolher(0, false);
    painel.EditProCod->setText(QStringLiteral("999999"));
    EXPECT_FALSE(painel.EditProCodExit());
    EXPECT_EQ(filtros.last(), QString());
    EXPECT_EQ(linhas, 3);
    EXPECT_TRUE(painel.EditProCod->text().isEmpty());

    // the search kept for the session: ticked "Sem estoque", it shows that list when reopened
    respostas.responderCom([&](QWidget *d) {
        auto *busca = qobject_cast<TFormPVBuscaPro *>(d);
        ASSERT_NE(busca, nullptr);
        // The click rebuilds the list at once, so the count is read before the window closes: just
        // 7104 is without stock. Rejecting the window does not undo the tick.
        busca->cbSemEstoque->click();
        linhas = busca->DBGridB->rowCount();
        busca->reject();
    });
    EXPECT_FALSE(painel.BuscarProduto(QStringLiteral("procod"), QString()));
    EXPECT_EQ(linhas, 1);
    // The next opening still shows the one product without stock, so the search window keeps its
    // state between calls. Two answers are queued in the order of the dialogs: the choice in the
    // search, then the OK for the message that the product has no price.
    escolher(0, true);
    respostas.responder(QStringLiteral("OK"));   // "Produto sem valor de venda."
    EXPECT_FALSE(painel.BuscarProduto(QStringLiteral("procod"), QString()));   // 7104 chosen: it has no price
    EXPECT_EQ(linhas, 1);
    // Three openings went through escolher; the one in which the box was ticked had its own answer
    // and recorded no filter.
    EXPECT_EQ(filtros.size(), 3);
    EXPECT_EQ(respostas.naoEsperados(), 0);
    EXPECT_EQ(respostas.pendentes(), 0);
}

} // namespace
