// The basket order saved headless: the basket exploded into its components and reserved, the
// line's checks, the refusals that leave nothing written, a rollback that brings the items
// back, a second session that moved the order on, and the proposal import's data.
#include "desk/ImportacaoCesta.h"
#include "desk/PedidoCesta.h"

#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ControleTransacao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/session/Sessao.h"

#include "sales/orders/PedidoTeste.h"
#include "framework/grid/GradeAutoEdicao.h"
#include "desk/FormPVCB.h"
#include "support/RespondedorDialogos.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <atomic>
#include <thread>

namespace {

// Company 7000 of the order fixtures with operation 213; basket 7200 ("CB", packaging 72001,
// 20,00 in the book) of three components: 7100 twice (12,50), 7201 (3,00) and 7202 (4,00),
// each in a packaging of kind 'P'; 100 units of every product in stock.
void PrepararCesta()
{
    // This runs first because the script below updates rows it does not insert itself, such as
    // packaging 71001, customer 7001 and the configuration of company 7000. Without them those
    // updates would match nothing and leave no error.
    PrepararPrecosPedido7000();
    // The script can run again over its own rows, and one test calls it twice. Inserts skip rows
    // already there, and the updates after them put stock, reservation and limits back to known
    // values. Items go before their orders, and the composition of 7200 is deleted and inserted
    // again. With every order of company 7000 gone and estqtderes at 0, the tests can compare
    // absolute counts and reservations.
    ExecutarTodos({
        QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod) values (213, 'VENDA BALCAO', 'G', 'A', 'S', 'VE') "
                       "on conflict (opnfcod) do update set opnfsta = 'G'"),
        QStringLiteral("insert into app (appcod, appdes, appsigla) values (72, 'CESTA', 'CB'), (71, 'REVENDA', 'RE') on conflict do nothing"),
        QStringLiteral("insert into pro (procod, prodes, proncm) values (7200, 'CESTA BASICA TESTE', '19059090'), (7201, 'ARROZ TIPO 1', '10063021'), "
                       "(7202, 'FEIJAO CARIOCA', '07133399') on conflict do nothing"),
        QStringLiteral("insert into uve (uvecod, uveprocod, uvemult, uvepercdifpreco, uvedispven, uvedes, uveun, uvetipo, uvepesobruto) values "
                       "(72001, 7200, 1, 0, 'S', 'CESTA', 'UN', 'P', 10), (72011, 7201, 1, 0, 'S', 'PACOTE', 'PC', 'P', 5), "
                       "(72021, 7202, 1, 0, 'S', 'PACOTE', 'PC', 'P', 1) on conflict do nothing"),
        QStringLiteral("update uve set uvetipo = 'P' where uvecod = 71001"),
        QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estaliqipi, estcstpiscofinscod) values "
                       "(7000, 7200, 100, 0, 1), (7000, 7201, 100, 0, 1), (7000, 7202, 100, 0, 1) on conflict do nothing"),
        QStringLiteral("update est set estqtde = 100, estqtderes = 0, estcustocompra = 2, estcustoreal = 3, estdispven = 'S', "
                       "estappcod = case when estprocod = 7200 then 72 else 71 end where estempparcod = 7000 and estprocod in (7100, 7200, 7201, 7202)"),
        QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum) values "
                       "(7000, 7200, 20, 10, 5), (7000, 7201, 3, 0, 0), (7000, 7202, 4, 0, 0) on conflict do nothing"),
        QStringLiteral("delete from cbi where cbicbprocod = 7200"),
        QStringLiteral("insert into cbi (cbicbprocod, cbiitemprocod, cbiqtde) values (7200, 7100, 2), (7200, 7201, 1), (7200, 7202, 1)"),
        QStringLiteral("update cli set clibloqauto = 'N', clilim = 100000, clircaparcod = 7002 where cliparcod = 7001"),
        QStringLiteral("update conf set confpercdescpv = 5, conf_usa_qtde_frac = 'N', conf_usa_cortes = 'N' where confempparcod = 7000"),
        QStringLiteral("delete from pvicb where pvipvempparcod = 7000"),
        QStringLiteral("delete from pvi where pvipvempparcod = 7000"),
        QStringLiteral("update pv set pvcbopcod = null where pvempparcod = 7000"),
        QStringLiteral("delete from pv where pvempparcod = 7000"),
    });
    // The same user is passed to the saves below. The window tests replace it with 7002, which has
    // to happen after this function has run.
    ParceiroUsuarioLogado = 7009;
}

// Builds a line straight from values, without the checks of AdicionarLinhaCesta. The prices are
// text with a decimal point ("12.50"), unlike the entry fields of TEntradaLinhaCesta, which take a
// comma ("20,00"). The description and unit are the same for every product, so no test should read
// meaning into them.
TLinhaCesta LinhaCestaTeste(int produto, int embalagem, const char *sigla, int quantidade, const char *tabela, const char *venda)
{
    TLinhaCesta l;
    l.produto = produto;
    l.embalagem = embalagem;
    l.embalagemDes = QStringLiteral("CESTA");
    l.unidade = QStringLiteral("UN");
    l.sigla = QLatin1String(sigla);
    // The three quantities start equal, as in a line of which nothing has been cut or loaded.
    l.quantidade = l.quantidadeAte = l.quantidadeAteCar = Decimal(quantidade);
    l.valorTabela = Decimal::deTexto(QString::fromLatin1(tabela));
    l.valorVenda = Decimal::deTexto(QString::fromLatin1(venda));
    return l;
}

// A new order of the customer with one line, its totals computed.
TPedidoCesta PedidoCestaTeste(TLinhaCesta linha)
{
    // 7002 is also the value the fixture stores as the customer's clircaparcod, so order and
    // customer agree on it.
    TPedidoCesta p = NovoPedidoCesta(7000, 7002, QDate::currentDate());
    p.cliente = 7001;
    p.plano = 7020;
    p.cobranca = 7011;
    p.linhas = {std::move(linha)};
    // The totals have to be computed after the line is in place. A test that changes a quantity
    // afterwards calls this again before saving, since assigning to a field of the line does not
    // touch the header.
    RecalcularTotaisCesta(p);
    return p;
}

// Counts the exploded items. The order's own lines are in pvicb, so one basket line gives 1 there
// and 3 here.
int ContarPVI(int pedido) { return Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), pedido); }

class PedidoCestaTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The base class comes first because PrepararCesta already runs SQL.
        TesteComBanco::SetUp();
        PrepararCesta();
    }
};

// Saves 10 baskets and follows them through the header, the line, the items and the stock
// reservation, then loads and saves the same order again to show that the second save replaces the
// items instead of adding to them.
TEST_F(PedidoCestaTest, CestaExplodidaReservadaENumeradaDeNovoAoGravarOutraVez)
{
    TPedidoCesta p = PedidoCestaTeste(LinhaCestaTeste(7200, 72001, "CB", 10, "20", "20"));
    GravarPedidoCesta(p, 7009, 7009);
    // A fatal check, since every query below looks the order up by this code.
    ASSERT_GT(p.codigo, 0);
    auto cab = AbrirConsulta(QStringLiteral("select pvsta, pvcanal, pvnumped, pvvol from pv where pvcod = :0"), p.codigo);
    EXPECT_EQ(cab->texto(QStringLiteral("pvsta")), QStringLiteral("AA"));
    EXPECT_EQ(cab->texto(QStringLiteral("pvcanal")), QStringLiteral("BR"));
    EXPECT_EQ(cab->inteiro(QStringLiteral("pvnumped")), p.codigo);
    // The volume counts baskets, 10, and not the 40 units of components inside them.
    EXPECT_EQ(cab->decimal(QStringLiteral("pvvol")), Decimal(10));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvicb where pvipvcod = :0"), p.codigo), 1);
    EXPECT_EQ(ContarPVI(p.codigo), 3);
    auto c = AbrirConsulta(QStringLiteral("select pviqtde, pvivltotal, pvicbprocod, pvicanal from pvi where pvipvcod = :0 and pviprocod = 7100"), p.codigo);
    // 10 baskets with 2 units of product 7100 in each give 20.
    EXPECT_EQ(c->decimal(QStringLiteral("pviqtde")), Decimal(20));
    // 10 x 12,50 x 2 = 250,00. The component carries its own book price, so this item alone is
    // worth more than the 200,00 of the basket line; the items are not meant to add up to the
    // line.
    EXPECT_EQ(c->decimal(QStringLiteral("pvivltotal")), Decimal(10) * Decimal::deTexto(u"12.50") * Decimal(2));
    EXPECT_EQ(c->inteiro(QStringLiteral("pvicbprocod")), 7200);
    EXPECT_EQ(c->texto(QStringLiteral("pvicanal")), QStringLiteral("TL"));
    // The fixture set this flag to 'N', so the 'S' was written by the save.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select clibloqauto from cli where cliparcod = 7001"))), QStringLiteral("S"));
    // the order's reservation is the company-wide definition's
    const QString reservas = QStringLiteral("select string_agg(estprocod || '=' || estqtderes, ',' order by estprocod) from est "
                                            "where estempparcod = 7000 and estprocod in (7100, 7200, 7201, 7202)");
    // The reservations of the four products are taken as one string before f_tratar_reserva
    // recomputes them. If the save had reserved by another rule, or for the basket itself instead
    // of its components, the string read afterwards would differ.
    const QString depoisDaGravacao = ValorTexto(SelecionarValor(reservas));
    EXPECT_EQ(ReservaProduto(7000, 7100), Decimal(20));
    ExecutarComando(QStringLiteral("select f_tratar_reserva(7000)"));
    EXPECT_EQ(ValorTexto(SelecionarValor(reservas)), depoisDaGravacao);

    // saved again: one set of items, numbered from 1
    p = CarregarPedidoCesta(p.codigo, 7000);
    p.linhas.front().sigla = QStringLiteral("CB");
    GravarPedidoCesta(p, 7009, 7009);
    // Items left over from the first save would show as "1,1,2,2,3,3", and numbering that went on
    // from them as "4,5,6" at the end.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(pviseq::text, ',' order by pviseq) from pvi where pvipvcod = :0"), p.codigo)),
              QStringLiteral("1,2,3"));
    // The line in pvicb keeps the channel of the header, 'BR', while its items in pvi have 'TL'.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvicanal from pvicb where pvipvcod = :0"), p.codigo)), QStringLiteral("BR"));
}

// Product 7100 has no composition of its own in cbi, so the line gives a single item with the
// line's quantity.
TEST_F(PedidoCestaTest, LinhaQueNaoECestaGravaUmItemDelaMesma)
{
    TPedidoCesta p = PedidoCestaTeste(LinhaCestaTeste(7100, 71001, "RE", 3, "12.50", "12.50"));
    GravarPedidoCesta(p, 7009, 7009);
    // With a count of 1 the two max() values are simply the columns of that one row.
    auto c = AbrirConsulta(QStringLiteral("select count(*) as n, max(pvicbprocod) as cesta, max(pviqtde) as qtde from pvi where pvipvcod = :0"), p.codigo);
    EXPECT_EQ(c->inteiro(QStringLiteral("n")), 1);
    // The item names its own product as the basket instead of leaving the column empty, so items
    // can be grouped by pvicbprocod whether or not the line was a basket.
    EXPECT_EQ(c->inteiro(QStringLiteral("cesta")), 7100);
    EXPECT_EQ(c->decimal(QStringLiteral("qtde")), Decimal(3));
}

TEST_F(PedidoCestaTest, DescontoDaLinhaRecomecaCadaComponenteDoSeuPreco)
{
    // 10 % off the basket: each component at 90 % of its own price
    TPedidoCesta p = PedidoCestaTeste(LinhaCestaTeste(7200, 72001, "CB", 1, "20", "18"));
    // The line is sold at 18 against a table price of 20, a factor of 0,90. Product 7201 costs
    // 3,00 in the book, so it is saved at 3,00 x 0,90 = 2,70.
    GravarPedidoCesta(p, 7009, 7009);
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pvivlven from pvi where pvipvcod = :0 and pviprocod = 7201"), p.codigo)),
              Decimal::deTexto(u"2.70"));
}

// One refusal to provoke: what is typed, what the order already holds and how the message has to
// begin.
struct RecusaLinhaCesta {
    const char *caso;
    // Quantity and stock are text because the entry takes them as typed, with a decimal comma.
    const char *quantidade;
    const char *estoque;
    // 0 stands for an order without lines.
    int produtoJaNoPedido;
    // The test compares the beginning of the message, so whatever follows it may vary.
    const char *inicioMensagem;
};

TEST_F(PedidoCestaTest, ChecagensDaLinha)
{
    // Each row breaks one rule and keeps the rest valid, so the message tells which check
    // answered. With stock 0 the quantity 1 is also more than the stock, yet the answer is
    // "precisa ter estoque": that check has to come before the one for insufficient stock. The
    // first row shows that a line of a product other than the basket is already enough to refuse
    // it.
    const RecusaLinhaCesta casos[] = {
        {"segunda cesta", "1", "50", 7100, "O pedido cesta Básica pode possuir apenas uma cesta."},
        {"estoque insuficiente", "10", "5", 0, "Estoque insuficiente!"},
        {"fração com frações desligadas", "2,5", "50", 0, "O sistema está configurado para utilizar somente quantidades inteiras."},
        {"quantidade zero", "0", "50", 0, "A quantidade deve ser maior que zero!"},
        {"sem estoque", "1", "0", 0, "Este produto precisa ter estoque!"},
    };
    for (const auto &c : casos) {
        TPedidoCesta p = NovoPedidoCesta(7000, 7002, QDate::currentDate());
        if (c.produtoJaNoPedido) p.linhas = {LinhaCestaTeste(c.produtoJaNoPedido, 71001, "RE", 1, "12.50", "12.50")};
        TEntradaLinhaCesta e;
        e.produto = 7200;
        e.embalagem = 72001;
        e.valorProduto = QStringLiteral("20,00");
        e.valorVenda = QStringLiteral("20,00");
        e.percentualAplicado = QStringLiteral("0,00");
        e.quantidade = QString::fromUtf8(c.quantidade);
        e.estoque = QString::fromUtf8(c.estoque);
        try {
            // The configuration is read again for each call, which is why the change to
            // conf_usa_qtde_frac further down takes effect without anything else being reset.
            AdicionarLinhaCesta(p, e, LerConfigCesta(7000), QStringLiteral("G"));
            // Reached when nothing was thrown. It does not stop the loop, so the remaining cases
            // still run.
            ADD_FAILURE() << c.caso;
        } catch (const ErroPedidoCesta &x) {
            EXPECT_TRUE(x.mensagem().startsWith(QString::fromUtf8(c.inicioMensagem))) << c.caso << ": " << x.mensagem().toStdString();
        }
        // A refused line must leave the order as it was: one line if it began with one, none
        // otherwise.
        EXPECT_EQ(p.linhas.size(), c.produtoJaNoPedido ? 1u : 0u) << c.caso;
    }
    // fractions on: 2,5 is kept
    ExecutarComando(QStringLiteral("update conf set conf_usa_qtde_frac = 'S' where confempparcod = 7000"));
    TPedidoCesta p = NovoPedidoCesta(7000, 7002, QDate::currentDate());
    TEntradaLinhaCesta e;
    e.produto = 7200;
    e.embalagem = 72001;
    e.valorProduto = e.valorVenda = QStringLiteral("20,00");
    e.quantidade = QStringLiteral("2,5");
    e.estoque = QStringLiteral("50");
    e.sigla = QStringLiteral("CB");
    AdicionarLinhaCesta(p, e, LerConfigCesta(7000), QStringLiteral("G"));
    EXPECT_EQ(p.linhas.front().quantidade, Decimal::deTexto(u"2.5"));
    // 2,5 x 20,00 = 50,00. The total is already up to date here, so AdicionarLinhaCesta recomputes
    // it without a separate call to RecalcularTotaisCesta.
    EXPECT_EQ(p.total, Decimal(50));
    // an increase beyond %Aum gives the minimum and maximum values
    e.percentualAplicado = QStringLiteral("-5");
    // A negative applied percentage is an increase: -5 asks for 5 % more where 3 % is allowed. The
    // limits in the message come from the price of 20,00: 20,00 less 10 % is 18,00 and 20,00 plus
    // 3 % is 20,60.
    e.percentualDesconto = QStringLiteral("10");
    e.percentualAumento = QStringLiteral("3");
    try {
        AdicionarLinhaCesta(p, e, LerConfigCesta(7000), QStringLiteral("G"));
        ADD_FAILURE();
    } catch (const ErroPedidoCesta &x) {
        EXPECT_EQ(x.mensagem(), QStringLiteral("Aumento não permitido.\r\nVl. Min. : 18,00\r\nVl. Max. : 20,60"));
    }
}

// The order's discount is not kept in the header alone; it is carried down into the sale price of
// the line, so that quantity times price still gives the total.
TEST_F(PedidoCestaTest, DescontoDoPedidoRateadoNaLinha)
{
    TPedidoCesta p = PedidoCestaTeste(LinhaCestaTeste(7100, 71001, "RE", 3, "10", "10"));
    // 3 units at 10,00 make 30,00. Ten percent of that is 3,00, which leaves 27,00 for the order
    // and 9,00 for each unit.
    AplicarPercentualDescontoCesta(p, Decimal(10));
    EXPECT_EQ(p.desconto, Decimal(3));
    EXPECT_EQ(p.linhas.front().valorVenda, Decimal(9));
    EXPECT_EQ(p.linhas.front().quantidade * p.linhas.front().valorVenda, Decimal(27));
    EXPECT_EQ(p.total, Decimal(27));
    // A discount may not use up the whole order, whether it is given as 100 % or as the full 30,00
    // of the lines at table price.
    EXPECT_THROW(AplicarPercentualDescontoCesta(p, Decimal(100)), ErroPedidoCesta);
    EXPECT_THROW(AplicarValorDescontoCesta(p, Decimal(30)), ErroPedidoCesta);
    TPedidoCesta vazio = NovoPedidoCesta(7000, 7002, QDate::currentDate());
    // Without lines there is nothing to spread the discount over, so even 1,00 is refused.
    EXPECT_THROW(AplicarValorDescontoCesta(vazio, Decimal(1)), ErroPedidoCesta);
    // a line of 10,00 sold at 8,00: 20 % and 2,00 off
    const TLinhaCesta l = LinhaCestaTeste(7100, 71001, "RE", 1, "10", "8");
    // (10 - 8) / 10 = 20 %. Both figures are derived from the two prices of the line when asked
    // for.
    EXPECT_EQ(l.percentualDesconto(), Decimal(20));
    EXPECT_EQ(l.valorDesconto(), Decimal(2));
}

// Three orders are refused for three different reasons, and the tables are counted once at the
// end, so a row left by any of them makes the test fail.
TEST_F(PedidoCestaTest, RecusasDaGravacaoNaoEscrevemNada)
{
    // credit: a plan with term and a bank slip, the customer's limit below the order
    ExecutarTodos({QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgpzmedio, plpgnumparc, plpgdisp, plpgtipo) values (7022, 'A PRAZO', 30, 1, 'S', 'P') "
                                  "on conflict do nothing"),
                   QStringLiteral("update cli set clilim = 10 where cliparcod = 7001")});
    // 10 baskets at 20,00 make 200,00 against a limit of 10,00. The 200,00 is the value looked for
    // in the message.
    TPedidoCesta credito = PedidoCestaTeste(LinhaCestaTeste(7200, 72001, "CB", 10, "20", "20"));
    // Plan and charge type are both replaced, since the ones PedidoCestaTeste puts in are not the
    // term sale this case is about.
    credito.plano = 7022;
    credito.cobranca = 7010;
    try {
        GravarPedidoCesta(credito, 7009, 7009);
        ADD_FAILURE();
    } catch (const ErroPedidoCesta &e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Valor ultrapassa o limite de crédito disponível do cliente")));
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("Valor:  200,00\r\n"))) << e.mensagem().toStdString();
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("Limite: "))) << e.mensagem().toStdString();
    }
    // the company's maximum discount (5 %)
    TPedidoCesta desconto = PedidoCestaTeste(LinhaCestaTeste(7200, 72001, "CB", 1, "20", "20"));
    // 10 % is above the 5 % the fixture stores in confpercdescpv. Applying it to the order
    // succeeds; the company's maximum is enforced by the save.
    AplicarPercentualDescontoCesta(desconto, Decimal(10));
    try {
        GravarPedidoCesta(desconto, 7009, 7009);
        ADD_FAILURE();
    } catch (const ErroPedidoCesta &e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Esse desconto não é permitido devido ao percentual máximo")));
    }
    TPedidoCesta semCobranca = PedidoCestaTeste(LinhaCestaTeste(7200, 72001, "CB", 1, "20", "20"));
    // 0 means no charge type was chosen.
    semCobranca.cobranca = 0;
    EXPECT_THROW(GravarPedidoCesta(semCobranca, 7009, 7009), ErroPedidoCesta);
    // PrepararCesta removed all orders of the company, so zero here means that none of the three
    // saves wrote a header.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvempparcod = 7000")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvicb where pvipvempparcod = 7000")), 0);
}

// Makes the save fail late, when it already has replaced the items and is updating the stock, and
// checks that the earlier state comes back whole.
TEST_F(PedidoCestaTest, FalhaNaReservaDevolveOsItensApagados)
{
    TPedidoCesta p = PedidoCestaTeste(LinhaCestaTeste(7200, 72001, "CB", 2, "20", "20"));
    GravarPedidoCesta(p, 7009, 7009);
    // The trigger is created after the first save, which needs the same update to succeed. It
    // fires for one component, 7201, so the failure comes from the middle of the reservation and
    // not from a check made beforehand.
    ExecutarTodos({QStringLiteral("create or replace function f_teste_falha_reserva() returns trigger language plpgsql as $$ "
                                  "begin raise exception 'reserva recusada'; end $$"),
                   QStringLiteral("create trigger teste_falha_reserva before update on est for each row when (new.estprocod = 7201) "
                                  "execute function f_teste_falha_reserva()")});
    TPedidoCesta alterado = CarregarPedidoCesta(p.codigo, 7000);
    alterado.linhas.front().quantidade = Decimal(5);
    RecalcularTotaisCesta(alterado);
    // The error is raised by the database and is not a refusal of the order, so the general
    // exception type is expected.
    EXPECT_THROW(GravarPedidoCesta(alterado, 7009, 7009), Excecao);
    // While the trigger exists, any update of the stock row of 7201 fails, including the one
    // PrepararCesta makes.
    ExecutarComando(QStringLiteral("drop trigger teste_falha_reserva on est"));
    EXPECT_EQ(ContarPVI(p.codigo), 3);
    // One unit per basket: 2 is the quantity of the first save, where the refused one would have
    // written 5.
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pviqtde from pvi where pvipvcod = :0 and pviprocod = 7201"), p.codigo)), Decimal(2));
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pviqtde from pvicb where pvipvcod = :0"), p.codigo)), Decimal(2));
}

TEST_F(PedidoCestaTest, PedidoLevadoAdiantePorOutraSessaoNaoEGravado)
{
    TPedidoCesta p = PedidoCestaTeste(LinhaCestaTeste(7200, 72001, "CB", 2, "20", "20"));
    GravarPedidoCesta(p, 7009, 7009);
    // This copy is read while the order is still 'AA'. The status then changes behind it, so the
    // save has to look at the database and not at what was loaded.
    TPedidoCesta alterado = CarregarPedidoCesta(p.codigo, 7000);
    alterado.linhas.front().quantidade = Decimal(4);
    RecalcularTotaisCesta(alterado);
    // A connection of its own stands for the other station; the change does not pass through the
    // session that saves.
    auto outra = BancoTeste::novaConexao(QStringLiteral("outra_sessao_cesta"));
    TConsulta mover(QStringLiteral("update pv set pvsta = 'MT' where pvcod = :0"), outra.get());
    mover.definirParametros(p.codigo);
    mover.executar();
    try {
        GravarPedidoCesta(alterado, 7009, 7009);
        ADD_FAILURE();
    } catch (const ErroPedidoCesta &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Este pedido não mais está disponível para alteração."));
    }
    // The line keeps the 2 baskets of the first save instead of the 4 of the refused one.
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select pviqtde from pvicb where pvipvcod = :0"), p.codigo)), Decimal(2));
}

// A proposal of customer 7001 for 12 baskets at 19,00 (table 20,00, 5 %), approved into
// production order 7300 in "PD" with its raw materials.
void PrepararPropostaCesta()
{
    // The raw materials differ on purpose from the composition in cbi: product 7100 is absent,
    // 7201 comes twice instead of once and is sold at 2,50 instead of 3,00. An import that
    // exploded the basket by its ordinary composition would therefore be noticed.
    ExecutarTodos({
        QStringLiteral("insert into cbprop (cbpropcod, cbpropdes, cbpropcliparcod, cbpropplpgcod, cbproptccod, cbpropcbprocod, cbpropvl, cbpropvlven, "
                       "cbproppercdesc, cbpropcadusuparcod, cbpropobs, cbpropobssep, cbpropobsnf) "
                       "values (7300, 'PROPOSTA', 7001, 7020, 7011, 7200, 20, 19, 5, 7002, 'OBS PEDIDO', 'OBS MAPA', 'OBS NOTA') on conflict do nothing"),
        QStringLiteral("insert into op (opcod, opempparcod, opsta, opcbpropcod, opcadhorario) values (7300, 7000, 'PD', 7300, now()) on conflict do nothing"),
        QStringLiteral("insert into opi (opiopcod, opiprocod, opiqtde, opiqtdeate) values (7300, 7200, 12, 12) on conflict do nothing"),
        QStringLiteral("insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde, opimpvl, opimpvlven, opimppercdesc) values "
                       "(7300, 7200, 7201, 2, 3, 2.5, 0), (7300, 7200, 7202, 1, 4, 4, 0) on conflict do nothing"),
    });
}

TEST_F(PedidoCestaTest, PropostaImportadaExplodeNasMateriasPrimasENaoEOferecidaDeNovo)
{
    PrepararPropostaCesta();
    const QString lista = SQLPesquisaOPsCesta();
    // The search is wrapped as a subquery to count its rows. Its parameters are the text filter,
    // where "%" accepts everything, and the company.
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from (") + lista + QStringLiteral(") x"), {QStringLiteral("%"), 7000})), 1);
    TPropostaCesta d;
    ASSERT_TRUE(LerPropostaCesta(7300, 7000, d));
    EXPECT_EQ(d.cliente, 7001);
    EXPECT_EQ(d.cesta, 7200);
    // The proposal holds no packaging; 72001 is found through the basket product.
    EXPECT_EQ(d.embalagem, 72001);
    EXPECT_EQ(d.quantidade, Decimal(12));
    EXPECT_EQ(d.valorVenda, Decimal(19));
    EXPECT_EQ(d.obsSeparacao, QStringLiteral("OBS MAPA"));
    // Taken from clircaparcod of the customer, not from the proposal, whose registering user
    // happens to be 7002 too.
    EXPECT_EQ(RcaPrincipalCesta(7001), 7002);

    TPedidoCesta p = PedidoCestaTeste(LinhaCestaTeste(7200, 72001, "CB", 12, "20", "19"));
    // This link makes the save take the items from the production order instead of the basket's
    // composition.
    p.producao = 7300;
    GravarPedidoCesta(p, 7009, 7009);
    // 12 baskets x 2 = 24 of product 7201 and 12 x 1 = 12 of 7202. The prices are those of the
    // production order, 2,50 and 4,00, without the line's 5 % taken off again. The casts fix two
    // decimals so that the text can be compared.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(pviprocod || ':' || pviqtde::numeric(10,2) || ':' || pvivlven::numeric(10,2), ',' "
                                                        "order by pviprocod) from pvi where pvipvcod = :0"),
                                         p.codigo)),
              QStringLiteral("7201:24.00:2.50,7202:12.00:4.00"));
    // The same search now finds nothing, because the saved order holds the production order.
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from (") + lista + QStringLiteral(") x"), {QStringLiteral("%"), 7000})), 0);
}

TEST_F(PedidoCestaTest, ClienteSemRCAPrincipalRecusaAImportacao)
{
    // PrepararCesta sets this column again before each test, so the change does not carry over to
    // the others of this fixture.
    ExecutarComando(QStringLiteral("update cli set clircaparcod = null where cliparcod = 7001"));
    try {
        RcaPrincipalCesta(7001);
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("RCA principal não informado no cadastro do cliente."));
    }
}

// One production order goes into one basket order: two stations saving its import at once
// queue on it and the second is refused, as is an import saved after the first; the refused
// save writes no order, no item and no reservation. The order that holds it saves again, and an
// excluded order gives it back.
TEST_F(PedidoCestaTest, OrdemDeProducaoImportadaPorUmSoPedido)
{
    // %1 is filled in later with the code of the first order, which is not known until it is
    // saved.
    const QString recusa = QStringLiteral("A ordem de produção 7300 já foi importada pelo pedido %1: uma ordem de produção só pode ser importada por um pedido.");
    struct Caso {
        const char *caso;
        bool aoMesmoTempo;
    } casos[] = {{"two stations at once", true}, {"one after the other", false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        // Each pass starts from no orders and no reservation, otherwise the production order would
        // still be held by the order of the previous pass.
        PrepararCesta();
        PrepararPropostaCesta();
        // Gives a separate order each time, with no code yet, as two stations would have after
        // importing the same production order.
        const auto importacao = [] {
            TPedidoCesta p = PedidoCestaTeste(LinhaCestaTeste(7200, 72001, "CB", 12, "20", "19"));
            p.producao = 7300;
            return p;
        };
        TPedidoCesta primeiro = importacao(), segundo = importacao();
        QString recusaSegundo;
        // Keeps the refusal as text instead of letting it out, since in the first case this runs
        // inside a thread. The text is read after the join, so the two threads do not touch it at
        // the same time.
        const auto gravarSegundo = [&] {
            try {
                GravarPedidoCesta(segundo, 7009, 7009);
            } catch (const ErroPedidoCesta &e) {
                recusaSegundo = e.mensagem();
            }
        };
        if (c.aoMesmoTempo) {
            // Remembered because the save takes its connection from TControleTransacao, and the
            // checks below have to run on the test's own connection again.
            TBancoDados *principal = TControleTransacao::ObterDatabase();
            auto a = BancoTeste::novaConexao(QStringLiteral("cesta_a"));
            TControleTransacao::DefinirDatabase(a.get());
            // This transaction stays open around the save, so the locks the save takes are still
            // held when GravarPedidoCesta returns.
            a->iniciarTransacao();
            GravarPedidoCesta(primeiro, 7009, 7009);   // A holds the production order until it commits
            // Written by station B and read by the main thread; 0 until B has asked the server for
            // its process number.
            std::atomic<int> pidB{0};
            std::thread estacaoB([&] {
                auto b = BancoTeste::novaConexao(QStringLiteral("cesta_b"));
                TControleTransacao::DefinirDatabase(b.get());
                TConsulta pid(QStringLiteral("select pg_backend_pid()"), b.get());
                pid.abrir();
                pidB = pid.valor(0).toInt();
                gravarSegundo();
                // The connection b is destroyed at the end of this function, so the reference to
                // it is dropped first.
                TControleTransacao::DefinirDatabase(nullptr);
            });
            // The commit must wait until B is really blocked. Committed earlier, A would be
            // finished before B arrived, and this would be the same case as the sequential one.
            const bool esperou = BancoTeste::aguardarBloqueio(pidB);
            a->confirmarTransacao();
            // Joined before any result is checked: B can finish now that A has committed, and what
            // it wrote is complete only then.
            estacaoB.join();
            TControleTransacao::DefinirDatabase(principal);
            EXPECT_TRUE(esperou);
        } else {
            GravarPedidoCesta(primeiro, 7009, 7009);
            gravarSegundo();
        }
        ASSERT_GT(primeiro.codigo, 0);
        EXPECT_EQ(recusaSegundo, recusa.arg(primeiro.codigo));
        // The code stays 0, so the refused order is still a new one and could be saved later.
        EXPECT_EQ(segundo.codigo, 0);
        EXPECT_EQ(InteirosDaConsulta(QStringLiteral("select pvcod from pv where pvempparcod = 7000"), {}, QStringLiteral("pvcod")), QList<int>{primeiro.codigo});
        // Two items, the raw materials of one order; three would be the basket's ordinary
        // composition.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvempparcod = 7000")), 2);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvicb where pvipvempparcod = 7000")), 1);
        // the raw materials reserved once: 12 baskets of 2 and of 1
        EXPECT_EQ(ReservaProduto(7000, 7201), Decimal(24));
        EXPECT_EQ(ReservaProduto(7000, 7202), Decimal(12));
    }

    // the order holding it saves again; a third import is refused as well
    TPedidoCesta dono = CarregarPedidoCesta(InteirosDaConsulta(QStringLiteral("select pvcod from pv where pvempparcod = 7000"), {}, QStringLiteral("pvcod")).value(0), 7000);
    ASSERT_EQ(dono.producao, 7300);
    // The check for another holder must not count the order being saved, or an imported order
    // could not be changed any more.
    EXPECT_NO_THROW(GravarPedidoCesta(dono, 7009, 7009));
    TPedidoCesta terceiro = PedidoCestaTeste(LinhaCestaTeste(7200, 72001, "CB", 12, "20", "19"));
    terceiro.producao = 7300;
    EXPECT_THROW(GravarPedidoCesta(terceiro, 7009, 7009), ErroPedidoCesta);
    // the database refuses a second holder whatever the road
    try {
        // Inserted directly, without the checks of GravarPedidoCesta, so the refusal can come from
        // the database alone.
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvcbopcod) values (97598, 7000, 'AA', 7300)"));
        ADD_FAILURE() << "a second order holds the production order";
    } catch (const ErroBanco &e) {
        // 23505 is PostgreSQL's code for a unique violation.
        EXPECT_EQ(e.sqlstate(), QStringLiteral("23505")) << e.mensagem().toStdString();
    }
    // excluded, the order gives the production order back
    ExecutarComando(QStringLiteral("update pv set pvsta = 'EX', pvcbopcod = null where pvcod = :0"), dono.codigo);
    // The very object refused above is saved now, which works because the refusal left it without
    // a code.
    EXPECT_NO_THROW(GravarPedidoCesta(terceiro, 7009, 7009));
    EXPECT_GT(terceiro.codigo, 0);
    // a production order no longer "PD" is not imported
    ExecutarComando(QStringLiteral("update pv set pvsta = 'EX', pvcbopcod = null where pvcod = :0"), terceiro.codigo);
    // The last holder has already given the production order back, so the refusal that follows is
    // about its status and not about another order.
    ExecutarComando(QStringLiteral("update op set opsta = 'EX' where opcod = 7300"));
    TPedidoCesta tardio = PedidoCestaTeste(LinhaCestaTeste(7200, 72001, "CB", 12, "20", "19"));
    tardio.producao = 7300;
    try {
        GravarPedidoCesta(tardio, 7009, 7009);
        ADD_FAILURE() << "saved";
    } catch (const ErroPedidoCesta &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("A ordem de produção 7300 não está mais pendente de importação."));
    }
    EXPECT_EQ(tardio.codigo, 0);
}

// The window's road: "Novo", the customer typed (his plan and first charge type come with
// him), the basket typed by code and priced from his book, Enter in the quantity, "Gravar".
TEST_F(PedidoCestaTest, JanelaDigitaEGravaUmPedidoCesta)
{
    // These rows supply what the window fills in by itself: the charge type with the lowest
    // sequence and the customer's payment plan. The customer is also made active.
    ExecutarTodos({QStringLiteral("insert into clitc (clitccliparcod, clitctccod, clitcseq) values (7001, 7011, 1) on conflict do nothing"),
                   QStringLiteral("update cli set cli_plano_pagamento = 7020, clipz = 30 where cliparcod = 7001"),
                   QStringLiteral("update par set parsit = 'A' where parcod = 7001")});
    UsuarioLogado = QStringLiteral("zorvane");
    ParceiroUsuarioLogado = 7002;
    // The responder is shared by all tests, so texts left by an earlier one would mix with the
    // messages printed on a failure here.
    RespondedorDialogos::instancia().limpar();
    TFormPVCB w;
    w.tbNovoClick();
    w.DBEdit4->setText(QStringLiteral("7001"));
    ASSERT_TRUE(w.EscolherCliente(false)) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
    EXPECT_EQ(w.DBEdit7->text(), QStringLiteral("7020"));
    EXPECT_EQ(w.DBEdit6->text(), QStringLiteral("7011"));
    // The price book is not typed either; it is the one that holds the prices inserted by
    // PrepararCesta.
    EXPECT_EQ(w.EditLivro->text(), QStringLiteral("7000"));
    w.EditProCod->setText(QStringLiteral("7200"));
    // Called directly in place of leaving the edit. It has to come before the quantity, since the
    // line is priced from what it fills in.
    ASSERT_TRUE(w.SairProduto()) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
    EXPECT_EQ(w.EditVlProduto->text(), QStringLiteral("20,00"));
    // The acronym comes from the application set in the stock row of 7200, not from the product.
    EXPECT_EQ(w.EditAppSigla->text(), QStringLiteral("CB"));
    w.EditQtde->setText(QStringLiteral("2"));
    ASSERT_TRUE(w.AdicionarLinha()) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
    EXPECT_EQ(w.DBGrid2->rowCount(), 1);
    EXPECT_EQ(w.DBEditValor->text(), QStringLiteral("40,00"));
    // The line's grid has one row for the basket, while this one lists its three components.
    EXPECT_EQ(w.GradeCesta->rowCount(), 3);
    ASSERT_TRUE(w.tbGravarClick()) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
    EXPECT_EQ(w.Estado(), EstadoPVCB::Mostrando);
    ASSERT_GT(w.Pedido().codigo, 0);
    EXPECT_EQ(ContarPVI(w.Pedido().codigo), 3);
    // Operation 213 was not typed in this test; the new order brings it along.
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select pvopnfcod from pv where pvcod = :0"), w.Pedido().codigo)), 213);
}

// The window of the road above, a new order of customer 7001 with 2 baskets in its line.
void JanelaComCesta(TFormPVCB &w)
{
    ExecutarTodos({QStringLiteral("insert into clitc (clitccliparcod, clitctccod, clitcseq) values (7001, 7011, 1) on conflict do nothing"),
                   QStringLiteral("update cli set cli_plano_pagamento = 7020, clipz = 30 where cliparcod = 7001"),
                   QStringLiteral("update par set parsit = 'A' where parcod = 7001")});
    w.tbNovoClick();
    w.DBEdit4->setText(QStringLiteral("7001"));
    ASSERT_TRUE(w.EscolherCliente(false)) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
    w.EditProCod->setText(QStringLiteral("7200"));
    ASSERT_TRUE(w.SairProduto()) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
    w.EditQtde->setText(QStringLiteral("2"));
    ASSERT_TRUE(w.AdicionarLinha()) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
}

class JanelaPVCBTest : public PedidoCestaTest {
protected:
    void SetUp() override
    {
        PedidoCestaTest::SetUp();
        UsuarioLogado = QStringLiteral("zorvane");
        ParceiroUsuarioLogado = 7002;
        RespondedorDialogos::instancia().limpar();
    }
};

// "Débito/Crédito do Vendedor": the open orders' balance (6,00 sold below table price), the
// accumulated one (the limit and the invoices) and the expected one (both); "Saldo" of a new
// order is the accumulated one.
TEST_F(JanelaPVCBTest, AbaDebitoCreditoMostraOsTresSaldos)
{
    ExecutarTodos({QStringLiteral("update rca set rcadclimite = 100, rca_debcred_perc_bonus = 0, rca_usa_bonif_troca_dc = 'N', rca_d_debcred = null "
                                  "where rcaparcod = 7002"),
                   QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvrcaparcod, pvsta, pvcanal, pvvltotal, pvvltotalate, pvbloq, pvcadhorario) "
                                  "values (96001, 96001, 7000, 7001, 7002, 'AA', 'BR', 14, 14, 'N', now())"),
                   QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviuveun, pviseq, pviqtde, pviqtdeate, pviqtdeatecar, "
                                  "pviuvemult, pvivltab, pvivlven, pvicbprocod) values (96001, 7000, 7201, 72011, 'PC', 1, 2, 2, 2, 1, 10, 7, 7201)")});
    const auto saldo = [](const char *tipo) {
        return ValorDecimal(SelecionarValor(QStringLiteral("select f_calc_debcred(:0,:1,:2)"), {7000, 7002, QString::fromLatin1(tipo)}));
    };
    EXPECT_EQ(saldo("DCP"), Decimal(-6));
    EXPECT_EQ(saldo("PDC"), saldo("FCC") + Decimal(-6));
    EXPECT_EQ(saldo("PCC"), saldo("PDC"));
    EXPECT_THROW(saldo("XYZ"), Excecao);
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select f_calc_debcred(:0,:1,:2)"), {7000, 999999, QStringLiteral("FCC")})), Decimal());

    TFormPVCB w;
    w.tbNovoClick();
    EXPECT_EQ(w.EditFlexSaldo->text(), FormatarNumero(QStringLiteral("#,##0.00"), saldo("FCC")));
    w.PageControl1->setCurrentIndex(3);
    EXPECT_EQ(w.EditPedido->text(), QStringLiteral("-6,00"));
    EXPECT_EQ(w.EditAcumulado->text(), FormatarNumero(QStringLiteral("#,##0.00"), saldo("FCC")));
    EXPECT_EQ(w.EditPrevisto->text(), FormatarNumero(QStringLiteral("#,##0.00"), saldo("PDC")));
    EXPECT_NE(w.EditPrevisto->text(), w.EditAcumulado->text());
}

// The item line's information boxes: the button face outside typing, the information colour
// while an order is typed, and back when it is given up.
TEST_F(JanelaPVCBTest, CaixasDeInformacaoDaLinhaPeloEstado)
{
    TFormPVCB w;
    const auto fundo = [](QLineEdit *e) { return e->palette().color(QPalette::Base); };
    for (QLineEdit *e : {w.EditProDes, w.EditEstoque, w.EditVlUnit}) {
        EXPECT_EQ(fundo(e), e->palette().color(QPalette::Button)) << e->objectName().toStdString();
        EXPECT_FALSE(e->isEnabled());
    }
    w.tbNovoClick();
    for (QLineEdit *e : {w.EditProDes, w.EditEstoque, w.EditVlUnit}) {
        EXPECT_EQ(fundo(e), CorInfoBk) << e->objectName().toStdString();
        EXPECT_TRUE(e->isReadOnly());
    }
}

// "Gravar" with the focus in a header code edit: a code its lookup does not offer stops the
// save with the code's message and writes nothing; an offered code typed there is looked up
// as leaving the edit would, and the order is saved with it.
TEST_F(JanelaPVCBTest, GravarConfereOCodigoDoCampoEmFoco)
{
    TFormPVCB w;
    w.show();
    JanelaComCesta(w);
    w.PageControl1->setCurrentIndex(0);
    struct Caso {
        QLineEdit *edit;
        const char *codigo;
        const char *mensagem;
    } casos[] = {
        {w.DBEdit6, "999999", "Código \"Tipo de Cobrança\" inexistente!"},
        {w.DBEdit8, "999999", "Código \"Operação da Nota Fiscal\" inexistente!"},
        {w.DBEdit7, "999999", "Código \"Plano de Pagamento\" inexistente!"},
    };
    for (const Caso &c : casos) {
        const QString antes = c.edit->text();
        RespondedorDialogos::instancia().limpar();
        c.edit->setFocus();
        c.edit->setText(QString::fromLatin1(c.codigo));
        EXPECT_FALSE(w.tbGravarClick()) << c.codigo;
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QString::fromUtf8(c.mensagem))) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
        EXPECT_EQ(w.Estado(), EstadoPVCB::Inserindo);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvempparcod = 7000")), 0);
        c.edit->setText(antes);
    }
    // the customer's charge type typed again (modified, not yet looked up)
    w.DBEdit6->setFocus();
    w.DBEdit6->clear();
    QTest::keyClicks(w.DBEdit6, QStringLiteral("7011"));
    EXPECT_TRUE(w.DBEdit6->isModified());
    ASSERT_TRUE(w.tbGravarClick()) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select pvtccod from pv where pvcod = :0"), w.Pedido().codigo)), 7011);
}

// A double click on the composition or on the line's grid takes the line back into the entry:
// "Alterar" refills it from the line and the price, "Cancelar" leaves it empty.
TEST_F(JanelaPVCBTest, DuploCliqueNasGradesRetomaALinha)
{
    TFormPVCB w;
    JanelaComCesta(w);
    ASSERT_EQ(w.GradeCesta->rowCount(), 3);
    EXPECT_FALSE(w.GradeOpiMP->isVisibleTo(&w));
    RespondedorDialogos::instancia().responder(QStringLiteral("Alterar"));
    emit w.GradeCesta->cellDoubleClicked(1, 0);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Registro já existente. O que deseja fazer?")));
    EXPECT_EQ(w.EditProCod->text(), QStringLiteral("7200"));
    EXPECT_EQ(w.EditEmbDes->text(), QStringLiteral("CESTA"));
    EXPECT_EQ(w.EditQtde->text(), QStringLiteral("2"));
    EXPECT_EQ(w.EditVlProduto->text(), QStringLiteral("20,00"));
    w.EditQtde->setText(QStringLiteral("3"));
    ASSERT_TRUE(w.AdicionarLinha());
    EXPECT_EQ(w.DBEditValor->text(), QStringLiteral("60,00"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Cancelar"));
    emit w.DBGrid2->cellDoubleClicked(0, 0);
    EXPECT_TRUE(w.EditProCod->text().isEmpty());
    EXPECT_EQ(w.Pedido().linhas.size(), 1u);
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

// The customer's statement and purchase history tabs, as the customer analysis shows them.
TEST_F(JanelaPVCBTest, AbasDoClienteComSuasColunas)
{
    TFormPVCB w;
    JanelaComCesta(w);
    w.PageControl1->setCurrentIndex(4);
    EXPECT_EQ(w.GradeExtrato->columnCount(), 12);
    EXPECT_TRUE(w.EditExtCliente->text().startsWith(QStringLiteral("7001 - ")));
    w.PageControl1->setCurrentIndex(5);
    EXPECT_EQ(w.GradeNF->columnCount(), 12);
    EXPECT_TRUE(w.GradeNF->isColumnHidden(11));
}

} // namespace
