/*
 * Builds orders directly in SQL, invoices them and compares the rows left in the invoice, title,
 * stock and history tables. A query usually packs the values of interest into one string, so a
 * single comparison covers them and a mismatch shows them together. Produto has to run before
 * Pedido, whose lines use the packaging code that Produto derives. Many tests loop over a table of
 * cases in one database, so a case sets the configuration it depends on and takes new order
 * numbers. The member cliente holds the last counter run, and its error and invoices are read
 * after faturar returns.
 */
#include "FaturamentoTeste.h"

#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "finance/titles/model/ServicoEfetivacao.h"
#include "framework/data/FonteDados.h"
#include "sales/invoicing/EfetivacaoAutomaticaNota.h"
#include "sales/invoicing/FaturamentoCliente.h"
#include "sales/invoicing/SerieNotas.h"
#include "sales/invoicing/VendaAcumulada.h"

#include <atomic>
#include <thread>

namespace {

// Counter orders ("FN", served for the counter's loading) invoiced by the client engine, and the
// same orders ("AA") by the server's order invoicing: both roads give the same invoice.
class FaturamentoClienteTest : public BaseFaturamento {
protected:
    // The number 9101 also serves as a product, a price book, a batch and an order in the tests
    // below; these are keys of different tables and are not linked by it.
    static constexpr int Grupo = 9101;

    void SetUp() override
    {
        BaseFaturamento::SetUp();
        ExecutarComando(QStringLiteral("update cli set clicontricms = 'S' where cliparcod = 901"));
        // Both CFOP columns hold 5102, so the plain cases get the same code whichever of the two
        // is taken. Tests update this row to shape the tax of the case.
        ExecutarComando(QStringLiteral("insert into gt (gtcod, gtdes, gtaliqicms, gtcfopcod, gtcfopncontricms) values (9101, 'GRUPO', 18, 5102, 5102)"));
    }

    // A product of one unit packaging (code * 10 + 1), stock 5000 in the company, taxed by the group.
    static void Produto(int produto, int grupo = Grupo)
    {
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proncm) values (:0, 'PRODUTO ' || :1, '10063021')"), {produto, produto});
        ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvemult, uvetipo, uveun) values (:0, :1, 'UNIDADE', 1, 'P', 'UN')"),
                        {produto * 10 + 1, produto});
        // The two group columns receive the same group, which keeps the destination state out of
        // play until a test separates them. A group of 0 gives a product that cannot be taxed,
        // used to make a run fail.
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estusacontrolelote, estgtcode, estgtcodi) "
                                       "values (900, :0, 5000, 'N', :1, :2)"),
                        {produto, grupo, grupo});
    }

    struct Linha {
        int produto;
        double qtde;
        // Kept as text so that a price such as 2.50 reaches the database in its decimal form
        // without passing through a binary double.
        QString valor;   // unit price
    };
    // An order of the customer with the lines given, finalised at the counter ("FN") or approved
    // for the server's invoicing ("AA").
    static void Pedido(int pedido, const QList<Linha> &linhas, const QString &status = QStringLiteral("FN"), int cliente = 901)
    {
        // Company, operation, plan and collection are fixed here; a test that needs others updates
        // the order after this helper and before invoicing.
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod, pvopnfcod, pvplpgcod, pvtccod, pvsta, pvsit, pvbloq, "
                                       "pvcadhorario) values (:0, 900, :1, 9001, 9001, 9001, :2, 'APROVADO', 'N', localtimestamp)"),
                        {pedido, cliente, status});
        int seq = 0;
        // Ordered, served and loading quantities start equal, in units with a multiplier of 1. The
        // packaging is product * 10 + 1, so product 9101 uses 91011. Tests on boxes or on partial
        // service change the lines afterwards.
        for (const Linha &l : linhas)
            ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, "
                                           "pviuvemult, pvivlven, pviseq) values (:0, 900, :1, :2, :3, :4, :5, 1, :6, :7)"),
                            {pedido, l.produto, l.produto * 10 + 1, l.qtde, l.qtde, l.qtde, l.valor, ++seq});
        ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), pedido);
        // The value for the loading is summed from the lines, for example 24 at 2.00 gives 48.00.
        // It is computed once: a test that later changes pviqtdeatecar has to set it again.
        ExecutarComando(QStringLiteral("update pv set pvvtatecar = (select sum(pviqtdeatecar * pvivlven) from pvi where pvipvcod = :0) "
                                       "where pvcod = :1"),
                        {pedido, pedido});
    }

    bool faturar(const QList<int> &pedidos)
    {
        TContextoFaturamento c;
        c.canal = QStringLiteral("balcao_pvvarejo");
        c.empresa = Empresa;
        // A new engine for each call, so that the error and the list of invoices read afterwards
        // belong to this run and not to the one before.
        cliente = TFaturamentoCliente{};
        return cliente.FaturarPedidos(c, pedidos);
    }
    // The assertion inside stops this helper and marks the test as failed, but the calling test
    // goes on, so its later comparisons may fail as well.
    static void faturarNoServidor(int pedido)
    {
        auto q = AbrirConsulta(QStringLiteral("select * from f_realizar_faturamento(903, 900, :0, 0, localtimestamp, localtimestamp, 0, 0, 0)"), pedido);
        // The function reports a failure through its row: without an invoice key the message
        // column is shown as the reason.
        ASSERT_GT(q->inteiro(QStringLiteral("nfcod")), 0) << q->texto(QStringLiteral("mensagem")).toStdString();
    }
    static QString texto(const QString &sql, const QVariant &a = QVariant()) { return ValorTexto(SelecionarValor(sql, a)); }

    TFaturamentoCliente cliente;
};

// The customer's fees per instalment go to the other expenses and the total, shared over the
// items; the same on both roads.
TEST_F(FaturamentoClienteTest, TaxasDoClienteEntramNasDespesasRateadasNosItens)
{
    struct Caso {
        const char *nome;
        int cobranca;
        const char *taxaBoleto;
        const char *outrasDespesas;
        int plano;
        const char *esperado;   // nfvodesp nfvc | item shares | instalments
    };
    // In the first case 2.50 * 3 instalments = 7.50, shared as 2.50 per item, and 307.50 / 3 =
    // 102.50. The second shows that the boleto fee is left out under another collection. In the
    // last, 5.00 * 2 instalments = 10.00; the thirds are 3.33, and the first item takes the cent
    // left over, so the shares still add up to 10.00.
    const Caso casos[] = {
        {"boleto 2,50 em 3 parcelas", BoletoGenerico, "2.50", "0", Plano, "7.50 307.50|2.50,2.50,2.50|102.50,102.50,102.50"},
        {"taxa de boleto fora do boleto", Carteira, "2.50", "0", Plano, "0.00 300.00|0.00,0.00,0.00|100.00,100.00,100.00"},
        {"boleto sem taxa", BoletoGenerico, "0", "0", Plano, "0.00 300.00|0.00,0.00,0.00|100.00,100.00,100.00"},
        {"outras despesas em qualquer cobrança", Carteira, "0", "5.00", 9102, "10.00 310.00|3.34,3.33,3.33|155.00,155.00"},
    };
    // A plan of two instalments, so that the fee is seen to follow the number of instalments of
    // the plan and not a fixed 3.
    ExecutarComando(QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgdisp) values (9102, '30/60', '30;60', 2, 'S')"));
    for (int p : {9101, 9102, 9103}) Produto(p);
    int pedido = 91700;
    for (const Caso &c : casos) {
        ExecutarComando(QStringLiteral("update cli set clidespbol = :0, cliodesp = :1 where cliparcod = 901"),
                        {QString::fromLatin1(c.taxaBoleto), QString::fromLatin1(c.outrasDespesas)});
        const int balcao = ++pedido;
        const int servidor = ++pedido;
        const QList<Linha> linhas{{9101, 1, QStringLiteral("100.00")}, {9102, 1, QStringLiteral("100.00")}, {9103, 1, QStringLiteral("100.00")}};
        Pedido(balcao, linhas);
        Pedido(servidor, linhas, QStringLiteral("AA"));
        // Both orders get the case's collection and plan here, because Pedido writes its own fixed
        // ones; it must come before either is invoiced.
        ExecutarComando(QStringLiteral("update pv set pvtccod = :0, pvplpgcod = :1 where pvcod in (:2, :3)"), {c.cobranca, c.plano, balcao, servidor});
        ASSERT_TRUE(faturar({balcao})) << c.nome << ": " << cliente.erro().toStdString();
        faturarNoServidor(servidor);
        // Three parts separated by a bar: header, item shares and instalments. The lists are
        // sorted by sequence because the position of the odd cent is part of what is checked.
        const QString sql = QStringLiteral(
            "select nfvodesp || ' ' || nfvc || '|' || (select string_agg(nfivdesprat::text, ',' order by nfiseq) from nfi where nfinfcod = nfcod) "
            "|| '|' || (select string_agg(cprpgv::text, ',' order by cprpgcod) from cpr join cprpg on cprpgcprcod = cprcod "
            "and cprpgcprempparcod = cprempparcod where cprnfcod = nfcod) from nf where nfpvcod = :0");
        EXPECT_EQ(texto(sql, balcao), QString::fromUtf8(c.esperado)) << c.nome;
        EXPECT_EQ(texto(sql, servidor), QString::fromUtf8(c.esperado)) << c.nome;
    }
}

// The customer's own condition for the plan, its extension days and business days; a
// condition that is no list of days fails naming the plan.
TEST_F(FaturamentoClienteTest, CondicaoEspecialDoClienteProrrogacaoEDiasUteis)
{
    Produto(9101);
    // Replaces the three instalments of plan 9001 for this customer. Two instalments of 50.00 fall
    // due on days 10 and 20, each moved by the extension of 5, which gives 15 and 25.
    ExecutarComando(QStringLiteral("insert into clipp (clippcliparcod, clippppcod, clipptipo, clippparc, clippprorrog) values (901, 9001, 1, '10;20', 5)"));
    Pedido(91801, {{9101, 1, QStringLiteral("100.00")}});
    ASSERT_TRUE(faturar({91801})) << cliente.erro().toStdString();
    const QString parcelas = QStringLiteral("select string_agg(cprpgv || '@' || (cprpgdvenc - nfdtemi), ',' order by cprpgcod) "
                                            "from nf join cpr on cprnfcod = nfcod join cprpg on cprpgcprcod = cprcod "
                                            "and cprpgcprempparcod = cprempparcod where nfpvcod = :0");
    EXPECT_EQ(texto(parcelas, 91801), QStringLiteral("50.00@15,50.00@25"));

    // due dates kept to weekdays: on the date or at most two days later, never on a weekend
    ExecutarComando(QStringLiteral("update conf set conf_parcdiasemana = 'S' where confempparcod = 900"));
    // Seven days in a row include a Saturday and a Sunday whatever the day on which the test runs,
    // so the shift is exercised each time.
    ExecutarComando(QStringLiteral("update clipp set clippparc = '1;2;3;4;5;6;7', clippprorrog = 0"));
    Pedido(91802, {{9101, 1, QStringLiteral("70.00")}});
    ASSERT_TRUE(faturar({91802})) << cliente.erro().toStdString();
    // Instalment n is due n days after issue, so the date difference minus cprpgcod is the shift
    // alone: 2 from a Saturday, 1 from a Sunday, 0 on weekdays. The count appended to the boolean
    // makes sure that all seven instalments were examined.
    EXPECT_EQ(texto(QStringLiteral("select bool_and(extract(isodow from cprpgdvenc) < 6 and cprpgdvenc - nfdtemi - cprpgcod between 0 and 2)::text "
                                   "|| count(*) from nf join cpr on cprnfcod = nfcod join cprpg on cprpgcprcod = cprcod where nfpvcod = 91802")),
              QStringLiteral("true7"));

    // The condition text stays the same list; it is the type that changes and makes the run fail.
    // The message must name plan and customer, and no invoice may remain.
    ExecutarComando(QStringLiteral("update clipp set clipptipo = 2"));
    Pedido(91803, {{9101, 1, QStringLiteral("10.00")}});
    EXPECT_FALSE(faturar({91803}));
    EXPECT_TRUE(cliente.erro().contains(QStringLiteral("O plano de pagamento 9001 do cliente 901"))) << cliente.erro().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfpvcod = 91803")), 0);
}

// An order that asks for a companion shipment invoice: without the shipment operation the run
// fails naming it; with it, a second invoice of the same values outside the ICMS base.
TEST_F(FaturamentoClienteTest, NotaDeSimplesRemessaDoPedidoQueAPede)
{
    Produto(9101);
    Pedido(91901, {{9101, 2, QStringLiteral("50.00")}});
    ExecutarComando(QStringLiteral("update pv set pvacompanhamento = 'S' where pvcod = 91901"));
    // The main invoice alone could have been issued, yet nothing may be left: the order asks for
    // two documents, and they are written together or not at all.
    EXPECT_FALSE(faturar({91901}));
    EXPECT_TRUE(cliente.erro().contains(QStringLiteral("a operação fiscal 270 (tipo AC) não está cadastrada"))) << cliente.erro().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 0);

    // The operation type may already be in the base data, in which case the insert does nothing.
    ExecutarComando(QStringLiteral("insert into topnf (topnfcod) values ('AC') on conflict do nothing"));
    // With opnfcpr 'N' this operation opens no title, which is why a single cpr row is expected at
    // the end for the two invoices.
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfcpr, opnftopnfcod, opnfgtcode, opnfgtcodi, "
                                   "opnfcfopcode, opnfcfopcodi, opnfcfopcodincontricms) values (270, 'REMESSA', 'S', 'GC', 'NF', 'N', 'AC', 9001, 9001, "
                                   "5949, 6949, 6949)"));
    ExecutarComando(QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (900, 270, 9001)"));
    ASSERT_TRUE(faturar({91901})) << cliente.erro().toStdString();
    // Number, operation, total, ICMS and other values, then CFOP, other values and base of the
    // items. Invoice 101 has 2 * 50.00 = 100.00 in the base and 18.00 of tax; invoice 102 carries
    // the same 100.00 as other values, with base and tax at zero.
    EXPECT_EQ(texto(QStringLiteral("select string_agg(nfnum || ':' || nfopnfcod || ':' || nfvc || ':' || nfvlicms::numeric(15,2) || ':' || nfvloutros "
                                   "|| ':' || (select string_agg(nficfopcod || '/' || nfivoutros || '/' || nfibcicms, ',') from nfi where nfinfcod = nfcod), "
                                   "' ' order by nfnum) from nf")),
              QStringLiteral("101:9001:100.00:18.00:0.00:5102/0.00/100.00 102:270:100.00:0.00:100.00:5949/100.00/0.00"));
    // The companion refers to the first invoice by its number, so that number has to be known
    // before this text is written. The date is left out of the comparison because it changes with
    // the day.
    EXPECT_TRUE(texto(QStringLiteral("select nfobs from nf where nfnum = 102"))
                    .startsWith(QStringLiteral("Nota Fiscal de Simples Remessa Referente a Nota Fiscal Tributada de Venda \r\nNo.: 101 Data: ")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs where nfsnfnum = 102 and nfsnfsta = 'FT'")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr")), 1);
}

// The company's automatic packaging conversion: the invoice goes out in the conversion
// packaging with the former one kept; a failed run leaves the order as it was.
TEST_F(FaturamentoClienteTest, ConversaoAutomaticaDeEmbalagemNaNota)
{
    Produto(9101);
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvemult, uvetipo, uveun) values (91012, 9101, 'CAIXA 12', 12, 'S', 'CX')"));
    // Links the unit packaging to the box of 12; together with the company's setting below, this
    // is what the conversion follows.
    ExecutarComando(QStringLiteral("update uve set uve_conv_ssegcod = 91012 where uvecod = 91011"));
    ExecutarComando(QStringLiteral("update conf set conf_conversao_de_emb_auto = 'S' where confempparcod = 900"));
    Pedido(92001, {{9101, 24, QStringLiteral("2.00")}});
    // Read after the failed run and again after the good one, so the same three columns show first
    // that the line is untouched and then that it is converted.
    const QString linha = QStringLiteral("select pviuvecod || ' ' || pviqtdeatecar::numeric(10,2) || ' ' || pvivlven::numeric(10,2) from pvi where pvipvcod = 92001");

    // a species "CF" without an ECF group fails the run: the conversion goes back with it
    ExecutarComando(QStringLiteral("update opnf set opnfesp = 'CF' where opnfcod = 9001"));
    EXPECT_FALSE(faturar({92001}));
    // Still the packaging, quantity and price that Pedido wrote: the conversion shares the fate of
    // the run that failed after it.
    EXPECT_EQ(texto(linha), QStringLiteral("91011 24.00 2.00"));

    ExecutarComando(QStringLiteral("update opnf set opnfesp = 'NF' where opnfcod = 9001"));
    ASSERT_TRUE(faturar({92001})) << cliente.erro().toStdString();
    // 24 units / 12 = 2 boxes, and 2.00 * 12 = 24.00 a box, so the value of the line stays at
    // 48.00.
    EXPECT_EQ(texto(linha), QStringLiteral("91012 2.00 24.00"));
    // First the item as invoiced: 2 boxes, 48.00, 24 base units. Then what the line was before the
    // conversion: packaging 91011, multiplier 1, 24 units at 2.00.
    EXPECT_EQ(texto(QStringLiteral("select nfiuvecod || ' ' || nfiqtde::numeric(10,2) || ' ' || nfivl || ' ' || nfipqtde::numeric(10,2) || ' ' "
                                   "|| nfi_orig_uvessegcod || ' ' || nfi_orig_uvemult::numeric(10,2) || ' ' || nfi_orig_qtdeatecar::numeric(10,2) "
                                   "|| ' ' || nfi_orig_vv::numeric(10,2) from nfi")),
              QStringLiteral("91012 2.00 48.00 24.00 91011 1.00 24.00 2.00"));
    // Stock moves in base units: 5000 - 24 = 4976. Had the 2 boxes been taken as the quantity,
    // 4998 would be left.
    EXPECT_EQ(Contar(QStringLiteral("select estqtde::integer from est where estprocod = 9101")), 4976);
}

// PIS/COFINS copied from the operation when it says so, else from the stock row and its CST;
// the extra credit of the product in the customer's price book.
TEST_F(FaturamentoClienteTest, PisCofinsDaOperacaoOuDoEstoqueECreditoExtra)
{
    Produto(9101);
    // The regime 3 set here is the first half of the key of the CST row stored next; the CST '01'
    // on the stock row is the other half.
    ExecutarComando(QStringLiteral("update emp set empregtribcod = 3 where empparcod = 900"));
    // Written as an upsert because the base data may already hold this regime and CST; the rates
    // end up the same either way.
    ExecutarComando(QStringLiteral("insert into cstpiscofins (cstpiscofins_regtribcod, cstpiscofins_cod, cstpiscofins_aliq_pis, cstpiscofins_aliq_cofins) "
                                   "values (3, '01', 1.65, 7.60) on conflict (cstpiscofins_regtribcod, cstpiscofins_cod) do update "
                                   "set cstpiscofins_aliq_pis = 1.65, cstpiscofins_aliq_cofins = 7.60"));
    ExecutarComando(QStringLiteral("update est set estcstpiscofinscod = '01', estvlpautapis = 0.10, estvlpautacofins = 0.20 where estprocod = 9101"));
    ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes) values (9101, 'LIVRO')"));
    ExecutarComando(QStringLiteral("update lp set lpsta = 'A' where lpcod = 9101"));
    ExecutarComando(QStringLiteral("update cli set clilpcod = 9101 where cliparcod = 901"));
    // The extra credit is found by price book and product together: the customer was given book
    // 9101 above, and this row holds 2.5 for product 9101 in it.
    ExecutarComando(QStringLiteral("insert into tabelas_preco (tp_lp_codigo, tp_pro_codigo, tp_perc_cred_extra) values (9101, 9101, 2.5)"));
    // In SQL a null makes the whole concatenation null, so the two CST columns, which may be
    // empty, are replaced by a dash.
    const QString item = QStringLiteral("select coalesce(nficstpiscofinscod, '-') || ' ' || coalesce(nficofins_cst, '-') || ' ' || nfialiqpis || ' ' "
                                        "|| nfivlpautapis || ' ' || nfipis_percred || ' ' || nfialiqcofins || ' ' || nfivlpautacofins || ' ' "
                                        "|| nficofins_percred || ' ' || nfi_tp_perc_cred_extra from nfi join nf on nfcod = nfinfcod where nfpvcod = :0");
    Pedido(92101, {{9101, 1, QStringLiteral("10.00")}});
    ASSERT_TRUE(faturar({92101})) << cliente.erro().toStdString();
    // CST 01 on both taxes comes from the stock row, 1.65 and 7.60 from the CST row, 0.10 and 0.20
    // from the stock row, and 2.5 from the price book. The credit percentages are zero.
    EXPECT_EQ(texto(item, 92101), QStringLiteral("01 01 1.6500 0.1000 0.0000 7.6000 0.2000 0.0000 2.5000"));

    // The flag 'S' turns the source to the operation. PIS and COFINS get different CSTs, rates and
    // credits, so a value copied to the wrong tax would show. The stock row keeps its old values,
    // which must no longer appear.
    ExecutarComando(QStringLiteral("update opnf set opnfpiscofins = 'S', opnfpis_cst = '06', opnfcofins_cst = '07', opnfpis = 0.65, "
                                   "opnfpis_aliqvalor = 0, opnfpis_percred = 10, opnfcofins = 3, opnfcofins_aliqvalor = 0, opnfcofins_percred = 20 "
                                   "where opnfcod = 9001"));
    // With the price row gone the extra credit must be written as 0, not as null, which would
    // empty the whole string compared below.
    ExecutarComando(QStringLiteral("delete from tabelas_preco"));
    Pedido(92102, {{9101, 1, QStringLiteral("10.00")}});
    ASSERT_TRUE(faturar({92102})) << cliente.erro().toStdString();
    EXPECT_EQ(texto(item, 92102), QStringLiteral("06 07 0.6500 0.0000 10.0000 3.0000 0.0000 20.0000 0.0000"));
}

// Two stations invoice counter orders of one series: the second waits for the first's series
// row and takes the next number; a run rolled back after it took its number leaves no gap; the
// series register reads and searches meanwhile without waiting.
TEST_F(FaturamentoClienteTest, DuasEstacoesNaMesmaSerieNumerosSeguidosSemBuraco)
{
    Produto(9101);
    // Odd orders go to customer 901 and even ones to 902, so the two runs of a race do not share a
    // customer.
    for (int p : {92201, 92202, 92203, 92204}) Pedido(p, {{9101, 1, QStringLiteral("10.00")}}, QStringLiteral("FN"), p % 2 ? 901 : 902);
    // The default connection is switched several times below; this one is kept so that it can be
    // put back for the queries of the test itself.
    TBancoDados *principal = TControleTransacao::ObterDatabase();
    const auto corrida = [&](int pedidoA, int pedidoB, bool confirmarA) {
        auto a = BancoTeste::novaConexao(QStringLiteral("estacao_a"));
        TControleTransacao::DefinirDatabase(a.get());
        // The transaction is opened here and not left to the engine, so the first invoice stays
        // uncommitted when the call returns and its lock on the series row is held until the test
        // ends it.
        a->iniciarTransacao();
        TFaturamentoCliente ca;
        TContextoFaturamento contexto;
        contexto.canal = QStringLiteral("balcao_pvvarejo");
        contexto.empresa = Empresa;
        EXPECT_TRUE(ca.FaturarPedidos(contexto, {pedidoA})) << ca.erro().toStdString();
        // the series register meanwhile, on the program's own connection
        TControleTransacao::DefinirDatabase(principal);
        // These reads run while the first station still holds the series row. If they waited for
        // it the test would hang, because the commit that frees the row comes later on this same
        // thread.
        const QList<TSerieEncontrada> series = PesquisarSeriesNotas(Empresa, QStringLiteral("1"));
        EXPECT_EQ(series.size(), 1);
        EXPECT_EQ(LerSerieNotas(Empresa, 9001).operacoes.size(), 1);
        // Written by the second station's thread and read by this one while both run, hence
        // atomic. The flag and the text below are plain variables, which is sound because they are
        // read after the join.
        std::atomic<int> pidB{0};
        bool okB = false;
        QString erroB;
        // The thread opens its own connection and makes it the default there before it invoices.
        // Its backend number lets the test ask the database whether that session is blocked.
        std::thread b([&] {
            auto conexao = BancoTeste::novaConexao(QStringLiteral("estacao_b"));
            TControleTransacao::DefinirDatabase(conexao.get());
            TConsulta pid(QStringLiteral("select pg_backend_pid()"), conexao.get());
            pid.abrir();
            pidB = pid.valor(0).toInt();
            TFaturamentoCliente cb;
            okB = cb.FaturarPedidos(contexto, {pedidoB});
            erroB = cb.erro();
            // The default is cleared before the connection is destroyed at the end of the thread
            // function, so it does not point to an object that is gone.
            TControleTransacao::DefinirDatabase(nullptr);
        });
        // The result is only stored at this point. The first transaction must end and the thread
        // be joined whatever the answer: a failure that returned here would destroy a running
        // thread and abort the program.
        const bool esperou = BancoTeste::aguardarBloqueio(pidB);
        if (confirmarA)
            a->confirmarTransacao();
        else
            a->cancelarTransacao();
        b.join();
        TControleTransacao::DefinirDatabase(principal);
        EXPECT_TRUE(esperou) << "B never met A's series row";
        EXPECT_TRUE(okB) << erroB.toStdString();
    };
    // The first station holds 101 until its commit; the second, freed by it, reads the new counter
    // and takes 102.
    corrida(92201, 92202, true);
    EXPECT_EQ(texto(QStringLiteral("select string_agg(nfpvcod || ':' || nfnum, ',' order by nfnum) from nf")), QStringLiteral("92201:101,92202:102"));
    // This time the first station takes 103 and is rolled back. The second then finds the counter
    // still at 102 and takes 103 itself, so the numbers stay without a gap.
    corrida(92203, 92204, false);
    EXPECT_EQ(texto(QStringLiteral("select string_agg(nfpvcod || ':' || nfnum, ',' order by nfnum) from nf")),
              QStringLiteral("92201:101,92202:102,92204:103"));
    EXPECT_EQ(texto(QStringLiteral("select pvsta from pv where pvcod = 92203")), QStringLiteral("FN"));
    // The series began at 100 and three invoices remain after four runs, so the counter stands at
    // 103: the cancelled run did not move it.
    EXPECT_EQ(Contar(QStringLiteral("select elseq from el where elempparcod = 900")), 103);
}

TEST_F(FaturamentoClienteTest, PedidoDeBalcaoViraNotaComICMSTituloEstoqueEStatus)
{
    for (int p : {9101, 9102, 9103}) Produto(p);
    Pedido(91101, {{9101, 1, QStringLiteral("100.00")}, {9102, 1, QStringLiteral("100.00")}, {9103, 1, QStringLiteral("100.00")}});

    ASSERT_TRUE(faturar({91101})) << cliente.erro().toStdString();
    ASSERT_EQ(cliente.notas().size(), 1);
    const int nota = cliente.notas().first();
    // Status, model, number, series, ICMS, and twice the total: three items of 100.00 make 300.00,
    // and 18 % of it is 54.00. The series stood at 100, so the first number is 101.
    EXPECT_EQ(texto(QStringLiteral("select nfsta || '/' || nfmodelo || '/' || nfnum || '/' || nfserie || '/' || nfvlicms::numeric(15,2) "
                                   "|| '/' || nfvl || '/' || nfvc from nf where nfcod = :0"),
                    nota),
              QStringLiteral("FT/55/101/1/54.00/300.00/300.00"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfi where nfinfcod = :0 and nfibcicms = 100 and nfialiqicms = 18 and nficfopcod = 5102"), nota), 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs join nf on nfsnfnum = nfnum and nfsnfserie = nfserie and nfsnfparcod = nfparcod "
                                    "and nfsnfempparcod = nfempparcod where nfcod = :0 and nfsnfsta = 'FT'"),
                     nota),
              1);
    // The join also demands that the title's value equals the invoice total, so a title with
    // another value gives no row and the comparison fails. 300.00 over three instalments is 100.00
    // on days 30, 60 and 90.
    EXPECT_EQ(texto(QStringLiteral("select string_agg(cprpgv || '@' || (cprpgdvenc - nfdtemi), ',' order by cprpgcod) "
                                   "from nf join cpr on cprnfcod = nfcod and cprvt = nfvc join cprpg on cprpgcprcod = cprcod "
                                   "and cprpgcprempparcod = cprempparcod where nfcod = :0"),
                    nota),
              QStringLiteral("100.00@30,100.00@60,100.00@90"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv where estmvnatcod = 'S' and estmvdoccod = :0"), nota), 3);
    // Three products of 5000 with one unit sold of each: 15000 - 3 = 14997.
    EXPECT_EQ(Contar(QStringLiteral("select sum(estqtde)::integer from est where estempparcod = 900 and estprocod in (9101, 9102, 9103)")), 14997);
    // The open history row is read as a single value, so besides checking its text the query fails
    // if the order is left with two open rows.
    EXPECT_EQ(texto(QStringLiteral("select pvsta || ':' || (select pvsobs from pvs where pvspvcod = pvcod and pvsdhf is null) from pv where pvcod = 91101")),
              QStringLiteral("FT:Pedido Faturado pelo sistema."));
}

// One table of tax cases, run on both roads: the same item and header values.
TEST_F(FaturamentoClienteTest, ImpostosDosItensIguaisNosDoisCaminhos)
{
    struct Caso {
        const char *nome;
        const char *grupo;   // the group's columns for the case
        // Column assignments pasted into an update of the group. What a case does not name keeps
        // the neutral value that the loop writes first.
        const char *statusOperacao;
        double qtde;
        const char *unitario;
        // nfivl nfivldesc nfibcicms nfivlicms nfivoutros nfivisento nfibcicmsst nfivlicmsst
        const char *esperado;
    };
    // Reduced base: 100 * 61.11 % = 61.11, tax 10.9998, the other 38.89 as other values. Pauta: 10
    // * 2.50 = 25.00, at 12 % 3.00. ST with a margin of 40: 140.00 * 18 % = 25.20, less 12.00
    // gives 13.20. ST pauta: 10 * 15 = 150.00, 27.00 - 12.00 = 15.00. Negative ST: 10.00 - 18.00
    // is written as 0. Exemption discount: 90.00 * 1.10 = 99.00 with 9.00 off.
    const Caso casos[] = {
        {"base reduzida", "gtpercrbcicms = 61.11", "GC", 1, "100.00", "100.00 0.00 61.11 10.9998 38.89 0.00 0.00 0.00"},
        {"pauta", "gtpauta = 2.50, gtaliqicms = 12", "GC", 10, "7.00", "70.00 0.00 25.00 3.0000 0.00 0.00 0.00 0.00"},
        {"ST com IVA", "gtaliqicms = 12, gtaliqicmsret = 18, gtaliqiva = 40", "C", 1, "100.00",
         "100.00 0.00 100.00 12.0000 0.00 0.00 140.00 13.20"},
        {"ST sem operação contábil", "gtaliqicms = 12, gtaliqicmsret = 18, gtaliqiva = 40", "G", 1, "100.00",
         "100.00 0.00 100.00 12.0000 0.00 0.00 0.00 0.00"},
        {"pauta ST por unidade", "gtaliqicms = 12, gtaliqicmsret = 18, gtpautaret = 15", "C", 10, "10.00",
         "100.00 0.00 100.00 12.0000 0.00 0.00 150.00 15.00"},
        {"ST negativo vira zero", "gtaliqicmsret = 10", "GC", 1, "100.00", "100.00 0.00 100.00 18.0000 0.00 0.00 100.00 0.00"},
        {"isento", "gtisento = 'S'", "GC", 1, "100.00", "100.00 0.00 0.00 0.0000 0.00 100.00 0.00 0.00"},
        {"desconto de isenção", "gt_perc_desconto_isencao = 10", "GC", 1, "90.00", "99.00 9.00 90.00 16.2000 0.00 0.00 0.00 0.00"},
        {"alíquota zero", "gtaliqicms = 0", "GC", 1, "100.00", "100.00 0.00 0.00 0.0000 100.00 0.00 0.00 0.00"},
    };
    Produto(9101);
    int pedido = 91200;
    for (const Caso &c : casos) {
        // Brings the group back to plain 18 % before a case. A column that a new case sets has to
        // be listed here too, or its value would leak into the cases after it.
        ExecutarComando(QStringLiteral("update gt set gtaliqicms = 18, gtpercrbcicms = null, gtpauta = null, gtaliqicmsret = null, gtaliqiva = null, "
                                       "gtpautaret = null, gtisento = 'N', gt_perc_desconto_isencao = null where gtcod = 9101"));
        // The text is spliced into the statement because the set of columns varies by case and
        // names cannot be bound as parameters; it comes from the literals of the table above.
        ExecutarComando(QStringLiteral("update gt set %1 where gtcod = 9101").arg(QLatin1String(c.grupo)));
        ExecutarComando(QStringLiteral("update opnf set opnfsta = :0 where opnfcod = 9001"), QString::fromLatin1(c.statusOperacao));
        const int balcao = ++pedido;
        const int servidor = ++pedido;
        Pedido(balcao, {{9101, c.qtde, QString::fromLatin1(c.unitario)}});
        Pedido(servidor, {{9101, c.qtde, QString::fromLatin1(c.unitario)}}, QStringLiteral("AA"));
        ASSERT_TRUE(faturar({balcao})) << c.nome << ": " << cliente.erro().toStdString();
        faturarNoServidor(servidor);
        const QString sql = QStringLiteral(
            "select nfivl || ' ' || nfivldesc || ' ' || nfibcicms || ' ' || nfivlicms || ' ' || nfivoutros || ' ' || nfivisento "
            "|| ' ' || nfibcicmsst || ' ' || nfivlicmsst from nfi join nf on nfcod = nfinfcod where nfpvcod = :0");
        // The two roads are compared with the literal values one by one, so an error that both
        // share is still caught.
        EXPECT_EQ(texto(sql, balcao), QString::fromUtf8(c.esperado)) << c.nome;
        EXPECT_EQ(texto(sql, servidor), QString::fromUtf8(c.esperado)) << c.nome;
        const QString cabecalho = QStringLiteral(
            "select nfvlpro || ' ' || nfvldesc || ' ' || nfbcicms || ' ' || nfvlicms || ' ' || nfvloutros || ' ' || nfvlisento || ' ' "
            "|| nfbcicmsst || ' ' || nfvlicmsst || ' ' || nfvl || ' ' || nfvc || ' ' || nfvicms from nf where nfpvcod = :0");
        // The header has no literal values of its own: the counter's invoice is compared with the
        // server's, which relies on the item checks above for the amounts.
        EXPECT_EQ(texto(cabecalho, balcao), texto(cabecalho, servidor)) << c.nome;
    }
}

TEST_F(FaturamentoClienteTest, RetencaoDeFreteEParcelasSomamOTotal)
{
    ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (99001, 'ORIGEM', 'SP'), (99002, 'DESTINO', 'MG')"));
    // Party 900 is the company and 901 the customer, so the goods go from SP to MG, the pair for
    // which the retention row below is stored.
    ExecutarComando(QStringLiteral("update par set parmuncod = 99001 where parcod = 900"));
    ExecutarComando(QStringLiteral("update par set parmuncod = 99002 where parcod = 901"));
    ExecutarComando(QStringLiteral("insert into freteret (freteret_uforig, freteret_ufdest, freteret_percbc, freteret_aliq) values ('SP', 'MG', 20, 12)"));
    // The product's own ICMS is set to zero, so the tax seen in the first check is that of the
    // freight alone.
    ExecutarComando(QStringLiteral("update gt set gtaliqicms = 0 where gtcod = 9101"));
    Produto(9101);
    Pedido(91301, {{9101, 10, QStringLiteral("100.00")}});
    Pedido(91302, {{9101, 1, QStringLiteral("100.00")}});
    ASSERT_TRUE(faturar({91301, 91302})) << cliente.erro().toStdString();
    // 20 % of the 1000.00 invoiced gives a freight base of 200.00, and 12 % of that gives 24.00.
    // The last part tells that a retention document was linked.
    EXPECT_EQ(texto(QStringLiteral("select nfvc || '/' || nf_freteret_valor || '/' || nf_freteret_icms || '/' || (nf_freteret_cod > 0) "
                                   "from nf where nfpvcod = 91301")),
              QStringLiteral("1000.00/200.00/24.00/true"));
    // 100.00 / 3 leaves a cent over, which goes to the first instalment: 33.34 + 33.33 + 33.33 =
    // 100.00.
    EXPECT_EQ(texto(QStringLiteral("select string_agg(cprpgv::text, ',' order by cprpgcod) from nf join cprpg on cprpgcprcod = "
                                   "(select cprcod from cpr where cprnfcod = nfcod) where nfpvcod = 91302")),
              QStringLiteral("33.34,33.33,33.33"));
}

TEST_F(FaturamentoClienteTest, CupomFiscalSemGrupoECFFalhaSemGravarNada)
{
    Produto(9101);
    // The species 'CF' makes the run look for the product's ECF group, and Produto leaves that
    // column unset.
    ExecutarComando(QStringLiteral("update opnf set opnfesp = 'CF' where opnfcod = 9001"));
    Pedido(91401, {{9101, 1, QStringLiteral("10.00")}});
    EXPECT_FALSE(faturar({91401}));
    EXPECT_TRUE(cliente.erro().startsWith(QStringLiteral("Problema no faturamento! Contate o suporte técnico.\n"))) << cliente.erro().toStdString();
    // The message has two layers, a general opening and the cause. The cause must name the
    // product, since it is the one part that tells the user what to configure.
    EXPECT_TRUE(cliente.erro().contains(QStringLiteral("É necessário configurar um grupo de tributação ECF para o produto: 9101")))
        << cliente.erro().toStdString();
    // Counts over the whole tables are enough because nothing else has been invoiced in this test:
    // one row anywhere would mean a partial write.
    for (const char *tabela : {"nf", "nfi", "nfs", "cpr", "cprpg", "estmv", "nfe"})
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela))), 0) << tabela;
    EXPECT_EQ(texto(QStringLiteral("select pvsta from pv where pvcod = 91401")), QStringLiteral("FN"));
    // The number taken during the run has gone back as well, so the next good invoice does not
    // skip one.
    EXPECT_EQ(Contar(QStringLiteral("select elseq from el where elempparcod = 900")), 100);

    // with the ECF group the same order is invoiced
    ExecutarComando(QStringLiteral("update est set estgtcodecf = 9101 where estprocod = 9101"));
    // The operation still has the species 'CF'; the group alone was missing. It also shows that
    // the failed run left the order fit to be invoiced again.
    EXPECT_TRUE(faturar({91401})) << cliente.erro().toStdString();
}

TEST_F(FaturamentoClienteTest, LotesPorValidadeComSaldoCompartilhadoNaCorrida)
{
    Produto(9101);
    ExecutarComando(QStringLiteral("update est set estusacontrolelote = 'S' where estprocod = 9101"));
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvemult, uvetipo, uveun) values (91012, 9101, 'CAIXA 12', 12, 'S', 'CX')"));
    // L20 expires first, in 10 days, and L30 in 20, so L20 has to be emptied before L30 is
    // touched.
    ExecutarComando(QStringLiteral("insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedtvenc, lotedes) values "
                                   "(9101, 9101, 'L20', current_date, current_date + 10, 'L20'), "
                                   "(9102, 9101, 'L30', current_date, current_date + 20, 'L30')"));
    ExecutarComando(QStringLiteral("insert into estlote (estloteempparcod, estloteprocod, estlotelotecod, estloteqtde) values "
                                   "(900, 9101, 9101, 20), (900, 9101, 9102, 30.5)"));
    Pedido(91501, {{9101, 3, QStringLiteral("24.00")}});
    // Pedido wrote the line in units; this turns it into 3 boxes of 12, so the batches must supply
    // 36 base units and not 3.
    ExecutarComando(QStringLiteral("update pvi set pviuvecod = 91012, pviuvemult = 12 where pvipvcod = 91501"));
    // a second order of the same product draws from what the first left
    Pedido(91502, {{9101, 14, QStringLiteral("2.00")}}, QStringLiteral("FN"), 902);
    // Both orders go in one call, so the balances left by the first must be visible to the second
    // before anything is committed.
    ASSERT_TRUE(faturar({91501, 91502})) << cliente.erro().toStdString();
    // 36 units take the 20 of L20 and 16 of L30, which leaves 14.5; the second order takes 14 of
    // them. Batch quantities are written in base units, hence the multiplier of 1 even for the
    // order in boxes.
    EXPECT_EQ(texto(QStringLiteral("select string_agg(nfpvcod || ':' || l.lotepartida || '=' || nfilotepqtde::numeric(10,1) || '/' || nfiltuvemult, "
                                   "',' order by nfpvcod, l.lotedtvenc) from nfilote join nf on nfcod = nfilotenfcod "
                                   "join lote l on l.lotecod = nfilotelotecod")),
              QStringLiteral("91501:L20=20.0/1,91501:L30=16.0/1,91502:L30=14.0/1"));
    // the batch balances keep their fractions
    EXPECT_EQ(texto(QStringLiteral("select string_agg(estloteqtde::numeric(10,1)::text, ',' order by estlotelotecod) from estlote "
                                   "where estloteprocod = 9101")),
              QStringLiteral("0.0,0.5"));
}

TEST_F(FaturamentoClienteTest, PedidoDe991ItensDaDuasNotasEFalhaNoUltimoNaoDeixaNenhuma)
{
    Produto(9101);
    // Written without the helper because the order needs an observation and lines generated in
    // bulk. The header totals are therefore not computed, and pvvtatecar is set by hand below: 991
    // * 1.00.
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod, pvopnfcod, pvplpgcod, pvtccod, pvsta, pvsit, pvbloq, "
                                   "pvcadhorario, pvobsnf) values (91601, 900, 901, 9001, 9001, 9001, 'FN', 'APROVADO', 'N', localtimestamp, "
                                   "'OBSERVACAO DO PEDIDO')"));
    // One line more than the 990 items that go on an invoice, so the smallest order that needs a
    // second one.
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, "
                                   "pviuvemult, pvivlven, pviseq) select 91601, 900, 9101, 91011, 1, 1, 1, 1, 1.00, s from generate_series(1, 991) s"));
    ExecutarComando(QStringLiteral("update pv set pvvtatecar = 991 where pvcod = 91601"));
    // the last line's product has no tax group: the whole run fails
    Produto(9199, 0);
    // Moves the last line to product 9199 and its packaging, 9199 * 10 + 1 = 91991. The failure
    // thus lies past the first 990 lines, and the invoice made of those must vanish with it.
    ExecutarComando(QStringLiteral("update pvi set pviprocod = 9199, pviuvecod = 91991 where pvipvcod = 91601 and pviseq = 991"));
    EXPECT_FALSE(faturar({91601}));
    EXPECT_TRUE(cliente.erro().contains(QStringLiteral("9199"))) << cliente.erro().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select elseq from el where elempparcod = 900")), 100);

    ExecutarComando(QStringLiteral("update est set estgtcode = 9101, estgtcodi = 9101 where estprocod = 9199"));
    ASSERT_TRUE(faturar({91601})) << cliente.erro().toStdString();
    // Number, items and observation of each invoice: 990 lines on the first and the remaining one
    // on the second. The order's observation goes to the first alone; the dash stands for a null.
    EXPECT_EQ(texto(QStringLiteral("select string_agg(nfnum || ':' || (select count(*) from nfi where nfinfcod = nfcod) || ':' "
                                   "|| coalesce(nfobs, '-'), ',' order by nfnum) from nf")),
              QStringLiteral("101:990:OBSERVACAO DO PEDIDO,102:1:-"));
}

} // namespace

namespace {

// The invoice's instalments settled as it is invoiced when the company settles automatically:
// one "LA" document per instalment on the automatic-settlement cash box, its history and link,
// the same on both roads; the cash-and-carry sale leaves them open; a company without that cash
// box fails the run and leaves nothing.
TEST_F(FaturamentoClienteTest, EfetivacaoAutomaticaDasParcelasNosDoisCaminhos)
{
    // The settlement is supplied to the invoicing as a callback, which receives the cash box and
    // the title's data. It stays installed until it is replaced, hence the reset at the end of the
    // test.
    DefinirEfetivacaoNota([](int caixa, TFonteDados *p) { TServicoEfetivacaoComContas(OrigemNotaFiscal).EfetivarSemBaixa(caixa, 0, p); });
    ExecutarComando(QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (7, 900, 'AUTOMATICO', 'CAIXA')"));
    Produto(9101);
    struct Caso {
        const char *nome;
        bool servidor;     // the order invoicing window's run instead of the counter's
        bool permitida;    // the counter's context (the cash-and-carry sale turns it off)
        const char *efetivarAuto;
        int caixa;
        const char *esperado;   // instalment statuses | documents "status@cash box" | links; or the failure
    };
    // An expected text with bars describes a successful run; one without is part of an error
    // message. The sale of 3 * 100.00 gives three instalments, so a settled case shows three
    // statuses, three documents and three links, and an unsettled one open statuses, no document
    // and 0 links.
    const Caso casos[] = {
        {"balcão efetiva", false, true, "S", 7, "E,E,E|LA@7#Referente a saida de Mercadoria,LA@7#Referente a saida de Mercadoria,LA@7#Referente a saida de Mercadoria|3"},
        {"servidor efetiva", true, true, "S", 7, "E,E,E|LA@7#Referente a saida de Mercadoria,LA@7#Referente a saida de Mercadoria,LA@7#Referente a saida de Mercadoria|3"},
        {"venda de balcão não efetiva", false, false, "S", 7, "A,A,A||0"},
        {"empresa sem efetivação: balcão", false, true, "N", 7, "A,A,A||0"},
        {"empresa sem efetivação: servidor", true, true, "N", 7, "A,A,A||0"},
        {"sem caixa: balcão", false, true, "S", 0, "O caixa para efetivação automática não está configurado"},
        {"sem caixa: servidor", true, true, "S", 0, "O caixa para efetivação automática não está configurado"},
    };
    int pedido = 91900;
    for (const Caso &c : casos) {
        // Both settings are written for every case, so none inherits the previous one. A cash box
        // of 0 stands for a company that has not chosen one.
        ExecutarComando(QStringLiteral("update conf set confefetivarauto = :0, confcxefetautomatica = :1 where confempparcod = 900"),
                        {QString::fromLatin1(c.efetivarAuto), c.caixa});
        ++pedido;
        Pedido(pedido, {{9101, 3, QStringLiteral("100.00")}}, c.servidor ? QStringLiteral("AA") : QStringLiteral("FN"));
        QString falha;
        if (c.servidor) {
            // The server cases go through the service and not through faturarNoServidor, because
            // the settlement under test is done by the code around the database function.
            TServicoFaturamento s;
            s.perguntar = [](const QString &) { return true; };
            const TResultadoFaturamento r = s.FaturarPedidos({pedido}, Dados());
            if (!r.confirmado) falha = r.erro;
        } else {
            TContextoFaturamento ctx;
            ctx.canal = QStringLiteral("balcao_pvvarejo");
            ctx.empresa = Empresa;
            ctx.efetivacaoAutomaticaPermitida = c.permitida;
            TFaturamentoCliente f;
            if (!f.FaturarPedidos(ctx, {pedido})) falha = f.erro();
        }
        // A document is listed only if it has an 'LA' history row, so a missing history shows as a
        // missing document. The coalesce keeps the string from turning null when there is none.
        const QString obtido = texto(QStringLiteral(
            "select string_agg(cprpgsta, ',' order by cprpgcod) || '|' "
            "|| coalesce((select string_agg(docsta || '@' || docefetcxcod || '#' || coalesce(docobs, ''), ',' order by doccod) from doc join cde on cdedoccod = doccod "
            "   and cdecprpgcprempparcod = docempparcod where cdecprpgcprcod = cprcod and cdecprpgcprempparcod = cprempparcod "
            "   and exists (select 1 from docs where docsdoccod = doccod and docsdocempparcod = docempparcod and docsdocsta = 'LA')), '') "
            "|| '|' || (select count(*) from cde where cdecprpgcprcod = cprcod and cdecprpgcprempparcod = cprempparcod) "
            "from nf join cpr on cprnfcod = nfcod and cprempparcod = nfempparcod join cprpg on cprpgcprcod = cprcod "
            "and cprpgcprempparcod = cprempparcod where nfpvcod = :0 group by cprcod, cprempparcod"),
            pedido);
        // The bar decides which half of the checks applies, so an expected error message must not
        // contain one.
        if (QString::fromUtf8(c.esperado).contains(u'|')) {
            EXPECT_TRUE(falha.isEmpty()) << c.nome << ": " << falha.toStdString();
            EXPECT_EQ(obtido, QString::fromUtf8(c.esperado)) << c.nome;
        } else {
            EXPECT_TRUE(falha.contains(QString::fromUtf8(c.esperado))) << c.nome << ": " << falha.toStdString();
            // The title's failure comes after the invoice has been prepared, so the invoice must
            // be gone and the order must be back in the status with which it was created.
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfpvcod = :0"), pedido), 0) << c.nome;
            EXPECT_EQ(texto(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido), c.servidor ? QStringLiteral("AA") : QStringLiteral("FN"))
                << c.nome;
        }
    }
    // Removes the callback for the tests that follow. A fatal assertion in the loop above would
    // return before this line and leave it installed.
    DefinirEfetivacaoNota({});
}

// The stock each operation status moves: "G" the stock, "C" the fiscal stock alone, "GC" both;
// of 12 served at the counter and 10 invoiced the 2 left over go to the divergence, and the
// invoiced order reserves nothing afterwards. The server's road invoices what was served (10)
// and moves the same stock.
TEST_F(FaturamentoClienteTest, EstoqueFisicoFiscalReservaEDivergenciaPorStatus)
{
    struct Caso {
        const char *status;
        int estoque, fiscal, divergencia;   // changes after invoicing 10 of 12 served
        int reservaAntes;
    };
    // The divergence of 2 is the 12 served less the 10 invoiced. It appears where the physical
    // stock moves; under "C" there is neither a reservation before nor a divergence after.
    const Caso casos[] = {
        {"G", -10, 0, 2, 12},
        {"C", 0, -10, 0, 0},
        {"GC", -10, -10, 2, 12},
    };
    Produto(9101);
    // The fiscal stock starts at 3000 against 5000 of physical stock, and reservation and
    // divergence start at 0, so the columns can be told apart.
    ExecutarComando(QStringLiteral("update est set estqtdecont = 3000, estqtderes = 0, estqtdediverg = 0 where estempparcod = 900 and estprocod = 9101"));
    // The position in this string is the index used below: 0 stock, 1 fiscal stock, 2 reservation,
    // 3 divergence.
    const QString saldo = QStringLiteral(
        "select estqtde::integer || ' ' || estqtdecont::integer || ' ' || estqtderes::integer || ' ' || estqtdediverg::integer "
        "from est where estempparcod = 900 and estprocod = 9101");
    const auto numeros = [&] {
        QList<int> r;
        for (const QString &v : texto(saldo).split(QLatin1Char(' '))) r << v.toInt();
        return r;
    };
    int pedido = 91500;
    for (const Caso &c : casos) {
        ExecutarComando(QStringLiteral("update opnf set opnfsta = :0 where opnfcod = 9001"), QString::fromLatin1(c.status));
        // the counter: 12 served, 10 of them for the loading
        const int balcao = ++pedido;
        Pedido(balcao, {{9101, 12, QStringLiteral("10.00")}});
        ExecutarComando(QStringLiteral("update pvi set pviqtdeatecar = 10 where pvipvcod = :0"), balcao);
        // Pedido summed the value on 12 units, 120.00; with 10 for the loading it must be 10 *
        // 10.00 = 100.00.
        ExecutarComando(QStringLiteral("update pv set pvvtatecar = 100 where pvcod = :0"), balcao);
        // The order was inserted directly, so its reservation is computed here; the snapshot that
        // follows must already contain the 12.
        ExecutarComando(QStringLiteral("select f_tratar_reserva(900)"));
        // The stock is not reset between cases, so they are judged by the difference from this
        // snapshot. The reservation is the exception and must reach exactly 0.
        const QList<int> antes = numeros();
        EXPECT_EQ(antes[2], c.reservaAntes) << c.status;
        ASSERT_TRUE(faturar({balcao})) << c.status << ": " << cliente.erro().toStdString();
        QList<int> depois = numeros();
        EXPECT_EQ(depois[0] - antes[0], c.estoque) << c.status << " estqtde";
        EXPECT_EQ(depois[1] - antes[1], c.fiscal) << c.status << " estqtdecont";
        EXPECT_EQ(depois[2], 0) << c.status << " estqtderes: the counter releases the reservation";
        EXPECT_EQ(depois[3] - antes[3], c.divergencia) << c.status << " estqtdediverg";

        // the server's road: 10 served, 10 invoiced; the run recomputes the reservation
        const int servidor = ++pedido;
        Pedido(servidor, {{9101, 10, QStringLiteral("10.00")}}, QStringLiteral("AA"));
        ExecutarComando(QStringLiteral("select f_tratar_reserva(900)"));
        const QList<int> antesServidor = numeros();
        faturarNoServidor(servidor);
        ExecutarComando(QStringLiteral("select f_tratar_reserva(900)"));
        depois = numeros();
        EXPECT_EQ(depois[0] - antesServidor[0], c.estoque) << c.status << " estqtde (server)";
        EXPECT_EQ(depois[1] - antesServidor[1], c.fiscal) << c.status << " estqtdecont (server)";
        EXPECT_EQ(depois[2], 0) << c.status << " estqtderes (server)";
        // Served and invoiced quantities are equal on this road, so nothing is left over and the
        // divergence keeps its value.
        EXPECT_EQ(depois[3], antesServidor[3]) << c.status << " estqtdediverg (server)";
    }
}

// An order under a fiscal-only operation is served from the fiscal stock the company's other
// open fiscal orders leave, never twice from the same units.
TEST_F(FaturamentoClienteTest, FiscalNaoVendeDuasVezesOMesmoEstoqueContabil)
{
    Produto(9101);
    // The physical stock stays at 5000, far above the 20 ordered, so a shortage below can come
    // from the fiscal stock of 15 alone.
    ExecutarComando(QStringLiteral("update est set estqtdecont = 15 where estempparcod = 900 and estprocod = 9101"));
    ExecutarComando(QStringLiteral("update opnf set opnfsta = 'C' where opnfcod = 9001"));
    Pedido(91601, {{9101, 10, QStringLiteral("10.00")}}, QStringLiteral("AA"));
    Pedido(91602, {{9101, 10, QStringLiteral("10.00")}}, QStringLiteral("AA"));
    // Pedido writes its lines as already served; they go back to zero so that the function called
    // next is what serves them.
    ExecutarComando(QStringLiteral("update pvi set pviqtdeate = 0, pviqtdeatecar = 0 where pvipvcod in (91601, 91602)"));
    const QString atendida = QStringLiteral("select pviqtdeate::integer from pvi where pvipvcod = :0");
    // The order of the two calls decides the outcome: the first order takes its full 10, and the
    // second finds 15 - 10 = 5.
    ExecutarComando(QStringLiteral("select f_atender_itens_pedido(900, 91601, 901, true, true)"));
    ExecutarComando(QStringLiteral("select f_atender_itens_pedido(900, 91602, 901, true, true)"));
    EXPECT_EQ(texto(atendida, 91601), QStringLiteral("10"));
    EXPECT_EQ(texto(atendida, 91602), QStringLiteral("5"));
}

// The destination state of the invoice, and with it the tax group and the CFOP, on both roads:
// the customer registered in the company's state (SP) and delivered in another (MG).
TEST_F(FaturamentoClienteTest, EstadoDeDestinoPorTipoDeOperacaoEConfiguracao)
{
    struct Caso {
        const char *tipo;           // opnftopnfcod
        const char *faturarCad;     // conf_faturar_end_cad
        const char *ufPedido;       // pvufmf
        const char *esperado;       // group/CFOP
    };
    // Group 9101 with CFOP 5102 stands for a destination in SP, 9102 with 6102 for one outside it,
    // whether MG or RJ. The configuration flag sends "VE" to the registered address, while the
    // last case keeps the delivery address in spite of it.
    const Caso casos[] = {
        {"VE", "N", "", "9102/6102"},    // the delivery address
        {"VE", "S", "", "9101/5102"},    // the registered address
        {"MF", "N", "RJ", "9102/6102"},  // the order's own state
        {"MF", "S", "SP", "9101/5102"},
        {"AC", "S", "", "9102/6102"},    // always the delivery address
    };
    ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (99001, 'ORIGEM', 'SP'), (99002, 'DESTINO', 'MG')"));
    ExecutarComando(QStringLiteral("update par set parmuncod = 99001 where parcod in (900, 901)"));
    // The registered city stays in SP and the delivery city is in MG, so the group written on the
    // item tells which of the two addresses was used.
    ExecutarComando(QStringLiteral("update cli set climuncodent = 99002 where cliparcod = 901"));
    ExecutarComando(QStringLiteral("insert into gt (gtcod, gtdes, gtaliqicms, gtcfopcod, gtcfopncontricms) values (9102, 'INTERESTADUAL', 12, 6102, 6102)"));
    Produto(9101);
    // the manifest operations take the stock row's manifest groups
    ExecutarComando(QStringLiteral("update est set estgtcodi = 9102, estgtcodme = 9101, estgtcodmi = 9102 where estempparcod = 900 and estprocod = 9101"));
    // The operation now carries CFOPs of its own. The code for a customer who is no contributor
    // differs from the interstate one, so a wrong choice between them would show; SetUp marked
    // customer 901 as a contributor.
    ExecutarComando(QStringLiteral("update opnf set opnfcfop = 'S', opnfcfopcode = 5102, opnfcfopcodi = 6102, opnfcfopcodincontricms = 6108 "
                                   "where opnfcod = 9001"));
    int pedido = 91700;
    for (const Caso &c : casos) {
        ExecutarComando(QStringLiteral("update opnf set opnftopnfcod = :0 where opnfcod = 9001"), QString::fromLatin1(c.tipo));
        ExecutarComando(QStringLiteral("update conf set conf_faturar_end_cad = :0 where confempparcod = 900"), QString::fromLatin1(c.faturarCad));
        const int balcao = ++pedido;
        const int servidor = ++pedido;
        Pedido(balcao, {{9101, 1, QStringLiteral("100.00")}});
        Pedido(servidor, {{9101, 1, QStringLiteral("100.00")}}, QStringLiteral("AA"));
        // An empty text in the table becomes null here, that is, an order without a state of its
        // own. Both orders get the same value, after Pedido and before invoicing.
        ExecutarComando(QStringLiteral("update pv set pvufmf = nullif(:0, '') where pvcod in (:1, :2)"), {QString::fromLatin1(c.ufPedido), balcao, servidor});
        ASSERT_TRUE(faturar({balcao})) << c.tipo << ": " << cliente.erro().toStdString();
        faturarNoServidor(servidor);
        const QString sql = QStringLiteral("select nfigtcod || '/' || nficfopcod from nfi join nf on nfcod = nfinfcod where nfpvcod = :0");
        EXPECT_EQ(texto(sql, balcao), QString::fromLatin1(c.esperado)) << c.tipo << " " << c.faturarCad << " " << c.ufPedido;
        EXPECT_EQ(texto(sql, servidor), QString::fromLatin1(c.esperado)) << c.tipo << " " << c.faturarCad << " " << c.ufPedido << " (server)";
    }
}

// The rates the invoicing writes, on both roads, read the same under both column names: the
// NF-e reads the current ones (IPI rate, base reduction, pauta, ST rate, margin, CSOSN, Simples
// credit).
TEST_F(FaturamentoClienteTest, AliquotasDoItemIguaisNosDoisNomesParaANFe)
{
    struct Caso {
        const char *nome;
        const char *grupo;
        const char *statusOperacao;
        double qtde;
        // nfialiqipi nfipercredbcicms nfivlpautaicms nfialiqicmsst nfialiqiva nficsosncod nfialiqcredsn
        const char *esperado;
    };
    // Each case sets one kind of rate and expects zeros in the other columns, so a rate written to
    // the wrong column shows. They are rates and not amounts: the pauta stays 2.5000 for 10 units,
    // and the margin is the 40 of the group.
    const Caso casos[] = {
        {"IPI", "gtpercipi = 10", "GC", 1, "10.0000 0.0000 0.0000 0.0000 0.0000 - 0.0000"},
        {"base reduzida", "gtpercrbcicms = 61.11", "GC", 1, "0.0000 61.1100 0.0000 0.0000 0.0000 - 0.0000"},
        {"pauta", "gtpauta = 2.50", "GC", 10, "0.0000 0.0000 2.5000 0.0000 0.0000 - 0.0000"},
        {"ST com IVA", "gtaliqicmsret = 18, gtaliqiva = 40", "C", 1, "0.0000 0.0000 0.0000 18.0000 40.0000 - 0.0000"},
        {"crédito do Simples e CSOSN", "gtpcredsn = 1.25, gtcsosncod = 101", "GC", 1, "0.0000 0.0000 0.0000 0.0000 0.0000 101 1.2500"},
    };
    Produto(9101);
    int pedido = 91800;
    for (const Caso &c : casos) {
        // The same reset as in the tax cases, with the columns of this table: one left out would
        // carry a rate into the next case.
        ExecutarComando(QStringLiteral("update gt set gtaliqicms = 18, gtpercrbcicms = null, gtpauta = null, gtaliqicmsret = null, gtaliqiva = null, "
                                       "gtpercipi = null, gtpcredsn = null, gtcsosncod = null where gtcod = 9101"));
        ExecutarComando(QStringLiteral("update gt set %1 where gtcod = 9101").arg(QLatin1String(c.grupo)));
        ExecutarComando(QStringLiteral("update opnf set opnfsta = :0 where opnfcod = 9001"), QString::fromLatin1(c.statusOperacao));
        const int balcao = ++pedido;
        const int servidor = ++pedido;
        Pedido(balcao, {{9101, c.qtde, QStringLiteral("100.00")}});
        Pedido(servidor, {{9101, c.qtde, QStringLiteral("100.00")}}, QStringLiteral("AA"));
        ASSERT_TRUE(faturar({balcao})) << c.nome << ": " << cliente.erro().toStdString();
        faturarNoServidor(servidor);
        for (int p : {balcao, servidor}) {
            const QString atuais = QStringLiteral(
                "select nfialiqipi || ' ' || nfipercredbcicms || ' ' || nfivlpautaicms || ' ' || nfialiqicmsst || ' ' || nfialiqiva "
                "|| ' ' || coalesce(nficsosncod, '-') || ' ' || nfialiqcredsn from nfi join nf on nfcod = nfinfcod where nfpvcod = :0");
            // The former columns are cast to four decimals so that their text has the same form as
            // the current ones and both can be compared with one expected string.
            const QString antigas = QStringLiteral(
                "select nfipercipi::numeric(15,4) || ' ' || nfigtpercrbcicms::numeric(15,4) || ' ' || nfigtpauta::numeric(15,4) || ' ' "
                "|| nfigtaliqicmsret::numeric(15,4) || ' ' || nfigtaliqiva::numeric(15,4) || ' ' || coalesce(nfigtcsosncod::text, '-') "
                "|| ' ' || nfipcredsn::numeric(15,4) from nfi join nf on nfcod = nfinfcod where nfpvcod = :0");
            EXPECT_EQ(texto(atuais, p), QString::fromUtf8(c.esperado)) << c.nome << (p == servidor ? " (server)" : "");
            EXPECT_EQ(texto(antigas, p), QString::fromUtf8(c.esperado)) << c.nome << (p == servidor ? " (server)" : "");
        }
    }
}

// The order line's cost, commission rules and supplier go to the item; the accumulated sales
// take the cost on the quantity in base units: 3 boxes of 12 at 1.00 a unit cost 36.00.
TEST_F(FaturamentoClienteTest, CustoEComissoesDaLinhaNoItemECustoDoDia)
{
    Produto(9101);
    // The net weight of 6 and the volume of 1 belong to one box, so 3 boxes must give the invoice
    // a weight of 18 and 3 volumes.
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvemult, uvetipo, uveun, uvepesoliq, uvevolume) "
                                   "values (91012, 9101, 'CAIXA 12', 12, 'S', 'CX', 6, 1)"));
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (905, 'FORNECEDOR') on conflict do nothing"));
    // This row links the product to supplier 905, the code expected as the last value of the item.
    ExecutarComando(QStringLiteral("insert into fpe (fpeempparcod, fpeprocod, fpeforparcod) values (900, 9101, 905)"));
    ExecutarComando(QStringLiteral("update opnf set opnftopnfcod = 'VE' where opnfcod = 9001"));
    for (const QString &status : {QStringLiteral("FN"), QStringLiteral("AA")}) {
        const int pedido = status == QLatin1String("FN") ? 91901 : 91902;
        Pedido(pedido, {{9101, 3, QStringLiteral("30.00")}}, status);
        // The line is inserted in units and becomes 3 boxes of 12 here. Nearly each column gets a
        // value different from its neighbours, so that two swapped on the way to the item would
        // show.
        ExecutarComando(QStringLiteral("update pvi set pviuvecod = 91012, pviuvemult = 12, pvicustoreal = 1, pvicecod = 7, pvicrcecrcod = 3, "
                                       "pvicrceperccom = 2.5, pvicrcecarencia = 10, pvialtcrceperccom = 1, pvicrtcperccom = 0.5, "
                                       "pvi_val_vendido = 90, pvivcfi = 1.10, pvivccb = 1.20, pvi_qtde_bon = 1, pvi_lpclp_perc_com = 1.5, "
                                       "pvi_vvinculado = 0.5 where pvipvcod = :0"),
                        pedido);
        if (status == QLatin1String("FN")) {
            ASSERT_TRUE(faturar({pedido})) << cliente.erro().toStdString();
        } else {
            faturarNoServidor(pedido);
        }
        // The quantity of 36 is 3 * 12 in base units, and the cost of 1.00 is per base unit; the
        // accumulated sales multiply the two.
        EXPECT_EQ(texto(QStringLiteral("select nficre::numeric(15,2) || ' ' || nficustoreal::numeric(15,2) || ' ' || nfipqtde::integer || ' ' "
                                       "|| nficecod || ' ' || nfipcrcecrcod || ' ' || nfipcrceperccom::numeric(15,2) || ' ' || nfipcrcecarencia "
                                       "|| ' ' || nfipaltcrceperccom::numeric(15,2) || ' ' || nfipcrtcperccom::numeric(15,2) || ' ' "
                                       "|| nfi_val_vendido::numeric(15,2) || ' ' || nfiforparcod "
                                       "from nfi join nf on nfcod = nfinfcod where nfpvcod = :0"),
                        pedido),
                  QStringLiteral("1.00 1.00 36 7 3 2.50 10 1.00 0.50 90.00 905"))
            << status.toStdString();
        // Weight and volume are per box: 3 * 6 = 18 and 3 * 1 = 3.
        EXPECT_EQ(texto(QStringLiteral("select nfpesoliq::integer || ' ' || nfvol::integer from nf where nfpvcod = :0"), pedido),
                  QStringLiteral("18 3"))
            << status.toStdString();
        // financial and book costs, bonus quantity, price-book commission and the linked value
        // of the ordered quantity, summed on the header and billed on top of the products
        EXPECT_EQ(texto(QStringLiteral("select nfipvcfi::numeric(15,2) || ' ' || nfipvccb::numeric(15,2) || ' ' || nfi_qtde_bon::numeric(15,2) "
                                       "|| ' ' || nfi_lpclp_perc_com::numeric(15,2) || ' ' || nfi_vvinculado::numeric(15,2) || ' ' "
                                       "|| nf_vvinculado::numeric(15,2) || ' ' || (nfvl - nfvlpro - nfvlipi - nfvlicmsst + nfvldesc - nfvlfrete "
                                       "- nfvlseguro - nfvloutrasdesp)::numeric(15,2) from nfi join nf on nfcod = nfinfcod where nfpvcod = :0"),
                        pedido),
                  QStringLiteral("1.10 1.20 1.00 1.50 1.50 1.50 1.50"))
            << status.toStdString();
    }
    // Covers the single day of today, so it takes in both invoices of the loop, one from either
    // road.
    const TFiltroSQL s = SqlVendaAcumulada(Empresa, QDate::currentDate(), QDate::currentDate());
    const auto q = AbrirConsulta(s.sql, s.valores);
    ASSERT_FALSE(q->vazia());
    // 36 base units at 1.00 on each invoice. A cost taken on the 3 boxes would give 6.00 for the
    // two.
    EXPECT_EQ(ValorDecimal(q->valor(QStringLiteral("custo"))).paraTexto(2), QStringLiteral("72.00"));   // two invoices of 36.00
}

// The title of an order with a guarantor is his debt; the insurance goes to the items as the
// freight does, adding up to the header's; on both roads.
TEST_F(FaturamentoClienteTest, AvalistaDevedorDoTituloESeguroRateadoNosItens)
{
    for (int p : {9101, 9102, 9103}) Produto(p);
    struct Caso {
        const char *status;
        int pedido;
        int avalista;
        const char *devedor;
    };
    // An avalista of 0 means an order without a guarantor, in which case the debtor must be the
    // customer, 901.
    const Caso casos[] = {{"FN", 92001, 902, "902"}, {"AA", 92002, 902, "902"}, {"FN", 92003, 0, "901"}, {"AA", 92004, 0, "901"}};
    for (const Caso &c : casos) {
        Pedido(c.pedido, {{9101, 1, QStringLiteral("100.00")}, {9102, 1, QStringLiteral("100.00")}, {9103, 1, QStringLiteral("100.00")}},
               QString::fromLatin1(c.status));
        // The nullif turns 0 into null, so the order refers to no party instead of party 0. The
        // insurance of 10 does not divide evenly over three equal items, which brings out the
        // rounding.
        ExecutarComando(QStringLiteral("update pv set pvavalparcod = nullif(:0, 0), pvvlseguro = 10 where pvcod = :1"), {c.avalista, c.pedido});
        if (QLatin1String(c.status) == QLatin1String("FN")) {
            ASSERT_TRUE(faturar({c.pedido})) << cliente.erro().toStdString();
        } else {
            faturarNoServidor(c.pedido);
        }
        // The title stays with customer 901 in both situations; the debtor column alone changes to
        // the guarantor.
        EXPECT_EQ(texto(QStringLiteral("select cprparcod || '|' || cprdevparcod || '|' || cprobs from cpr join nf on nfcod = cprnfcod "
                                       "where nfpvcod = :0"),
                        c.pedido),
                  QStringLiteral("901|%1|Referente a saida de Mercadoria").arg(QLatin1String(c.devedor)))
            << c.status << c.pedido;
        // The share is held in two columns, which must agree. 10 / 3 gives 3.33 with a cent left
        // for the first item: 3.34 + 3.33 + 3.33 = 10.00.
        EXPECT_EQ(texto(QStringLiteral("select string_agg(nfivlseguro::text || '=' || nfi_seguro::text, ',' order by nfiseq) "
                                       "from nfi join nf on nfcod = nfinfcod where nfpvcod = :0"),
                        c.pedido),
                  QStringLiteral("3.34=3.34,3.33=3.33,3.33=3.33"))
            << c.status << c.pedido;
    }
}

} // namespace
