// The counter order's save without its window: the checks before any write, the one
// transaction (served quantities, blocks, loading), the hand-over to the cash desk, the
// header discount spread over the items, and two stations at once.
#include "counter/GravacaoPVBalcao.h"
#include "sales/orders/PedidoTeste.h"

#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ControleTransacao.h"
#include "framework/forms/AberturaJanelas.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"

#include <atomic>
#include <thread>
#include <tuple>

namespace {

// Amounts come in as text so that an expected value such as 3.35 or 0.07 does not pass through a
// binary double, which cannot hold it exactly; the tests compare cents for equality.
Decimal DG(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

// Company 7600; customer 7601 (CNPJ, limit 100000); rep 7602; clerk 7609; boleto 7610 (0 to 60
// days) and cash 7611; plans 7620 (cash) and 7621 (30 days); operation 7630 'G'; products
// 7700, 7701 and 7702 (packaging x1) with 10 units each in stock.
class GravacaoBalcaoTest : public TesteComBanco {
protected:
    // The base SetUp and the company and customer preparations run first because the later
    // statements build on their rows: the credit limit is an update of customer 7601, which
    // changes nothing if that row does not exist yet. The inserts skip rows already present, so a
    // row left with other values would be kept as it is.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararEmpresaPedido(7600);
        PrepararClientePedido(7601, QStringLiteral("12345678000199"));
        ParceiroUsuarioLogado = 7609;
        ExecutarTodos({
            QStringLiteral("insert into par (parcod, pardes, parsit) values (7602, 'RCA', 'A'), (7609, 'BALCONISTA', 'A'), (7608, 'OUTRA BALCONISTA', 'A') "
                           "on conflict do nothing"),
            QStringLiteral("insert into rca (rcaparcod) values (7602) on conflict do nothing"),
            QStringLiteral("update cli set clilim = 100000 where cliparcod = 7601"),
            QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom, tcpzmediomin, tcpzmediomax, tctipo) values "
                           "(7610, 'BOLETO', 'BO', 'S', 0, 60, 'BOLETO'), (7611, 'DINHEIRO', 'DH', 'S', 0, 0, 'DINHEIRO') on conflict do nothing"),
            QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgpzmedio, plpgnumparc, plpgdisp, plpgtipo) values "
                           "(7620, 'A VISTA', 0, 1, 'S', 'P'), (7621, '30 DIAS', 30, 1, 'S', 'P') on conflict do nothing"),
            QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod) values (7630, 'VENDA', 'G', 'A', 'S', 'VE') "
                           "on conflict do nothing"),
            QStringLiteral("insert into pro (procod, prodes) values (7700, 'PRODUTO A'), (7701, 'PRODUTO B'), (7702, 'PRODUTO C') on conflict do nothing"),
            QStringLiteral("insert into uve (uvecod, uveprocod, uvemult, uvedes, uveun) values (77001, 7700, 1, 'UN', 'UN'), (77011, 7701, 1, 'UN', 'UN'), "
                           "(77021, 7702, 1, 'UN', 'UN') on conflict do nothing"),
            QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estqtderes) values (7600, 7700, 10, 0), (7600, 7701, 10, 0), "
                           "(7600, 7702, 10, 0) on conflict do nothing"),
        });
        // Replaces the opening of the print manager with a recorder, so a save's hand-over can be
        // read as text. The lambda captures this fixture, so it must not stay installed after the
        // test ends.
        DefinirAberturaGerenciadorImpressao([this](const QString &chave, const QString &parametros) { impressos << chave + QLatin1Char('|') + parametros; });
    }
    // Puts an empty handler back, because the one installed by SetUp holds a pointer to a fixture
    // that is destroyed right after the test.
    void TearDown() override { DefinirAberturaGerenciadorImpressao({}); }

    // A counter order in typing with its header stored and items (product, quantity, table,
    // sale) written as the item entry writes them.
    int pedido(const std::vector<std::tuple<int, const char *, const char *, const char *>> &itens)
    {
        // The order starts in typing and held by clerk 7609, with the same rep, customer,
        // operation, plan and charge that cabecalho() returns. Keep the two in step: a test that
        // alters one header field relies on the others matching what is stored.
        const int p = NovoPedidoBalcao(7600, 7609);
        ExecutarComando(QStringLiteral("update pv set pvcliparcod = 7601, pvrcaparcod = 7602, pvopnfcod = 7630, pvplpgcod = 7620, pvtccod = 7610, "
                                       "pvusuparcodalterando = 7609 where pvcod = :0"),
                        p);
        // Numbers the items from 1 in the order of the list, so a test can address its first item
        // as pviseq 1. The packaging code is derived from the product: 7700 * 10 + 1 = 77001, the
        // row inserted by SetUp.
        int seq = 0;
        // Quantities and prices are bound as text and cast in the statement, which keeps them
        // exact. The quantity goes in three times, so an item starts fully served and a later cut
        // shows as pviqtdeate below pviqtde. Every item gets a flexible percentage of 5, which
        // makes the order's average 5 as well.
        for (const auto &[produto, qtde, tab, ven] : itens)
            ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviqtdeatecar, "
                                           "pviuvemult, pvivltab, pvivlven, pvivltotal, pvidescflex) values (:0, 7600, :1, :2, :3, cast(:4 as numeric), "
                                           "cast(:5 as numeric), cast(:6 as numeric), 1, cast(:7 as numeric), cast(:8 as numeric), 0, 5)"),
                            {p, produto, produto * 10 + 1, ++seq, QString::fromLatin1(qtde), QString::fromLatin1(qtde), QString::fromLatin1(qtde),
                             QString::fromLatin1(tab), QString::fromLatin1(ven)});
        // Runs after the last item because the inserts leave pvivltotal at 0 and no header total
        // is written by hand. It also runs for an empty list, which gives the order without items
        // used by the refusal test.
        ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), p);
        return p;
    }
    // The header as the window would hand it to the save, for a new order on the cash plan. It is
    // built from constants and not read from the order, so whatever a test changes in the database
    // has to be repeated here when the save should see it, as with the status of a saved quote.
    static TCabecalhoBalcao cabecalho(int p, const char *status = "AA")
    {
        TCabecalhoBalcao c;
        c.pedido = p;
        c.empresa = 7600;
        c.status = QString::fromLatin1(status);
        c.statusInicial = QStringLiteral("AA");
        c.inserindo = true;
        c.rca = 7602;
        c.cliente = 7601;
        c.operacao = 7630;
        c.plano = 7620;
        c.cobranca = 7610;
        return c;
    }
    // Binds the number to :0 and trims the result, so blanks padding a short code do not break a
    // comparison. The number is usually an order, but the statement decides what it means.
    static QString texto(const char *sql, int p) { return ValorTexto(SelecionarValor(QString::fromLatin1(sql), p)).trimmed(); }
    // Same binding as texto(), for numeric results; the stock checks pass a product code instead
    // of an order.
    static Decimal valor(const char *sql, int p) { return ValorDecimal(SelecionarValor(QString::fromLatin1(sql), p)); }

    // One entry per opening of the print manager, as key|parameters. GoogleTest builds a new
    // fixture for each test, so the list starts empty.
    QStringList impressos;
};

// Fixed answers for the questions the save and the header discount may ask. Which one is passed
// matters only when a question comes up: with authorization requests switched on, Yes files a
// request and lets the operation go on.
const auto kNao = [](const QString &) { return false; };
const auto kSim = [](const QString &) { return true; };
const auto kNadaInforma = [](const QString &) {};

// Spreads a header discount and checks it in three places: the returned amount, the items and the
// order header. The same order then goes through refused and accepted percentages, so the steps
// depend on each other and cannot be reordered.
TEST_F(GravacaoBalcaoTest, DescontoDoCabecalhoFechaNoCentavo)
{
    // 10 % of three items whose rounded prices do not add up: the first takes the cents
    const int p = pedido({{7700, "3", "3.35", "3.35"}, {7701, "1", "0.07", "0.07"}, {7702, "7", "1.19", "1.19"}});
    // 3 x 3.35 = 10.05, 1 x 0.07 and 7 x 1.19 = 8.33 add up to 18.45. Ten percent is 1.845,
    // rounded to 1.85, so the items must end at 16.60.
    const Decimal tabela = DG("10.05") + DG("0.07") + DG("8.33");
    const Decimal desconto = DistribuirDescontoItens(p, 7600, Decimal(10));
    EXPECT_EQ(desconto, (tabela / Decimal(10)).arredondado(2));
    EXPECT_EQ(valor("select sum(pvivltotal) from pvi where pvipvcod = :0", p), tabela - desconto);
    // Recomputes the lines from the stored prices, so a cent corrected in the line total alone
    // would fail here. Rounded one by one the lines give 9.06 + 0.06 + 7.49 = 16.61, one cent too
    // many. No two-decimal price yields 9.05 for 3 units (3.01 gives 9.03, 3.02 gives 9.06), so
    // the first price has to carry more decimals.
    EXPECT_EQ(valor("select sum(round(pviqtde * pvivlven, 2)) from pvi where pvipvcod = :0", p), tabela - desconto);
    EXPECT_EQ(valor("select pvvldesc from pv where pvcod = :0", p), desconto);
    EXPECT_EQ(valor("select pvivlven from pvi where pvipvcod = :0 and pviseq = 2", p), DG("0.06"));
    // 3,02 each would give 9,06: the first item's price takes the missing cent
    EXPECT_EQ(valor("select pvivltotal from pvi where pvipvcod = :0 and pviseq = 1", p), DG("9.05"));

    // 100 % and above the items' average flexible percentage (5) without requests
    const auto recusa = [&](const Decimal &perc) {
        // Returns the refusal's message, or an empty string when the discount was accepted. An
        // accepted call changes the order, so each call starts from what the previous one left.
        // The answer is Yes throughout, which shows that 8 % is first refused in spite of it,
        // until requests are switched on.
        try {
            AplicarDescontoCabecalho(p, 7600, perc, kSim, kNadaInforma);
            return QString();
        } catch (const ErroPVBalcao &e) {
            EXPECT_EQ(e.campo(), QStringLiteral("desconto"));
            return e.mensagem();
        }
    };
    EXPECT_EQ(recusa(Decimal(100)), QStringLiteral("Só é possível conceder um desconto menor que 100%"));
    // Taken after the refused 100 %, so it is still the 16.60 left by the first discount; the
    // refused 8 % must not move it.
    const Decimal antes = valor("select sum(pvivltotal) from pvi where pvipvcod = :0", p);
    EXPECT_TRUE(recusa(Decimal(8)).startsWith(QStringLiteral("Desconto no cabeçalho maior que a média dos flexíveis nos itens.")));
    EXPECT_EQ(valor("select sum(pvivltotal) from pvi where pvipvcod = :0", p), antes);
    // 4 % is below the items' average of 5, so it is accepted without a request.
    EXPECT_TRUE(recusa(Decimal(4)).isEmpty());

    // with requests, Yes: a whole-order request, and the save blocks the order instead of
    // handing it to the cash desk
    ExecutarComando(QStringLiteral("update conf set confusasolicitautorizdesc = 'S' where confempparcod = 7600"));
    EXPECT_TRUE(recusa(Decimal(8)).isEmpty());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from descpv where descpvpvcod = :0 and descpvtipo = 'P'"), p), 1);
    // The save is given No, so the block comes from the request already filed for the order and
    // not from an answer given here. The status stays AA, and nothing is sent to print.
    const ResultadoGravacaoBalcao r = GravarPedidoBalcao(cabecalho(p), 7609, kNao);
    EXPECT_TRUE(r.bloqueado);
    EXPECT_TRUE(r.mensagens.contains(QStringLiteral("Pedido bloqueado pois existem descontos especiais ainda não autorizados.")));
    EXPECT_EQ(texto("select pvbloq from pv where pvcod = :0", p), QStringLiteral("S"));
    EXPECT_EQ(texto("select pvsta from pv where pvcod = :0", p), QStringLiteral("AA"));
    EXPECT_TRUE(impressos.isEmpty());
}

// Takes one order through its life: saved as a quote, turned into a sale with a cut, refused at
// the cash desk and saved once more. Each stage starts from the rows the previous one wrote.
TEST_F(GravacaoBalcaoTest, GravacaoCortaOrcamentoECarregamentoProprio)
{
    // another order already saved holds 6 of product 7700
    const int outro = pedido({{7700, "6", "10", "10"}});
    // Marked as approved by hand instead of through the save, so this order creates no loading and
    // prints nothing, and the counts below belong to the other order alone. Its 6 units leave 4 of
    // the 10 in stock.
    ExecutarComando(QStringLiteral("update pv set pvsit = 'APROVADO' where pvcod = :0"), outro);
    const int p = pedido({{7700, "8", "10", "10"}, {7701, "2", "10", "10"}});
    // a quote: "AP", BLOQUEADO, no loading, no hand-over
    ResultadoGravacaoBalcao r = GravarPedidoBalcao(cabecalho(p, "AP"), 7609, kNao);
    // Status and situation are read as one string, so a single comparison covers both.
    EXPECT_EQ(texto("select pvsta || pvsit from pv where pvcod = :0", p), QStringLiteral("APBLOQUEADO"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carempparcod = 7600")), 0);
    EXPECT_TRUE(impressos.isEmpty());
    // the quote becomes a sale: 4 served of 8, the row cut, its own loading, at the cash desk
    ExecutarComando(QStringLiteral("insert into car (carempparcod, carcod, carnum, carsta) values (7600, nextval('car_carcod_seq'), 41, 'MT')"));
    TCabecalhoBalcao c = cabecalho(p);
    // The header now describes an order reopened after it was stored as a quote: it was AP when
    // read, and it is no longer an insertion.
    c.statusInicial = QStringLiteral("AP");
    c.inserindo = false;
    r = GravarPedidoBalcao(c, 7609, kNao);
    EXPECT_TRUE(r.cortados);
    // Rows are counted from 1 here: the 8 units of product 7700 are cut, while the 2 units of
    // product 7701 fit in their stock.
    EXPECT_EQ(r.linhasCortadas, std::vector<int>{1});
    EXPECT_TRUE(r.mensagens.contains(QStringLiteral("Houve cortes em alguns produtos, verifique a guia de itens para mais informações.")));
    EXPECT_EQ(valor("select pviqtdeate from pvi where pvipvcod = :0 and pviseq = 1", p), Decimal(4));
    // The served total follows the cut, 4 x 10 + 2 x 10 = 60, while the ordered total keeps 8 x 10
    // + 2 x 10 = 100.
    EXPECT_EQ(valor("select pvvltotalate from pv where pvcod = :0", p), Decimal(60));
    EXPECT_EQ(valor("select pvvltotal from pv where pvcod = :0", p), Decimal(100));
    // 6 units of the other order plus the 4 served here: the whole stock is reserved and not a
    // unit more.
    EXPECT_EQ(valor("select estqtderes from est where estempparcod = 7600 and estprocod = 7700", p), Decimal(10));
    ASSERT_GT(r.carregamento, 0);
    // The loading inserted above has number 41, so the save's own must take 42, the next one of
    // the company.
    auto q = AbrirConsulta(QStringLiteral("select carnum, caracao, carsta from car where carcod = :0"), r.carregamento);
    EXPECT_EQ(q->inteiro(QStringLiteral("carnum")), 42);
    EXPECT_EQ(q->texto(QStringLiteral("caracao")), QStringLiteral("CARREGAMENTO VIA PEDIDO BALCAO"));
    EXPECT_EQ(q->texto(QStringLiteral("carsta")).trimmed(), QStringLiteral("MT"));
    EXPECT_EQ(texto("select pvsta from pv where pvcod = :0", p), QStringLiteral("MP"));
    // The coalesce accepts either null or 0 as a released edit mark. The save has to clear it,
    // otherwise the order would still count as being edited by the clerk.
    EXPECT_EQ(Contar(QStringLiteral("select coalesce(pvusuparcodalterando, 0) from pv where pvcod = :0"), p), 0);
    // Compares the whole list, so it also proves that the quote's save before it added no entry.
    EXPECT_EQ(impressos, QStringList{QStringLiteral("MAPA_SEP_PED|P_PVCOD=%1").arg(p)});

    // "MP" is closed to the clerk; one allowed to alter mapped orders saves again without a second loading
    try {
        // The header still says AA while the stored order is MP, so the refusal has to come from
        // the stored status and not from what the caller passes.
        GravarPedidoBalcao(c, 7609, kNao);
        ADD_FAILURE() << "saved at the cash desk";
    } catch (const ErroPVBalcao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Este pedido não está mais disponível para alteração."));
    }
    ExecutarComando(QStringLiteral("insert into privesp (privespusucod, privespacao) values (7609, 'ALTERAR_PEDIDO_MAPEADO')"));
    ExecutarComando(QStringLiteral("update pv set pvsta = 'AA' where pvcod = :0"), p);
    // A loading of 0 in the result means that none was created by this save. The count stays at 2:
    // number 41 inserted by the test and number 42 from the first sale.
    EXPECT_EQ(GravarPedidoBalcao(c, 7609, kNao).carregamento, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carempparcod = 7600")), 2);
}

// The customer ordered 4 of product 7702 today; the restriction allows 5 in 30 days: of 3
// more only 1 is served, with the restriction's message once.
TEST_F(GravacaoBalcaoTest, RestricaoDeVendaCortaOExcedente)
{
    ExecutarComando(QStringLiteral("insert into restrvenda (restrvendaempparcod, restrvendaprocod, restrvendauvecod, restrvendaqtde, restrvendadias) "
                                   "values (7600, 7702, 77021, 5, 30)"));
    const int anterior = pedido({{7702, "4", "10", "10"}});
    // Gives the earlier order an invoiced state by hand, so its 4 units count against the 5
    // allowed. Stock plays no part in the cut: 4 + 3 = 7 units would fit in the 10 available.
    ExecutarComando(QStringLiteral("update pv set pvsit = 'APROVADO', pvsta = 'FT' where pvcod = :0"), anterior);
    const int p = pedido({{7702, "3", "10", "10"}, {7701, "1", "10", "10"}});
    const ResultadoGravacaoBalcao r = GravarPedidoBalcao(cabecalho(p), 7609, kNao);
    EXPECT_TRUE(r.restricao);
    EXPECT_EQ(r.mensagens.count(QStringLiteral("Alguns itens foram cortados pela regra de Restrição de Venda.\r\nVerifique a guia Itens para mais informações.")), 1);
    // 5 allowed minus 4 already ordered leaves 1 of the 3. The next item has no restriction and is
    // served in full, so the served total is 1 x 10 + 1 x 10 = 20.
    EXPECT_EQ(valor("select pviqtdeate from pvi where pvipvcod = :0 and pviseq = 1", p), Decimal(1));
    EXPECT_EQ(valor("select pviqtdeate from pvi where pvipvcod = :0 and pviseq = 2", p), Decimal(1));
    EXPECT_EQ(valor("select pvvltotalate from pv where pvcod = :0", p), Decimal(20));
}

// Runs refusals of different kinds against two stored orders. The cases can share an order because
// a refusal must leave it in typing; the check after each case is what keeps the next one
// meaningful.
TEST_F(GravacaoBalcaoTest, RecusasAntesDeQualquerEscrita)
{
    const int vazio = pedido({});
    const int p = pedido({{7700, "2", "10", "10"}});
    // The order is worth 2 x 10 = 20, so a limit of 5 makes the 30-day sale exceed the customer's
    // credit.
    ExecutarComando(QStringLiteral("update cli set clilim = 5 where cliparcod = 7601"));
    struct Caso {
        int pedido;
        std::function<void(TCabecalhoBalcao &)> ajuste;
        const char *inicio;
    };
    // Each adjustment breaks one thing. Cash accepts an average term of 0 to 0 days, so the 30-day
    // plan is invalid for it, while the same plan with the boleto (0 to 60) passes that check and
    // reaches the credit limit. The check digits of 111.111.111 work out to 11, so the ending 12
    // is invalid.
    const std::vector<Caso> casos{
        {vazio, [](TCabecalhoBalcao &) {}, "Um Pedido deve ter ao menos um Item lançado."},
        {p, [](TCabecalhoBalcao &c) { c.plano = 7621, c.cobranca = 7611; }, "Cobrança inválida para esse plano de pagamento"},
        {p, [](TCabecalhoBalcao &c) { c.cpfConsumidor = QStringLiteral("111.111.111-12"); }, "CNPJ/CPF - Consumidor Final Inválido."},
        {p, [](TCabecalhoBalcao &c) { c.plano = 7621; }, "Valor ultrapassa o limite de crédito disponível do cliente"},
        {p, [](TCabecalhoBalcao &c) { c.rca = 0; }, "Informe o Vendedor (RCA)."},
    };
    for (const Caso &caso : casos) {
        TCabecalhoBalcao c = cabecalho(caso.pedido);
        caso.ajuste(c);
        try {
            GravarPedidoBalcao(c, 7609, kNao);
            ADD_FAILURE() << caso.inicio;
        } catch (const ErroPVBalcao &e) {
            // Compares only the beginning, since a message may go on with details after the text
            // listed in the case.
            EXPECT_TRUE(e.mensagem().startsWith(QString::fromUtf8(caso.inicio))) << e.mensagem().toStdString();
        }
        EXPECT_EQ(texto("select pvsit || pvsta from pv where pvcod = :0", caso.pedido), QStringLiteral("DIGITANDOAA"));
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carempparcod = 7600")), 0);
    }
    // a term sale whose discount the seller's flexible balance no longer covers
    const int comDesconto = pedido({{7701, "2", "10", "8"}});
    // 2 units sold at 8 against a table price of 10 give a discount of 4, more than the rep's
    // flexible limit of 1 set below. The credit limit is raised at the same time, so that the
    // credit check does not refuse the order first.
    ExecutarComando(QStringLiteral("update pv set pvvldesc = 4 where pvcod = :0"), comDesconto);
    ExecutarTodos({QStringLiteral("update rca set rcausadebcred = 'S', rcadclimite = 1 where rcaparcod = 7602"),
                   QStringLiteral("update cli set clicalcdebcred = 'S', clilim = 100000 where cliparcod = 7601")});
    TCabecalhoBalcao prazo = cabecalho(comDesconto);
    prazo.plano = 7621;
    try {
        GravarPedidoBalcao(prazo, 7609, kNao);
        ADD_FAILURE() << "balance overspent";
    } catch (const ErroPVBalcao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Saldo flexível RCA insuficiente!"));
    }
    EXPECT_EQ(texto("select pvsit || pvsta from pv where pvcod = :0", comDesconto), QStringLiteral("DIGITANDOAA"));
    // Takes the rep out of the flexible balance and brings the limit of 5 back, so that the next
    // save meets the credit question and not the balance refusal.
    ExecutarTodos({QStringLiteral("update rca set rcausadebcred = 'N' where rcaparcod = 7602"),
                   QStringLiteral("update cli set clilim = 5 where cliparcod = 7601")});

    // the credit question answered Yes files the request and the order stays blocked
    ExecutarComando(QStringLiteral("update conf set confusasolicitautorizdesc = 'S' where confempparcod = 7600"));
    TCabecalhoBalcao c = cabecalho(p);
    c.plano = 7621;
    // The same header was refused in the loop above. With requests switched on and Yes as the
    // answer, the save goes through, but the order is blocked and one whole-order request is
    // stored.
    const ResultadoGravacaoBalcao r = GravarPedidoBalcao(c, 7609, kSim);
    EXPECT_TRUE(r.bloqueado);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from descpv where descpvpvcod = :0 and descpvtipo = 'P'"), p), 1);
}

// The header as the window checks it before a product, run again by the save: each refusal
// writes nothing and leaves the order typed and held by the clerk.
TEST_F(GravacaoBalcaoTest, CabecalhoRecusadoNaGravacao)
{
    const int p = pedido({{7700, "2", "10", "10"}});
    // The company is placed in SP and the customer in RJ, and only operation 7632 is tied to a
    // layout of model 65, the NFC-e. That lets the cases choose between the NF-e checks and the
    // NFC-e state check by changing the operation alone.
    ExecutarTodos({QStringLiteral("update conf set conf_usa_nfe = 'S' where confempparcod = 7600"),
                   QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnfesp, opnftopnfcod) values "
                                  "(7631, 'VENDA NFE', 'A', 'A', 'S', 'NF', 'VE'), (7632, 'VENDA NFCE', 'G', 'A', 'S', 'NF', 'VE') on conflict do nothing"),
                   QStringLiteral("insert into lay (laycod, laydes, laymodelo) values (7690, 'NFCE', '65') on conflict do nothing"),
                   QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (7600, 7632, 7690) on conflict do nothing"),
                   QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (7691, 'SAO PAULO', 'SP'), (7692, 'RIO DE JANEIRO', 'RJ') "
                                  "on conflict do nothing"),
                   QStringLiteral("update par set parmuncod = 7691 where parcod = 7600"),
                   QStringLiteral("update par set parmuncod = 7692 where parcod = 7601")});
    // Returns a function that runs the statement later, just before its case. Keeping the bare
    // pointer is enough because the callers pass string literals, which live for the whole
    // program.
    const auto sql = [](const char *s) { return [s] { ExecutarComando(QString::fromUtf8(s)); }; };
    struct Caso {
        const char *nome;
        std::function<void(TCabecalhoBalcao &)> ajuste;
        std::function<void()> preparar;
        const char *mensagem;
        const char *campo;
    };
    // The preparations add up, so the order of the cases matters. Each one repairs what the case
    // before it broke and then breaks the next thing: the street is filled before the district is
    // emptied, both are filled before the document becomes *, and the document is restored before
    // the state check.
    const std::vector<Caso> casos{
        {"sem operação", [](TCabecalhoBalcao &c) { c.operacao = 0; }, [] {}, "Informe a Operação da Nota Fiscal.", "operacao"},
        {"NF-e sem rua", [](TCabecalhoBalcao &c) { c.operacao = 7631; }, sql("update cli set cliruaent = '', clibaient = 'CENTRO' where cliparcod = 7601"),
         "Cliente não possui Endereço de Entrega.", "cliente"},
        {"NF-e sem bairro", [](TCabecalhoBalcao &c) { c.operacao = 7631; }, sql("update cli set cliruaent = 'RUA A', clibaient = '' where cliparcod = 7601"),
         "Cliente não possui Bairro de Entrega.", "cliente"},
        {"NF-e com documento *", [](TCabecalhoBalcao &c) { c.operacao = 7631; },
         [] {
             ExecutarTodos({QStringLiteral("update cli set cliruaent = 'RUA A', clibaient = 'CENTRO' where cliparcod = 7601"),
                            QStringLiteral("update par set parcnpjcpf = '*' where parcod = 7601")});
         },
         "Cliente não possui um CNPJ/CPF válido para NF-e.", "cliente"},
        {"NFC-e de outra UF", [](TCabecalhoBalcao &c) { c.operacao = 7632; }, sql("update par set parcnpjcpf = '12345678000199' where parcod = 7601"),
         "UF do cliente diferente da UF da empresa para emissão de NFCe.", "cliente"},
    };
    for (const Caso &caso : casos) {
        caso.preparar();
        TCabecalhoBalcao c = cabecalho(p);
        caso.ajuste(c);
        QString mensagem, campo;
        try {
            // Answers Yes to everything, so a case that ends in an error is a plain refusal and
            // not a question turned down. If nothing is thrown, both strings stay empty and the
            // comparisons fail with the name of the case.
            GravarPedidoBalcao(c, 7609, kSim);
        } catch (const ErroPVBalcao &e) {
            mensagem = e.mensagem();
            campo = e.campo();
        }
        EXPECT_EQ(mensagem, QString::fromUtf8(caso.mensagem)) << caso.nome;
        EXPECT_EQ(campo, QString::fromLatin1(caso.campo)) << caso.nome;
        // Four values in a row: DIGITANDO, AA, clerk 7609 and operation 7630. The last one shows
        // that the operation of the refused header was not stored.
        EXPECT_EQ(texto("select pvsit || pvsta || pvusuparcodalterando || pvopnfcod from pv where pvcod = :0", p), QStringLiteral("DIGITANDOAA76097630"))
            << caso.nome;
        EXPECT_EQ(valor("select estqtderes from est where estempparcod = 7600 and estprocod = :0", 7700), Decimal()) << caso.nome;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carempparcod = 7600")), 0) << caso.nome;
        EXPECT_TRUE(impressos.isEmpty()) << caso.nome;
    }
    // the same state passes: the NFC-e customer in the company's state
    ExecutarComando(QStringLiteral("update par set parmuncod = 7691 where parcod = 7601"));
    TCabecalhoBalcao c = cabecalho(p);
    c.operacao = 7632;
    // an order stored without its entry date (new orders take it when created) is dated by the save
    ExecutarComando(QStringLiteral("update pv set pvdlanc = null where pvcod = :0"), p);
    // Confirms that the null was really stored; without this, the date check after the save would
    // pass even if the save dated nothing.
    EXPECT_EQ(texto("select (pvdlanc is null)::text from pv where pvcod = :0", p), QStringLiteral("true"));
    EXPECT_NO_THROW(GravarPedidoBalcao(c, 7609, kNao));
    EXPECT_EQ(texto("select pvopnfcod from pv where pvcod = :0", p), QStringLiteral("7632"));
    // the save dates the order (the separation map's "Data")
    EXPECT_EQ(texto("select (pvdlanc::date = current_date)::text from pv where pvcod = :0", p), QStringLiteral("true"));
}

// The observations typed are written by the save's transaction: a save that fails keeps the
// stored ones; the next save that succeeds writes them.
TEST_F(GravacaoBalcaoTest, ObservacoesSoComAGravacao)
{
    const int p = pedido({{7700, "2", "10", "10"}});
    // The trigger raises when the situation changes, and lets other updates of the order pass. The
    // save therefore fails while writing, past its own checks, which is the moment when
    // observations stored too early would survive.
    ExecutarTodos({QStringLiteral("update pv set pvobsped = 'ANTIGA', pvobsnf = 'NOTA ANTIGA' where pvcod = %1").arg(p),
                   QStringLiteral("create function f_teste_falha_pv() returns trigger language plpgsql as $$ begin "
                                  "if new.pvsit is distinct from old.pvsit then raise exception 'falha de teste'; end if; return new; end $$"),
                   QStringLiteral("create trigger pv_teste_falha before update on pv for each row execute function f_teste_falha_pv()")});
    TCabecalhoBalcao c = cabecalho(p);
    c.gravarObservacoes = true;
    // Both what was read and what is now typed go to the save. Only the order's observation
    // differs between the two, so the invoice's one must come out unchanged.
    c.observacoesLidas = LerObservacoesPedidoBalcao(p, 7600);
    c.observacoes = c.observacoesLidas;
    c.observacoes.pedido = QStringLiteral("NOVA ÉPOCA");
    EXPECT_THROW(GravarPedidoBalcao(c, 7609, kNao), Excecao);
    EXPECT_EQ(texto("select pvobsped || '|' || pvobsnf || '|' || pvsit from pv where pvcod = :0", p), QStringLiteral("ANTIGA|NOTA ANTIGA|DIGITANDO"));
    ExecutarComando(QStringLiteral("drop trigger pv_teste_falha on pv"));
    // Retries with the same header object, as a window would after an error. The text is stored
    // without its accent, and the result carries the stored form back to the caller.
    const ResultadoGravacaoBalcao r = GravarPedidoBalcao(c, 7609, kNao);
    EXPECT_EQ(texto("select pvobsped || '|' || pvobsnf from pv where pvcod = :0", p), QStringLiteral("NOVA EPOCA|NOTA ANTIGA"));
    EXPECT_EQ(r.observacoes.pedido, QStringLiteral("NOVA EPOCA"));
    EXPECT_EQ(r.observacoes.notaFiscal, QStringLiteral("NOTA ANTIGA"));
}

// Follows the edit mark between two clerks, then the refusals that depend on the stored status.
TEST_F(GravacaoBalcaoTest, AlterarDaUmaMarcaSo)
{
    const int p = pedido({{7700, "1", "10", "10"}});
    GravarPedidoBalcao(cabecalho(p), 7609, kNao);
    // The first save left the order at the cash desk with its mark released. Going back to AA
    // makes it open to alteration again, so that the next call can take the mark for 7608.
    ExecutarComando(QStringLiteral("update pv set pvsta = 'AA' where pvcod = :0"), p);
    AlterarPedidoBalcao(p, 7608);
    try {
        AlterarPedidoBalcao(p, 7609);
        ADD_FAILURE();
    } catch (const ErroPVBalcao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :OUTRA BALCONISTA!"));
    }
    EXPECT_EQ(Contar(QStringLiteral("select pvusuparcodalterando from pv where pvcod = :0"), p), 7608);
    // nor may the other clerk save it: named, and nothing written
    try {
        GravarPedidoBalcao(cabecalho(p), 7609, kNao);
        ADD_FAILURE() << "saved under another's edit";
    } catch (const ErroPVBalcao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :OUTRA BALCONISTA!"));
    }
    EXPECT_EQ(texto("select pvsta from pv where pvcod = :0", p), QStringLiteral("AA"));
    EXPECT_EQ(Contar(QStringLiteral("select pvusuparcodalterando from pv where pvcod = :0"), p), 7608);
    // the refusals by the stored status, in the words of each action
    struct Caso {
        const char *status, *alteracao, *exclusao;
    };
    for (const Caso &c : {Caso{"MP", "Pedido já foi Separado. Solicite ao supervisor a alteração do pedido.",
                               "Pedido já foi Separado. Solicite ao supervisor a exclusão do pedido."},
                          Caso{"CX", "Pedido já foi pro Caixa. Solicite ao supervisor a alteração do pedido.",
                               "Pedido já foi pro Caixa. Solicite ao supervisor a exclusão do pedido."},
                          Caso{"FT", "Pedido já foi Faturado. Solicite ao supervisor a alteração do pedido.",
                               "Pedido já foi Faturado. Solicite ao supervisor a exclusão do pedido."}}) {
        ExecutarComando(QStringLiteral("update pv set pvsta = :0 where pvcod = :1"), {QString::fromLatin1(c.status), p});
        // Gives the refusal's message, or an empty string when nothing was refused, which then
        // fails against the expected text. The alteration is tried by 7608, who already holds the
        // mark, so the answer can only be about the status.
        const auto mensagem = [](const std::function<void()> &f) {
            try {
                f();
            } catch (const ErroPVBalcao &e) {
                return e.mensagem();
            }
            return QString();
        };
        EXPECT_EQ(mensagem([&] { AlterarPedidoBalcao(p, 7608); }), QString::fromUtf8(c.alteracao));
        EXPECT_EQ(mensagem([&] { ValidarExclusaoPedidoBalcao(p); }), QString::fromUtf8(c.exclusao));
    }
}

// Inside a transaction the caller opened: a refusal undoes only the save, and the save
// commits or rolls back with the caller.
TEST_F(GravacaoBalcaoTest, GravacaoDentroDaTransacaoDoChamador)
{
    const int livre = pedido({{7701, "1", "10", "10"}});
    const int preso = pedido({{7700, "1", "10", "10"}});
    // Held by another clerk, so its save is refused from inside the open transaction.
    ExecutarComando(QStringLiteral("update pv set pvusuparcodalterando = 7608 where pvcod = :0"), preso);
    TBancoDados *banco = TControleTransacao::ObterDatabase();
    banco->iniciarTransacao();
    ExecutarComando(QStringLiteral("update pv set pvobsped = 'DO CHAMADOR' where pvcod = :0"), livre);
    EXPECT_THROW(GravarPedidoBalcao(cabecalho(preso), 7609, kNao), ErroPVBalcao);
    // Succeeding here shows that the refusal left the caller's transaction usable, and the next
    // check that the caller's earlier write is still in it.
    EXPECT_EQ(GravarPedidoBalcao(cabecalho(livre), 7609, kNao).status, QStringLiteral("MP"));
    EXPECT_EQ(texto("select pvobsped || pvsta from pv where pvcod = :0", livre), QStringLiteral("DO CHAMADORMP"));
    // The save reported success but did not commit by itself, so this rollback must take its
    // status and its loading away too.
    banco->cancelarTransacao();
    EXPECT_EQ(texto("select pvsit || pvsta from pv where pvcod = :0", livre), QStringLiteral("DIGITANDOAA"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where carempparcod = 7600")), 0);
}

// Another station saves an order for the last units of the product and holds the serving
// lock: this save waits, then finds nothing left.
TEST_F(GravacaoBalcaoTest, DuasEstacoesPelasUltimasUnidades)
{
    ExecutarComando(QStringLiteral("update conf set conftravaprodutosemestoque = 'S' where confempparcod = 7600"));
    // Both orders ask for all 10 units and are still in typing, so neither has a claim on the
    // stock until one of them is saved.
    const int primeiro = pedido({{7700, "10", "10", "10"}});
    const int segundo = pedido({{7700, "10", "10", "10"}});
    // The two threads meet through these: the other station raises the flag once it holds its
    // lock, and only then is this session's backend id published, which is what the other one
    // watches to see it blocked.
    std::atomic<int> pid{0};
    std::atomic<bool> segurando{false};
    std::thread outra([&] {
        auto b = BancoTeste::novaConexao(QStringLiteral("balcao_b"));
        b->iniciarTransacao();
        TConsulta trava(QStringLiteral("select f_travar_atendimento(7600)"), b.get());
        trava.abrir();
        TConsulta grava(QStringLiteral("update pv set pvsit = 'APROVADO' where pvcod = :0"), b.get());
        grava.definirParametro(0, primeiro);
        grava.executar();
        segurando = true;
        BancoTeste::aguardarBloqueio(pid);
        // Commits only after this session is seen waiting, so the save is known to have started
        // before the other order became visible to it.
        b->confirmarTransacao();
    });
    while (!segurando) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    pid = Contar(QStringLiteral("select pg_backend_pid()"));
    QString erro;
    // Catches the failure instead of letting it leave the test: the join below must run, because
    // destroying a thread that was not joined ends the whole program.
    try {
        GravarPedidoBalcao(cabecalho(segundo), 7609, kNao);
    } catch (const Excecao &e) {
        erro = e.mensagem();
    }
    outra.join();
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    // The save itself succeeds, with nothing served, since the other order took the 10 units.
    EXPECT_EQ(valor("select pviqtdeate from pvi where pvipvcod = :0", segundo), Decimal(0));
    EXPECT_LE(Contar(QStringLiteral("select sum(i.pviqtdeate) from pvi i join pv p on p.pvcod = i.pvipvcod "
                                    "where i.pviprocod = 7700 and p.pvsit <> 'DIGITANDO'")),
              10);
}

// Two loadings numbered at once: the save waits for the other station's number.
TEST_F(GravacaoBalcaoTest, CarregamentosAoMesmoTempoNumerosDistintos)
{
    const int p = pedido({{7701, "1", "10", "10"}});
    std::atomic<int> pid{0};
    std::atomic<bool> segurando{false};
    std::thread outra([&] {
        auto b = BancoTeste::novaConexao(QStringLiteral("balcao_c"));
        b->iniciarTransacao();
        TConsulta insere(QStringLiteral("insert into car (carempparcod, carcod, carnum, carsta) select 7600, nextval('car_carcod_seq'), f_proximo_carnum(7600), 'MT'"),
                         b.get());
        insere.executar();
        segurando = true;
        // The number is taken but not committed until the save is waiting. A save that numbered
        // its loading without waiting would not see this row and could repeat the number.
        BancoTeste::aguardarBloqueio(pid);
        b->confirmarTransacao();
    });
    while (!segurando) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    pid = Contar(QStringLiteral("select pg_backend_pid()"));
    const ResultadoGravacaoBalcao r = GravarPedidoBalcao(cabecalho(p), 7609, kNao);
    outra.join();
    EXPECT_EQ(Contar(QStringLiteral("select count(distinct carnum) from car where carempparcod = 7600")), 2);
    // The company has no other loadings, so the other station's is number 1 and this one must be
    // 2.
    EXPECT_EQ(Contar(QStringLiteral("select carnum from car where carcod = :0"), r.carregamento), 2);
}

// An invoicing run holds the company's loading number and then takes the stock row of the
// product this save serves: the save waits for the number holding no stock row (it serves
// under the serving lock), so the run finds the row free (a save holding it would wait for the
// run while the run waits for it: a deadlock) and both loadings are numbered.
TEST_F(GravacaoBalcaoTest, NumeroDoCarregamentoAntesDasLinhasDeEstoque)
{
    const int p = pedido({{7701, "1", "10", "10"}});
    std::atomic<int> pid{0};
    std::atomic<bool> segurando{false};
    QString erroOutra;
    std::thread outra([&] {
        auto b = BancoTeste::novaConexao(QStringLiteral("faturamento_d"));
        b->iniciarTransacao();
        try {
            TConsulta insere(QStringLiteral("insert into car (carempparcod, carcod, carnum, carsta) "
                                            "select 7600, nextval('car_carcod_seq'), f_proximo_carnum(7600), 'MT'"),
                             b.get());
            insere.executar();
            segurando = true;
            BancoTeste::aguardarBloqueio(pid);
            // With nowait, a row held by the save fails at once with an error that is recorded,
            // instead of leaving the two sessions waiting for each other.
            TConsulta linha(QStringLiteral("select 1 from est where estempparcod = 7600 and estprocod = 7701 for update nowait"), b.get());
            linha.abrir();
            b->confirmarTransacao();
        } catch (const Excecao &e) {
            // An exception leaving the thread's function would end the program, so it is kept as
            // text and read after the join. The flag is raised here as well: if the insert fails,
            // the main thread would otherwise loop forever waiting for it.
            erroOutra = e.mensagem();
            segurando = true;
            b->cancelarTransacao();
        }
    });
    while (!segurando) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    pid = Contar(QStringLiteral("select pg_backend_pid()"));
    ResultadoGravacaoBalcao r;
    QString erro;
    try {
        r = GravarPedidoBalcao(cabecalho(p), 7609, kNao);
    } catch (const Excecao &e) {
        erro = e.mensagem();
    }
    // Only after this may erroOutra be read, since the other thread writes it without a lock.
    outra.join();
    EXPECT_TRUE(erroOutra.isEmpty()) << erroOutra.toStdString();
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select carnum from car where carcod = :0"), r.carregamento), 2);
    EXPECT_EQ(texto("select pvsta from pv where pvcod = :0", p), QStringLiteral("MP"));
}

} // namespace
