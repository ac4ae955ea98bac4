// The counter cashier without its window: the queue, repricing, the return to the seller, the
// invoicing (once, from two stations) and the hand-off of the invoice.
#include "counter/CaixaBalcao.h"
#include "support/RelogioDeslocado.h"
#include "framework/db/AcessoServidor.h"
#include "counter/DocumentoCaixaBalcao.h"
#include "counter/FormCaixaBalcao.h"
#include "counter/ParcelasCaixaBalcao.h"
#include "support/EscolhaPesquisa.h"
#include "support/JanelaTeste.h"
#include "support/RespondedorDialogos.h"
#include "sales/orders/PedidoTeste.h"

#include "framework/db/Consulta.h"
#include "finance/cash/DesdobramentoEfetivacao.h"
#include "finance/titles/model/NumeroCheque.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/DadosConexao.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/grid/CriadorLookupGrid.h"
#include "shell/ProgramasExternos.h"
#include "shell/ProgramasTeste.h"
#include "support/DireitosTeste.h"
#include "support/Usuario.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QInputDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTemporaryDir>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <atomic>
#include <thread>
#include <tuple>

namespace {

// Builds the expected amounts from text, so that a value such as 10.80 is never taken through a
// binary floating point number before it is compared.
Decimal DC(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

// A cheque's CMC-7 line as the reader gives it.
constexpr const char *kLinhaCMC7Balcao = "<34100012<0180015065>100000012345:";

// Company 7800 with its NF-e series for operation 7830 (kind "G", titles), customer 7801,
// cashier 7809, charge types 7810 boleto and 7811 cash, plan 7820 (30 days), product 7900
// (packaging 79001) with 100 in stock.
class CaixaBalcaoTest : public TesteComBanco {
protected:
    // The derived steps build on each other: company and customer from the helpers, then the
    // operation with its layout and series, then plan, charge types and the product with its
    // stock. Tests add only what differs from this, mostly by updating these rows before they read
    // an order from the queue.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararEmpresaPedido(7800);
        PrepararClientePedido(7801, QStringLiteral("12345678000199"));
        // Cashier 7809 is the logged user, so the rows that tests add to fun (the cash box) and
        // privesp (the privileges) have to carry this same code to take effect.
        ParceiroUsuarioLogado = 7809;
        // Operation 7830 reaches its series through eol, which names layout 7830, and el, which
        // gives that layout series '1' in company 7800. The operation also carries account 7840
        // and cost centre 7841, which the settlement test expects to find on the title. No price
        // book is made here: tests that need a successful repricing add one, and others rely on
        // its absence to see the refusal.
        ExecutarTodos({
            QStringLiteral("insert into par (parcod, pardes) values (7809, 'CAIXA'), (7802, 'RCA CAIXA') on conflict do nothing"),
            QStringLiteral("insert into rca (rcaparcod) values (7802) on conflict do nothing"),
            QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfcpr, opnf_nao_mov_est, opnftopnfcod, opnfsit, "
                           "opnf_conta_id, opnf_cc_id) values (7830, 'VENDA BALCAO', 'S', 'G', 'G', 'S', 'N', 'VE', 'A', 7840, 7841) on conflict do nothing"),
            QStringLiteral("insert into lay (laycod, laydes) values (7830, 'NFE') on conflict do nothing"),
            QStringLiteral("insert into el (elempparcod, ellaycod, elseq, elserie) values (7800, 7830, 100, '1')"),
            QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (7800, 7830, 7830) on conflict do nothing"),
            QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgdisp, plpgpzmedio) values (7820, '30', '30', 1, 'S', 30) "
                           "on conflict do nothing"),
            QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom, tctipo) values (7810, 'BOLETO', 'BO', 'S', 'BOLETO'), "
                           "(7811, 'DINHEIRO', 'DH', 'S', 'DINHEIRO') on conflict do nothing"),
            QStringLiteral("insert into gt (gtcod, gtdes, gtaliqicms, gtcfopcod, gtcfopncontricms) values (7800, 'SEM ICMS', 0, 5102, 5102) on conflict do nothing"),
            QStringLiteral("insert into pro (procod, prodes, proncm) values (7900, 'ARROZ BALCAO', '10063021') on conflict do nothing"),
            QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvemult, uvetipo, uveun) values (79001, 7900, 'UNIDADE', 1, 'P', 'UN') on conflict do nothing"),
            QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estusacontrolelote, estgtcode, estgtcodi) values "
                           "(7800, 7900, 100, 'N', 7800, 7800) on conflict do nothing"),
        });
        // Replaces the opening of the print manager by a collector, so no program starts and each
        // call is kept as "key|parameters". The lambda holds this fixture's address, which is why
        // TearDown has to withdraw it.
        DefinirAberturaGerenciadorImpressao([this](const QString &chave, const QString &parametros) { impressos << chave + QLatin1Char('|') + parametros; });
    }
    // An empty function withdraws the collector. If it stayed, a later print would write into the
    // list of a fixture that no longer exists.
    void TearDown() override { DefinirAberturaGerenciadorImpressao({}); }

    // An order at the cash desk (or in the status given) of 2 units at 10,00 (table 10,00).
    static int pedidoCaixa(const char *canal = "BL", const char *status = "MP", int empresa = 7800, bool itens = true)
    {
        // The number from the sequence serves as both code and order number, so a test can find an
        // order in the grid by its number while holding only the code.
        const int p = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('pv_pvcod_seq')")));
        // Each order starts with customer 7801, operation 7830, plan 7820 and charge type 7810.
        // Tests that want others update the row afterwards and only then read the order from the
        // queue.
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvrcaparcod, pvopnfcod, pvplpgcod, pvtccod, pvsta, "
                                       "pvsit, pvbloq, pvcanal, pvcadhorario) values (:0, :1, :2, 7801, 7802, 7830, 7820, 7810, :3, 'APROVADO', 'N', :4, localtimestamp)"),
                        {p, p, empresa, QString::fromLatin1(status), QString::fromLatin1(canal)});
        // One item of 2 units at 10, which makes 20. Passing false for the items leaves an order
        // with only its header, which the queue is expected to leave out.
        if (itens)
            ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviqtdeatecar, "
                                           "pviuvemult, pvivltab, pvivlven, pvivltotal) values (:0, :1, 7900, 79001, 1, 2, 2, 2, 1, 10, 10, 20)"),
                            {p, empresa});
        // Called after the item is in, so that whatever it works out for the order already sees
        // the item.
        ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), p);
        return p;
    }
    // Returns a copy of the order as the queue shows it at this moment. It does not follow later
    // changes in the database, so tests call it again after an update, or keep the old copy on
    // purpose to play a stale station.
    static TPedidoCaixa linha(int pedido)
    {
        // The second argument widens the queue to other companies, so an order is found whichever
        // company it belongs to. The list is a temporary that lives until the loop ends, and the
        // order is returned by value.
        for (const TPedidoCaixa &p : FilaCaixaBalcao(7800, true))
            if (p.pedido == pedido) return p;
        // The ASSERT macros need a function that returns void, so a missing order is recorded as a
        // failure and an empty order is returned. The test then goes on with it, and the failures
        // that follow have this one as their cause.
        ADD_FAILURE() << "not queued " << pedido;
        return {};
    }
    // Keeps the order of the queue, so the comparisons check the sorting as well as the contents.
    static std::vector<int> codigos(const std::vector<TPedidoCaixa> &fila)
    {
        std::vector<int> r;
        for (const TPedidoCaixa &p : fila) r.push_back(p.pedido);
        return r;
    }
    // The invoice just made, as the settlement lists it.
    static TDocumentoMarcado notaMarcada(const ResultadoFaturamentoCaixa &r)
    {
        // The internal code finds the invoice and the number is the one printed on it; the two
        // come from different fields of the result and must not be exchanged.
        TDocumentoMarcado nota;
        nota.tipo = QStringLiteral("NF");
        nota.empresa = 7800;
        nota.codigo = r.notaFiscal;
        nota.numero = r.numero;
        return nota;
    }
    // Gives the refusal's text, or an empty text if no refusal was thrown. Empty is not proof of
    // an invoice: the callback answers the authorisation number with an empty text, and a blank
    // number ends the invoicing silently. Tests that need an invoice therefore look at its code
    // instead.
    static QString recusaFaturamento(const TPedidoCaixa &p)
    {
        try {
            FaturarPedidoCaixa(p, ItensPedidoCaixa(p.pedido, p.empresa), [] { return QString(); });
            return {};
        } catch (const ErroCaixaBalcao &e) {
            // Only the cashier's own error is turned into text. Another exception type passes
            // through and fails the test that called.
            return e.mensagem();
        }
    }

    // The print calls caught since the set-up, in the order they came.
    QStringList impressos;
};

// Follows an order through the queue: which orders are listed and in what sequence, how a blocked
// one looks and is refused, and what giving it back to the seller changes.
TEST_F(CaixaBalcaoTest, FilaDoCaixa)
{
    const int bl = pedidoCaixa("BL");
    const int br = pedidoCaixa("BR");
    const int fv = pedidoCaixa("FV");
    // Has a header but no item, and so must be absent from every list below.
    const int semItens = pedidoCaixa("BL", "MP", 7800, false);
    // Status AA alone belongs to the seller. It is the block set in the next statement that brings
    // this counter order to the cashier.
    const int bloqueado = pedidoCaixa("BL", "AA");
    ExecutarComando(QStringLiteral("update pv set pvbloq = 'S' where pvcod = :0"), bloqueado);
    // The same blocked state in channel FV. It is never listed, not even while the company takes
    // FV orders at the counter.
    const int fvBloqueado = pedidoCaixa("FV", "AA");
    ExecutarComando(QStringLiteral("update pv set pvbloq = 'S' where pvcod = :0"), fvBloqueado);
    PrepararEmpresaPedido(7850);
    // Company 7800 is made current again, after another one was prepared.
    EmpresaAtual = 7800;
    const int outraEmpresa = pedidoCaixa("BL", "MP", 7850);

    // "FV" only unless the company says "N" (a blocked "FV" order never)
    ExecutarComando(QStringLiteral("update conf set confusafvnocaixabalcao = 'S' where confempparcod = 7800"));
    // Expected from the highest code down: the blocked order was created after the three others,
    // so it comes first.
    EXPECT_EQ(codigos(FilaCaixaBalcao(7800, false)), (std::vector<int>{bloqueado, fv, br, bl}));
    // With true the other companies' orders join the list. The order of 7850 was created last and
    // therefore leads.
    EXPECT_EQ(codigos(FilaCaixaBalcao(7800, true)), (std::vector<int>{outraEmpresa, bloqueado, fv, br, bl}));
    ExecutarComando(QStringLiteral("update conf set confusafvnocaixabalcao = 'N' where confempparcod = 7800"));
    // The setting N removes the FV order and leaves the rest in the same sequence.
    EXPECT_EQ(codigos(FilaCaixaBalcao(7800, false)), (std::vector<int>{bloqueado, br, bl}));
    (void)semItens;

    const TPedidoCaixa b = linha(bloqueado);
    EXPECT_EQ(CorLinhaCaixa(b), QStringLiteral("red"));
    // The order does have an item in the database, since pedidoCaixa wrote one. The item list of a
    // blocked order is nevertheless expected to come back empty.
    EXPECT_TRUE(ItensPedidoCaixa(bloqueado, 7800).empty());
    EXPECT_EQ(recusaFaturamento(b), QStringLiteral("Pedido pendente de autorização de desconto!"));
    // the customer's locality, delivery municipality and state
    ExecutarTodos({QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (7801, 'ANAPOLIS BALCAO', 'GO') on conflict do nothing"),
                   QStringLiteral("insert into loc (loccod, locdes) values (7801, 'CENTRO BALCAO') on conflict do nothing"),
                   QStringLiteral("update cli set climuncodent = 7801, cliloccod = 7801 where cliparcod = 7801")});
    // Read after the updates above, because an order taken from the queue earlier would still hold
    // the old locality and municipality.
    const TPedidoCaixa p = linha(bl);
    EXPECT_EQ(p.clienteNome, QStringLiteral("CLIENTE 7801"));
    EXPECT_EQ(QStringList({p.localidade, p.cidade, p.uf}), QStringList({QStringLiteral("CENTRO BALCAO"), QStringLiteral("ANAPOLIS BALCAO"), QStringLiteral("GO")}));
    // 2 units at 10 each.
    EXPECT_EQ(p.subtotal, Decimal(20));
    EXPECT_EQ(ItensPedidoCaixa(bl, 7800).size(), 1u);

    // "&Devolver": back to the seller, once
    EXPECT_TRUE(DevolverPedidoCaixa(p));
    // The return is seen in the status alone: MP, at the cash desk, goes back to AA.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), bl)), QStringLiteral("AA"));
    // The same copy is used again and still says MP. The answer false therefore comes from the
    // order's state in the database, not from the copy.
    EXPECT_FALSE(DevolverPedidoCaixa(p));
    TPedidoCaixa faturado = p;
    // Here the copy itself says FT, and that raises an error instead of answering false. The order
    // in the database is at AA by now, so the status carried by the copy is what decides.
    faturado.status = QStringLiteral("FT");
    EXPECT_THROW(DevolverPedidoCaixa(faturado), ErroCaixaBalcao);
}

// Checks the price rule by itself first, then the promotion lock, then a repricing that cannot
// find a price.
TEST_F(CaixaBalcaoTest, RecalculoMantemAProporcao)
{
    struct Caso {
        const char *t0, *v0, *t1, *esperado;
    };
    // The new sale price is new table × old sale ÷ old table. The first case gives 12.00 × 9.00 ÷
    // 10.00 = 10.80. With an old table of 0 there is no ratio, and the new table price is taken as
    // it is. The last gives 0.10 × 3 ÷ 4 = 0.075, which rounds to 0.08 because 8 is the even
    // neighbour.
    for (const Caso &c : {Caso{"10.00", "9.00", "12.00", "10.80"}, Caso{"0", "0", "12.00", "12.00"}, Caso{"10.00", "10.00", "7.35", "7.35"},
                          Caso{"4.00", "3.00", "0.10", "0.08"}})
        EXPECT_EQ(VendaProporcional(DC(c.t0), DC(c.v0), DC(c.t1)), DC(c.esperado)) << c.t0 << " " << c.t1;
    // half-even: 0.125 goes to 0.12, not 0.13
    EXPECT_EQ(VendaProporcional(DC("8"), DC("4"), DC("0.25")), DC("0.12"));

    TPedidoCaixa p;
    p.promocao = true;
    try {
        // The flag says whether the user may change plan and charge type on an order with
        // promotion. False must throw; true, further down, lets the same order pass.
        ValidarTrocaPlanoCobranca(p, false);
        ADD_FAILURE();
    } catch (const ErroCaixaBalcao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Você não tem permissão para alterar Plano/Cobrança para pedidos com promoção"));
    }
    EXPECT_NO_THROW(ValidarTrocaPlanoCobranca(p, true));

    // no price row for the product: refused naming it, nothing repriced
    const int pedido = pedidoCaixa();
    // The order and its items are passed to the repricing by name and changed in place, so a copy
    // of the items is kept to compare with after the refusal.
    TPedidoCaixa l = linha(pedido);
    std::vector<TItemCaixa> itens = ItensPedidoCaixa(pedido, 7800);
    const std::vector<TItemCaixa> antes = itens;
    try {
        RecalcularPrecosPedido(l, itens);
        ADD_FAILURE();
    } catch (const ErroCaixaBalcao &e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("7900 - ARROZ BALCAO"))) << e.mensagem().toStdString();
    }
    // A refusal must leave the items untouched. A price already changed, or the changed mark set,
    // would otherwise travel on to the invoicing with the order.
    EXPECT_EQ(itens.front().venda, antes.front().venda);
    EXPECT_FALSE(itens.front().alterado);
}

// Walks one order through a refused, an abandoned and a successful invoicing, and checks after
// each what was written and what was not.
TEST_F(CaixaBalcaoTest, FaturamentoAtrasoENumeroDeAutorizacao)
{
    const int pedido = pedidoCaixa();
    // Zero days of tolerance and a document of the customer due today are enough for the refusal.
    ExecutarTodos({QStringLiteral("update conf set confdiasatraso = 0 where confempparcod = 7800"),
                   QStringLiteral("insert into doc (docempparcod, docdevparcod, doctipo, docsta, docdvenc, doctccod) "
                                  "values (7800, 7801, 'CRC', 'LA', current_date, 7810)")});
    TPedidoCaixa p = linha(pedido);
    // the cashier's new plan is written even though the overdue title refuses the invoicing
    p.plano = 7821;
    // The plan's row is created before the invoicing tries to store its code in the order.
    ExecutarComando(QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgdisp, plpgpzmedio) values (7821, '0', '0', 1, 'S', 0)"));
    EXPECT_EQ(recusaFaturamento(p),
              QStringLiteral("Faturamento do Pedido bloqueado automaticamente devido parcela em atraso. Verifique a movimentação do cliente."));
    // The refusal does not undo the plan: the order keeps 7821 although no invoice was made.
    EXPECT_EQ(Contar(QStringLiteral("select pvplpgcod from pv where pvcod = :0"), pedido), 7821);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 0);

    // cash passes; the authorisation number asked: blanks end silently, else stored as typed
    p = linha(pedido);
    // With the cash charge type the overdue document no longer stands in the way.
    p.cobranca = 7811;
    // Makes the charge type ask for an authorisation number, which is when the callback's answer
    // counts.
    ExecutarComando(QStringLiteral("update tc set tc_usa_cod_operacao = 'S' where tccod = 7811"));
    // An answer of blanks gives up without an exception: the result comes back with invoice 0 and
    // nf stays empty.
    EXPECT_EQ(FaturarPedidoCaixa(p, {}, [] { return QStringLiteral("   "); }).notaFiscal, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), 0);
    // The order is read again and the charge type is not set a second time, so this relies on the
    // abandoned attempt having stored 7811.
    p = linha(pedido);
    // The blanks around 123 are there to show that the number is stored as typed, not trimmed, as
    // the select on pvnumautorizacao confirms.
    const ResultadoFaturamentoCaixa r = FaturarPedidoCaixa(p, {}, [] { return QStringLiteral(" 123 "); });
    ASSERT_GT(r.notaFiscal, 0);
    EXPECT_EQ(r.especie, QStringLiteral("G"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvnumautorizacao from pv where pvcod = :0"), pedido)), QStringLiteral(" 123 "));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido)), QStringLiteral("FT"));
    // Kind G goes to the print manager as a draft and carries only the invoice's code; the other
    // three parameters stay at zero. The call is made apart from the invoicing, which by itself
    // prints nothing.
    EncaminharNotaFiscal(r.especie, r.notaFiscal);
    EXPECT_EQ(impressos, QStringList{QStringLiteral("RASCUNHO_NF|P_NFCOD=%1&P_CARCOD=0&P_PVCOD=0&P_STA=0").arg(r.notaFiscal)});
    // the queue no longer holds it, and a second try is refused
    EXPECT_TRUE(FilaCaixaBalcao(7800, false).empty());
    // p is the copy taken before the invoicing and still shows the order as waiting. The refusal
    // thus has to come from the database, and the count below proves that no second invoice was
    // written.
    EXPECT_TRUE(recusaFaturamento(p).startsWith(QStringLiteral("Erro no faturamento: ")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfpvcod = :0"), pedido), 1);
}

// With the workstation's clock two hours off, the invoice carries the server's issue and
// exit time.
TEST_F(CaixaBalcaoTest, NotaComAHoraDoServidor)
{
    const int pedido = pedidoCaixa();
    // Has to stay in scope until the invoice is made, because the whole test depends on the
    // shifted clock.
    RelogioDeslocado relogio(2);
    const QDateTime servidor = DataHoraServidor();
    // Guards the test itself. If the two-hour shift had no effect, both clocks would agree and the
    // checks below would pass without proving anything; 3600 seconds is half the shift.
    ASSERT_GT(std::abs(QDateTime::currentDateTime().secsTo(servidor)), 3600) << "the client clock is not off";
    const ResultadoFaturamentoCaixa r = FaturarPedidoCaixa(linha(pedido), {}, {});
    ASSERT_GT(r.notaFiscal, 0);
    // Exit date and exit time are separate columns, and adding them gives one timestamp that can
    // be compared like the registration time.
    const QVariantList nota = SelecionarValor(QStringLiteral("select nfcadhorario, nfdtsai + nfhrsai, nfdtemi from nf where nfcod = :0"), r.notaFiscal).toList();
    // Two minutes leave room for the time the invoicing takes and are still far from the two hours
    // that the workstation's clock is off. The third value is a plain date and is compared on its
    // own below.
    for (const QVariant &v : nota.mid(0, 2)) EXPECT_LT(std::abs(servidor.secsTo(v.toDateTime())), 120) << v.toDateTime().toString(Qt::ISODate).toStdString();
    EXPECT_EQ(nota.value(2).toDate(), servidor.date());
}

// Another cashier invoices the order first and holds it until it commits: this station waits,
// then is refused; one invoice, its titles once.
TEST_F(CaixaBalcaoTest, DoisCaixasUmaNota)
{
    const int pedido = pedidoCaixa();
    // Read before the other station starts, so this cashier holds the order as still waiting, just
    // as a window opened earlier would.
    const TPedidoCaixa p = linha(pedido);
    // The three flags carry the order of events between the threads. pronto says that the other
    // station holds its invoice uncommitted, pid tells it which session to watch, and faturou
    // keeps its result for the check after the join.
    std::atomic<int> pid{0};
    std::atomic<bool> faturou{false};
    std::atomic<bool> pronto{false};
    std::thread outro([&] {
        // The rival needs a database connection of its own: within the same session there would be
        // no lock for the main thread to wait on.
        auto b = BancoTeste::novaConexao(QStringLiteral("caixa_b"));
        b->iniciarTransacao();
        // Calls the invoicing function directly and leaves the transaction open, so the order
        // stays locked until the commit below.
        TConsulta fat(QStringLiteral("select * from f_realizar_faturamento(7809, 7800, :0, 0, localtimestamp, localtimestamp, 0, 0, 0)"), b.get());
        fat.definirParametro(0, pedido);
        fat.abrir();
        faturou = fat.valor(0).toInt() > 0;
        // Set only after the invoice has been made. Raised earlier, it would let the main thread
        // reach the order first and turn the roles round.
        pronto = true;
        // Holds the commit back until the main session is waiting on the lock. Committing at once
        // would test only one invoicing after another, not two at the same time.
        BancoTeste::aguardarBloqueio(pid);
        b->confirmarTransacao();
    });
    while (!pronto) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Asked on the main connection before the call that blocks, since during that call this
    // session could no longer tell its number.
    pid = Contar(QStringLiteral("select pg_backend_pid()"));
    // Stays here until the other station commits, and then finds the order already invoiced.
    const QString erro = recusaFaturamento(p);
    // Joined before the first check: the commit must be complete before rows are counted, and
    // destroying a thread that is still joinable would end the program.
    outro.join();
    EXPECT_TRUE(faturou);
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Erro no faturamento: "))) << erro.toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfpvcod = :0"), pedido), 1);
    // The titles are counted too, since a doubled title would charge the customer twice even with
    // a single invoice.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprnfcod = (select nfcod from nf where nfpvcod = :0)"), pedido), 1);
}

} // namespace

namespace {

// The settlement tab after the invoicing: the invoice's instalments by their charge type
// through finance's settlement model, never a copy of it.
TEST_F(CaixaBalcaoTest, EfetivacaoDaNotaNoCaixa)
{
    // Charge type 7811 is set to write off its document and to post to the cash box. Box 7801
    // stays open, while 7802 has a closing dated today and serves for the refusal.
    ExecutarTodos({QStringLiteral("update tc set tcbaidoc = 'S', tclancx = 'S' where tccod = 7811"),
                   QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (7801, 7800, 'CAIXA BALCAO', 'CAIXA'), "
                                  "(7802, 7800, 'CAIXA FECHADO', 'CAIXA') on conflict do nothing"),
                   QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (7800, 7802, current_date)"),
                   QStringLiteral("insert into car (carempparcod, carcod, carnum, carsta) values (7800, 7851, 1, 'MT')")});
    const int pedido = pedidoCaixa();
    // Changed before linha reads the order, so the copy passed to the invoicing already has the
    // cash charge type and the loading.
    ExecutarComando(QStringLiteral("update pv set pvtccod = 7811, pvcarcod = 7851 where pvcod = :0"), pedido);
    const ResultadoFaturamentoCaixa r = FaturarPedidoCaixa(linha(pedido), {}, {});
    ASSERT_GT(r.notaFiscal, 0);
    // An invoice without a loading gives 0 here. The std::max in the settlements then falls back
    // on 7851, the loading created for this test.
    const int carregamento = Contar(QStringLiteral("select coalesce(nfcarcod, 0) from nf where nfcod = :0"), r.notaFiscal);
    const TDocumentoMarcado nota = notaMarcada(r);

    // a closed cash box: refused, nothing written
    TDesdobramentoEfetivacao fechado;
    // The sequence for a settlement is to load the invoice's instalments, mark them and settle;
    // only the marked ones take part.
    fechado.Carregar(OrigemNotaFiscal, {nota});
    fechado.MarcarTodos(true);
    EXPECT_THROW(fechado.Efetivar(7802, std::max(carregamento, 7851)), Excecao);
    // The refusal of the closed box must come before anything is written, so no document may exist
    // yet.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docempparcod = 7800")), 0);

    // the title carries the operation's account and cost centre, so a typed document passes
    // "Informe a Conta." and "Informe o Centro de Custo." with them
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprnfcod = :0 and cpr_conta_id = 7840 and cpr_cc_id = 7841 "
                                    "and cpr_cart_codigo = 1"),
                     r.notaFiscal),
              1);
    // a document 0,01 short of the instalment: the service's sum message, nothing written
    TDesdobramentoEfetivacao curto;
    // A fresh list for the same invoice, as the refused attempt left its instalment open.
    curto.Carregar(OrigemNotaFiscal, {nota});
    curto.MarcarTodos(true);
    curto.NovoDocumento();
    curto.Documentos.campo(QStringLiteral("doctccod")).definirValor(7811);
    // Plays the cashier leaving the charge type cell. The value is set only afterwards, so nothing
    // this step fills in can replace the amount that is short.
    curto.SairCobranca();
    // The instalment is 20,00, so the document is typed as 19,99.
    curto.Documentos.campo(QStringLiteral("docv")).definirValor(QVariant::fromValue(curto.TotalMarcado() - DC("0.01")));
    // Posts the typed row, so that the settlement adds up a finished document.
    curto.Documentos.gravar();
    try {
        curto.Efetivar(7801, std::max(carregamento, 7851));
        ADD_FAILURE() << "settled 0,01 short";
    } catch (const Excecao &e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Soma total das parcelas não confere com a soma total dos documentos."))) << e.what();
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docempparcod = 7800")), 0);

    // No document is typed this time. The settlement makes one by itself from the marked
    // instalment, as the count of 1 below shows.
    TDesdobramentoEfetivacao d;
    d.Carregar(OrigemNotaFiscal, {nota});
    d.MarcarTodos(true);
    ASSERT_EQ(d.QuantidadeMarcadas(), 1);
    d.Efetivar(7801, std::max(carregamento, 7851));
    // Status E marks the instalment as settled. The join uses code and company together, since a
    // title is identified by both.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
                                    "where cprnfcod = :0 and cprpgsta = 'E'"),
                     r.notaFiscal),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docempparcod = 7800")), 1);
    // One single movement with the sign EF in box 7801: the money is posted once.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv m join tcxmv t on t.tcxmvcod = m.cxmvtcxmvcod where m.cxmvcxcod = 7801 "
                                    "and t.tcxmvsigla = 'EF'")),
              1);
    // the same instalments settled again from a stale list: refused, still one document
    EXPECT_THROW(fechado.Efetivar(7801, std::max(carregamento, 7851)), Excecao);
    // The list in fechado was loaded before the settlement and still shows the instalment as open.
    // The count stays at 1, so the stale list added nothing.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docempparcod = 7800")), 1);
}

} // namespace

namespace {

// The window: the queue on showing, a double click invoices after the question, the
// settlement tab holds the cashier until the invoice is settled, then the hand-off.
TEST_F(CaixaBalcaoTest, JanelaFaturaEEfetivaNoCaixa)
{
    // The company setting makes the window hold the cashier on the settlement tab. The fun row
    // gives the logged user box 7801, which the window shows as its box; the update on conflict
    // makes sure of it even when a row for 7809 is already there.
    ExecutarTodos({QStringLiteral("update tc set tcbaidoc = 'S', tclancx = 'S' where tccod = 7811"),
                   QStringLiteral("update conf set confusadesdobramentocxbalcao = 'S' where confempparcod = 7800"),
                   QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (7801, 7800, 'CAIXA BALCAO', 'CAIXA') on conflict do nothing"),
                   QStringLiteral("insert into fun (funparcod, funcxcod) values (7809, 7801) on conflict (funparcod) do update set funcxcod = 7801"),
                   QStringLiteral("insert into car (carempparcod, carcod, carnum, carsta) values (7800, 7852, 1, 'MT')")});
    const int pedido = pedidoCaixa();
    ExecutarComando(QStringLiteral("update pv set pvtccod = 7811, pvcarcod = 7852, pvobscx = 'ENTREGAR NO BALCAO' where pvcod = :0"), pedido);
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormCaixaBalcao janela;
    // Rights are given before the window is shown, so that its buttons and actions are open from
    // the start.
    DarTodosDireitos(janela, QStringLiteral("formcaixabalcao"));
    janela.show();
    // Showing the window was enough to read the queue; nothing was asked to refresh it.
    ASSERT_EQ(janela.DBGridB->model()->rowCount(), 1);
    EXPECT_EQ(janela.MemoObsCX->toPlainText(), QStringLiteral("ENTREGAR NO BALCAO"));
    EXPECT_EQ(janela.EditCxCod->text(), QStringLiteral("7801"));
    // Dialogs wait for an answer inside the call that opens them, so each answer is queued before
    // that call. A missing one would count as unexpected, a spare one as pending, and both counts
    // are checked at the end.
    r.responder(QStringLiteral("Sim"));
    janela.FaturarPedidoAtual();
    EXPECT_TRUE(r.textos().value(0).endsWith(QStringLiteral("Tem certeza que deseja FATURAR pedido %1 do cliente CLIENTE 7801?").arg(pedido)));
    ASSERT_GT(janela.NotaAtual, 0);
    // The invoiced order leaves the queue at once, and the window goes to the second tab by
    // itself.
    EXPECT_EQ(janela.DBGridB->model()->rowCount(), 0);
    EXPECT_EQ(janela.PageControl->currentIndex(), 1);
    // the draft waits for the settlement
    EXPECT_TRUE(impressos.isEmpty());
    r.responder(QStringLiteral("OK"));
    // Going back to the queue with the invoice unsettled is answered by a message, and the tab
    // returns to 1.
    janela.PageControl->setCurrentIndex(0);
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Realize o desdobramento atual."));
    EXPECT_EQ(janela.PageControl->currentIndex(), 1);

    // Two dialogs come in this order: the question before settling, then the notice of success.
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    janela.EfetivarParcelas();
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Efetivação gravada com sucesso."));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docempparcod = 7800")), 1);
    // The draft is printed only now, once the settlement has gone through, and exactly once.
    EXPECT_EQ(impressos, QStringList{QStringLiteral("RASCUNHO_NF|P_NFCOD=%1&P_CARCOD=0&P_PVCOD=0&P_STA=0").arg(Contar(
                                         QStringLiteral("select nfcod from nf where nfpvcod = :0"), pedido))});
    EXPECT_EQ(r.naoEsperados(), 0);
    EXPECT_EQ(r.pendentes(), 0);
}

// The credit shown beside a new document is the invoiced order's customer's, not that of the
// invoice settled before it: an invoice without titles leaves nothing of that one loaded.
TEST_F(CaixaBalcaoTest, CreditoDoClienteDaNotaFaturada)
{
    // A second customer without credit, to tell from the first, whose credit of 15 must not show
    // up beside the second one's document.
    PrepararClientePedido(7803, QStringLiteral("12345678000270"));
    ExecutarTodos({QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (7801, 7800, 'CAIXA BALCAO', 'CAIXA') on conflict do nothing"),
                   QStringLiteral("insert into fun (funparcod, funcxcod) values (7809, 7801) on conflict (funparcod) do update set funcxcod = 7801"),
                   QStringLiteral("update cli set clicred = 15 where cliparcod = 7801"),
                   QStringLiteral("update cli set clicred = null where cliparcod = 7803")});
    const int comCredito = pedidoCaixa();
    const int semCredito = pedidoCaixa();
    // Changed before the window reads the queue, so the row already belongs to customer 7803.
    ExecutarComando(QStringLiteral("update pv set pvcliparcod = 7803 where pvcod = :0"), semCredito);
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormCaixaBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formcaixabalcao"));
    janela.show();
    // Invoices one order through the window: finds its row by number, makes it current, answers
    // the question and returns the invoice's code. The row is searched on each call because the
    // queue shrinks after an invoicing.
    const auto faturar = [&](int pedido) {
        QAbstractItemModel *m = janela.DBGridB->model();
        for (int l = 0; l < m->rowCount(); ++l)
            if (m->data(m->index(l, TFormCaixaBalcao::ColNumero)).toString() == QString::number(pedido))
                janela.DBGridB->setCurrentIndex(m->index(l, TFormCaixaBalcao::ColNome));
        // Lets work posted by the change of row finish before the invoicing looks at the current
        // order.
        QCoreApplication::processEvents();
        // The first invoice leaves the window on the settlement tab, so the second call has to
        // come back to the queue.
        janela.PageControl->setCurrentIndex(0);
        r.responder(QStringLiteral("Sim"));
        janela.FaturarPedidoAtual();
        return janela.NotaAtual;
    };
    // the first customer's invoice, with its title, waits on the split page
    ASSERT_GT(faturar(comCredito), 0);
    // the second one's operation makes no title
    ExecutarComando(QStringLiteral("update opnf set opnfcpr = 'N' where opnfcod = 7830"));
    // The operation was changed between the two invoicings, so the first invoice has a title and
    // this one has none. With no instalments of its own to load, the window could otherwise go on
    // showing the customer before.
    ASSERT_GT(faturar(semCredito), 0);
    EXPECT_EQ(janela.PageControl->currentIndex(), 1);
    janela.InserirDocumento();
    // With the first customer still loaded this would end in 15,00. The missing credit of 7803 is
    // shown as 0,00.
    EXPECT_TRUE(janela.LabelTotaisDoc->text().endsWith(QStringLiteral("Crédito: 0,00"))) << janela.LabelTotaisDoc->text().toStdString();
    EXPECT_EQ(r.naoEsperados(), 0);
}

} // namespace

namespace {

// "NF" starts the issuing program once: not again while it runs.
TEST_F(CaixaBalcaoTest, NFIniciaOEmissorUmaVez)
{
    // The folder is made for this test alone, so its log holds nothing but the calls made here.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    DefinirPastaPrograma(pasta.path());
    DescartarDadosConexao();
    // a name of this test process alone, so that no other process passes for it
    const QString nome = QStringLiteral("nfe40cx%1").arg(QCoreApplication::applicationPid() % 100000000);
    // The script notes its own name in chamadas.log beside itself, lets go of its inherited input
    // and output, and then sleeps for 4 seconds. The sleep keeps it running while the second call
    // is made; without it that call could rightly start the program again. Its name has 7
    // characters and at most 8 digits, which fits the 15 that Linux keeps of a process name.
    CriarProgramaTeste(pasta.filePath(nome), "#!/bin/sh\n"
                                             "printf '%s\\n' \"$(basename \"$0\")\" >> \"$(dirname \"$0\")/chamadas.log\"\n"
                                             "exec >/dev/null 2>&1 </dev/null\n"
                                             "sleep 4\n");
    EncaminharNotaFiscal(QStringLiteral("NF"), 1, nome);
    // Waits for the log line, which proves that the program was started and not merely found.
    ASSERT_TRUE(EsperarChamadasPasta(pasta.path(), 1));
    // The second call must not come before the process can be seen, or it would start another copy
    // and the test would fail by timing alone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ProgramaEmExecucao(nome); }, 5000));
    EncaminharNotaFiscal(QStringLiteral("NF"), 2, nome);
    // Gives a wrongly started second copy time to write its line before the lines are counted.
    QTest::qWait(300);
    EXPECT_EQ(ChamadasPasta(pasta.path()).size(), 1);
    // other kinds start nothing and print nothing
    EncaminharNotaFiscal(QStringLiteral("XX"), 3, nome);
    EXPECT_TRUE(impressos.isEmpty());
    // Puts the program folder back, since the temporary one is deleted when the test ends.
    DefinirPastaPrograma(QString());
}

} // namespace

namespace {

// With no issuing program in the folder, the first invoice says where its NF-e is issued and
// the ones after it say nothing more (no missing-program warning after every invoice).
TEST_F(CaixaBalcaoTest, SemEmissorNaPastaAvisaUmaVez)
{
    // The folder stays empty on purpose: the issuing program looked for is not there.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    DefinirPastaPrograma(pasta.path());
    auto &r = RespondedorDialogos::instancia();
    const QString nome = QStringLiteral("nfe40ausente%1").arg(QCoreApplication::applicationPid() % 100000000);
    // the invoice is named by its number and series, not by its internal code
    ExecutarComando(QStringLiteral("select nextval('nf_nfcod_seq') from generate_series(1, 3)"));
    // The sequence was moved on just before, and the code it gives is returned, so the message can
    // be checked for the number 1006 while a different internal code was passed in.
    const int nota = ValorInteiro(SelecionarValor(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta) "
                                                                 "values (7800, 7801, 1006, '1', 'FT') returning nfcod")));
    // If code and number were equal, the check of the text could not tell which of the two the
    // message shows.
    ASSERT_NE(nota, 1006);
    r.responder(QStringLiteral("OK"));
    EXPECT_NO_THROW(EncaminharNotaFiscal(QStringLiteral("NF"), nota, nome));
    // A missing program is told in a message and never thrown, because the invoice is already
    // stored at this point.
    ASSERT_EQ(r.textos().size(), 1);
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("A NF-e das notas desta estação é emitida pelo programa \"") + nome)) << r.ultimoTexto().toStdString();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("A nota 1006 série 1 foi gravada"))) << r.ultimoTexto().toStdString();
    // Another invoice code and the same missing program. No answer is queued, so a second message
    // would show both in the count of texts and as unexpected.
    EXPECT_NO_THROW(EncaminharNotaFiscal(QStringLiteral("NF"), 12, nome));
    EXPECT_EQ(r.textos().size(), 1);
    EXPECT_EQ(r.naoEsperados(), 0);
    DefinirPastaPrograma(QString());
}

} // namespace

namespace {

// A new plan reprices from the book keeping the seller's ratio; a refused invoicing leaves the
// cashier's plan and repriced items written.
TEST_F(CaixaBalcaoTest, NovoPlanoRecalculaEFicaGravado)
{
    // What a repricing needs: a price book tied to the customer, a packaging that may be sold with
    // no price difference of its own, and a price row for the product. The book says 12.00 where
    // the order was made at 10.00, and plan 7822 has no term.
    ExecutarTodos({QStringLiteral("insert into lp (lpcod, lpdes, lpempparcod, lppercdesc, lpsta) values (7800, 'LIVRO CAIXA', 7800, 0, 'A') on conflict do nothing"),
                   QStringLiteral("update cli set clilpcod = 7800 where cliparcod = 7801"),
                   QStringLiteral("update uve set uvedispven = 'S', uvepercdifpreco = 0 where uvecod = 79001"),
                   QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum) values (7800, 7900, 12.00, 10, 0) "
                                  "on conflict do nothing"),
                   QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgdisp, plpgpzmedio) values (7822, '0', '0', 1, 'S', 0)")});
    const int pedido = pedidoCaixa();
    // The seller sold at 9 against a table of 10, and that ratio of 0.9 has to survive the
    // repricing.
    ExecutarComando(QStringLiteral("update pvi set pvivlven = 9, pvivltotal = 18 where pvipvcod = :0"), pedido);
    TPedidoCaixa p = linha(pedido);
    std::vector<TItemCaixa> itens = ItensPedidoCaixa(pedido, 7800);
    p.plano = 7822;
    // Works only on p and itens in memory. The plan is set on p beforehand because the new prices
    // are asked for under it.
    RecalcularPrecosPedido(p, itens);
    ASSERT_EQ(itens.size(), 1u);
    // The table price becomes the book's 12.00, the sale price 12.00 × 0.9 = 10.80 and the total
    // for 2 units 21.60. The order's discount is what lies between table and sale: 24.00 − 21.60 =
    // 2.40.
    EXPECT_EQ(itens[0].tabela, DC("12.00"));
    EXPECT_EQ(itens[0].venda, DC("10.80"));
    EXPECT_EQ(itens[0].total, DC("21.60"));
    // Marks the item as repriced, the state that the refused repricing in the earlier test must
    // leave false.
    EXPECT_TRUE(itens[0].alterado);
    EXPECT_EQ(p.desconto, DC("2.40"));
    EXPECT_EQ(p.total, DC("21.60"));
    // nothing written before the invoicing
    EXPECT_EQ(Contar(QStringLiteral("select pvplpgcod from pv where pvcod = :0"), pedido), 7820);

    // An overdue document now makes the invoicing refuse, in the same way as in the test of the
    // authorisation number.
    ExecutarTodos({QStringLiteral("update conf set confdiasatraso = 0 where confempparcod = 7800"),
                   QStringLiteral("insert into doc (docempparcod, docdevparcod, doctipo, docsta, docdvenc, doctccod) "
                                  "values (7800, 7801, 'CRC', 'LA', current_date, 7810)")});
    // Throws, yet the new plan and the repriced items were written before the refusal and are
    // kept, as the checks below read them back.
    EXPECT_THROW(FaturarPedidoCaixa(p, itens, {}), ErroCaixaBalcao);
    EXPECT_EQ(Contar(QStringLiteral("select pvplpgcod from pv where pvcod = :0"), pedido), 7822);
    auto q = AbrirConsulta(QStringLiteral("select pvivltab, pvivlven, pvivltotal from pvi where pvipvcod = :0"), pedido);
    EXPECT_EQ(q->decimal(QStringLiteral("pvivltab")), DC("12.00"));
    EXPECT_EQ(q->decimal(QStringLiteral("pvivlven")), DC("10.80"));
    EXPECT_EQ(q->decimal(QStringLiteral("pvivltotal")), DC("21.60"));
    // The order stays at the cash desk, so the cashier can change the charge type and try again.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido)), QStringLiteral("MP"));
}

} // namespace

namespace {

// "Notas sem Contas": outgoing invoices of operations without titles (not adjustments), by the
// filters; marking counts them; nothing is recorded. Closing with a loading that still has an
// open instalment asks first.
TEST_F(CaixaBalcaoTest, NotasSemContasEPerguntaAoFechar)
{
    // Three operations without titles, of which just 7831 qualifies: 7832 is an adjustment and
    // 7833 an entry. Of the five invoices, 78901 and 78902 are to be listed; 78903 is left out
    // because its operation makes titles. The number 12 is inserted before 11, so the sorting by
    // number shows as well.
    ExecutarTodos({QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfcpr, opnftopnfcod, opnfsit) values "
                                  "(7831, 'REMESSA BALCAO', 'S', 'G', 'G', 'N', 'RE', 'A'), (7832, 'AJUSTE BALCAO', 'S', 'G', 'G', 'N', 'AJ', 'A'), "
                                  "(7833, 'ENTRADA BALCAO', 'E', 'G', 'G', 'N', 'CO', 'A') on conflict do nothing"),
                   QStringLiteral("insert into nf (nfcod, nfempparcod, nfnum, nfserie, nfparcod, nfopnfcod, nfvl, nfcarcod, nfrcaparcod, nfdtemi) values "
                                  "(78901, 7800, 12, '1', 7801, 7831, 30.00, 7861, 7802, current_date), "
                                  "(78902, 7800, 11, '1', 7801, 7831, 12.50, 7862, 7802, current_date), "
                                  "(78903, 7800, 13, '1', 7801, 7830, 99.00, 7861, 7802, current_date), "
                                  "(78904, 7800, 14, '1', 7801, 7832, 99.00, 7861, 7802, current_date), "
                                  "(78905, 7800, 15, '1', 7801, 7833, 99.00, 7861, 7802, current_date)")});
    // Reduces the invoices to their numbers, which are easier to compare and to read in a failure.
    const auto numeros = [](const std::vector<TNotaSemContas> &notas) {
        std::vector<int> r;
        for (const TNotaSemContas &n : notas) r.push_back(n.numero);
        return r;
    };
    // An empty filter applies no restriction beyond the company and the kind of operation.
    std::vector<TNotaSemContas> notas = NotasSemContasCaixa(7800, {});
    EXPECT_EQ(numeros(notas), (std::vector<int>{11, 12}));
    struct Caso {
        TFiltroNotasCaixa filtro;
        std::vector<int> esperadas;
    };
    // The four places of the filter are loading, seller, customer and number, and 0 leaves a place
    // open. Loading 7861 belongs to invoice 12 alone, and seller 7899 has no invoices.
    for (const Caso &c : {Caso{{7861, 0, 0, 0}, {12}}, Caso{{0, 7802, 7801, 0}, {11, 12}}, Caso{{0, 0, 0, 11}, {11}}, Caso{{0, 7899, 0, 0}, {}}})
        EXPECT_EQ(numeros(NotasSemContasCaixa(7800, c.filtro)), c.esperadas) << c.filtro.carregamento << " " << c.filtro.numero;
    // The marks live in this list only. Counting and adding up work on the list and ask the
    // database nothing.
    notas[0].marcada = notas[1].marcada = true;
    EXPECT_EQ(QuantidadeNotasMarcadas(notas), 2);
    // 12.50 + 30.00.
    EXPECT_EQ(TotalNotasMarcadas(notas), DC("42.50"));

    // the window: marks by double click and by the title, "&Gravar" records nothing
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    {
        // The window lives in a block of its own, so it is gone before the closing question is
        // tested on a new one.
        TFormCaixaBalcao janela;
        DarTodosDireitos(janela, QStringLiteral("formcaixabalcao"));
        janela.PageControl->setCurrentIndex(1);
        janela.PageControlNotas->setCurrentIndex(1);
        janela.SelecionarNotasSemContas();
        ASSERT_EQ(janela.DBGridNF->rowCount(), 2);
        EXPECT_TRUE(janela.tbGravar->isEnabled());
        r.responder(QStringLiteral("OK"));
        // With nothing marked it stops at a message.
        janela.GravarNotasSemContas();
        EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Selecione pelo menos uma nota."));
        // Row 1 is invoice 12 of 30,00, because the grid follows the same order by number as the
        // list above.
        janela.MarcarNotaSemContas(1);
        EXPECT_EQ(janela.DBGridNF->item(1, 0)->text(), QStringLiteral("X"));
        EXPECT_EQ(janela.LabelTotaisNF->text(), QStringLiteral("Qtde.: 01   Total: 30,00"));
        // One of two is marked, and the title marks the rest: the call unmarks only when all are
        // marked already, as the next one does.
        janela.MarcarTodasNotasSemContas();
        EXPECT_EQ(janela.LabelTotaisNF->text(), QStringLiteral("Qtde.: 02   Total: 42,50"));
        janela.MarcarTodasNotasSemContas();
        EXPECT_EQ(janela.LabelTotaisNF->text(), QStringLiteral("Qtde.: 00   Total: 0,00"));
        // another title searches its column ("Busca de Notas")
        const auto buscar = [&](const char *texto) {
            // Answers the search prompt with the given text. Any other dialog is closed at once,
            // so that a wrong window fails the checks instead of waiting for input forever.
            r.responderCom([texto](QWidget *d) {
                auto *i = qobject_cast<QInputDialog *>(d);
                if (!i) {
                    d->close();
                    return;
                }
                i->setTextValue(QString::fromLatin1(texto));
                i->accept();
            });
        };
        // The cursor starts on the first row, so finding 12 has to move it to the second.
        janela.DBGridNF->setCurrentCell(0, 3);
        buscar("12");
        // The header's signal is emitted directly, which saves working out where the title lies on
        // the screen.
        emit janela.DBGridNF->horizontalHeader()->sectionClicked(3);   // "Número"
        EXPECT_TRUE(r.titulos().contains(QStringLiteral("Busca de Notas"))) << r.titulos().join(u'|').toStdString();
        EXPECT_EQ(janela.DBGridNF->item(janela.DBGridNF->currentRow(), 3)->text(), QStringLiteral("12"));
        buscar("99");
        // A search without a match opens two dialogs, the prompt and then the message, so two
        // answers are queued in that order.
        r.responder(QStringLiteral("OK"));
        emit janela.DBGridNF->horizontalHeader()->sectionClicked(3);
        EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Nota não encontrada."))) << r.ultimoTexto().toStdString();
        const int notasAntes = Contar(QStringLiteral("select count(*) from nf"));
        janela.MarcarNotaSemContas(0);
        // With a mark set, the command stores nothing: the count of invoices stays the same and
        // all that changes is that the marks are cleared.
        janela.GravarNotasSemContas();
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf")), notasAntes);
        EXPECT_EQ(janela.LabelTotaisNF->text(), QStringLiteral("Qtde.: 00   Total: 0,00"));
    }

    // an open instalment of an invoice of the loading: the question; "Não" keeps the window
    const int pedido = pedidoCaixa();
    const ResultadoFaturamentoCaixa fat = FaturarPedidoCaixa(linha(pedido), {}, {});
    ASSERT_GT(fat.notaFiscal, 0);
    // The loading is written straight into the invoice, whose title is still open. That is all the
    // closing question looks for here.
    ExecutarComando(QStringLiteral("update nf set nfcarcod = 7863 where nfcod = :0"), fat.notaFiscal);
    EXPECT_TRUE(CarregamentoComParcelasAbertas(7863));
    // Loading 7861 does have invoices, but none with an instalment, so it does not count as open.
    // Loading 0 stands for none at all.
    EXPECT_FALSE(CarregamentoComParcelasAbertas(7861));
    EXPECT_FALSE(CarregamentoComParcelasAbertas(0));
    TFormCaixaBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formcaixabalcao"));
    janela.show();
    // Filling in the loading is what arms the question; it is compared with the open instalments
    // when the window is closed.
    janela.EditCarCod->setText(QStringLiteral("7863"));
    r.limpar();
    r.responder(QStringLiteral("Não"));
    // Answering "Não" makes close return false, and the same window is closed again below with the
    // other answer.
    EXPECT_FALSE(janela.close());
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Carregamento ainda possui parcelas não efetivadas. Continuar mesmo assim?"));
    r.responder(QStringLiteral("Sim"));
    EXPECT_TRUE(janela.close());
    EXPECT_EQ(r.pendentes(), 0);
}

// A document typed at the cashier: a cheque charge type clears the change and shows "Troco";
// a CMC-7 line typed as the number fills bank, agency and account; a cheque number that is
// not six digits is refused and cleared.
TEST_F(CaixaBalcaoTest, DocumentoChequeETroco)
{
    // Adds the cheque charge type, which the shared data lacks, and a loading for the invoice.
    ExecutarTodos({QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom, tctipo) values (7812, 'CHEQUE', 'CH', 'S', 'CHEQUE') on conflict do nothing"),
                   QStringLiteral("insert into car (carempparcod, carcod, carnum, carsta) values (7800, 7853, 1, 'MT')")});
    const int pedido = pedidoCaixa();
    ExecutarComando(QStringLiteral("update pv set pvtccod = 7811, pvcarcod = 7853 where pvcod = :0"), pedido);
    const ResultadoFaturamentoCaixa fat = FaturarPedidoCaixa(linha(pedido), {}, {});
    ASSERT_GT(fat.notaFiscal, 0);
    TDesdobramentoEfetivacao d;
    d.Carregar(OrigemNotaFiscal, {notaMarcada(fat)});
    d.MarcarTodos(true);
    d.NovoDocumento();
    TDataSet &doc = d.Documentos;
    // A change is entered first, so that it can be seen to survive a cash charge type and to be
    // cleared by a cheque.
    doc.campo(QStringLiteral("doctroco")).definirValor(QVariant::fromValue(DC("5.00")));
    doc.campo(QStringLiteral("doctccod")).definirValor(7811);
    SairCampoDocumentoCaixa(d, doc.campo(QStringLiteral("doctccod")));
    // The result says whether the charge type is a cheque, and with that whether the change had to
    // go. For cash it is false and the 5.00 stays.
    EXPECT_FALSE(AjustarTrocoCheque(doc));
    EXPECT_EQ(doc.campo(QStringLiteral("doctroco")).decimal(), DC("5.00"));
    doc.campo(QStringLiteral("doctccod")).definirValor(7812);
    // Leaving the charge type cell with a cheque empties the change; it becomes null, not zero.
    SairCampoDocumentoCaixa(d, doc.campo(QStringLiteral("doctccod")));
    EXPECT_TRUE(doc.campo(QStringLiteral("doctroco")).nulo());
    // Still answers true when the change is already empty, so the result depends on the charge
    // type and not on having cleared something.
    EXPECT_TRUE(AjustarTrocoCheque(doc));

    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responder(QStringLiteral("OK"));
    doc.campo(QStringLiteral("docnum")).definirTexto(QStringLiteral("12"));
    // Two digits instead of six. Besides the message, Abortar is thrown to stop whatever the
    // cashier was doing, and the field is emptied so that the wrong number cannot be saved.
    EXPECT_THROW(SairCampoDocumentoCaixa(d, doc.campo(QStringLiteral("docnum"))), Abortar);
    EXPECT_TRUE(doc.campo(QStringLiteral("docnum")).texto().isEmpty());
    EXPECT_EQ(r.ultimoTexto().trimmed(), MensagemNumeroChequeInvalido);
    doc.campo(QStringLiteral("docnum")).definirTexto(QStringLiteral("123456"));
    EXPECT_NO_THROW(SairCampoDocumentoCaixa(d, doc.campo(QStringLiteral("docnum"))));
    EXPECT_EQ(doc.campo(QStringLiteral("docnum")).texto(), QStringLiteral("123456"));
    // The expected parts come from the same reader that the cashier uses. The test thus proves
    // that each part lands in its own field, not that the line is split correctly.
    const std::optional<TLinhaCMC7> linha = LerLinhaCMC7(QString::fromLatin1(kLinhaCMC7Balcao));
    ASSERT_TRUE(linha.has_value());
    // The field first holds the entire line and is replaced by the cheque number when it is left.
    doc.campo(QStringLiteral("docnum")).definirTexto(QString::fromLatin1(kLinhaCMC7Balcao));
    SairCampoDocumentoCaixa(d, doc.campo(QStringLiteral("docnum")));
    EXPECT_EQ(doc.campo(QStringLiteral("docbancod")).inteiro(), linha->banco.toInt());
    EXPECT_EQ(doc.campo(QStringLiteral("docag")).texto(), linha->agencia);
    EXPECT_EQ(doc.campo(QStringLiteral("doccc")).texto(), linha->conta);
    EXPECT_EQ(doc.campo(QStringLiteral("docnum")).texto(), linha->numeroCheque);
    EXPECT_EQ(r.pendentes(), 0);
}

// "Notas com Contas": open instalments of counter invoices (BL, BR, and FV unless the company
// says "N") launched within the period unless any date is taken, narrowed by each filter
// above zero; the window selects them unmarked and marks them all by the title.
TEST_F(CaixaBalcaoTest, NotasComContasPorFiltrosEPeriodo)
{
    // Set explicitly, since the first cases expect the FV invoice to be listed.
    ExecutarComando(QStringLiteral("update conf set confusafvnocaixabalcao = 'S' where confempparcod = 7800"));
    const QDate hoje = DataHoraServidor().date();
    // Invoices an order of the given channel and then moves the launch date of its title back. The
    // list filters by that date, so the age has to be set on the title and not on the order.
    const auto faturar = [](const char *canal, int diasAtras) {
        const int p = pedidoCaixa(canal);
        const ResultadoFaturamentoCaixa r = FaturarPedidoCaixa(linha(p), {}, {});
        EXPECT_GT(r.notaFiscal, 0);
        ExecutarComando(QStringLiteral("update cpr set cprdlan = localtimestamp - cast(:0 as integer) * interval '1 day' where cprnfcod = :1"),
                        {diasAtras, r.notaFiscal});
        return r;
    };
    // The invoices are made from left to right, so their numbers rise in this order, and the
    // expected lists below follow it.
    const ResultadoFaturamentoCaixa bl = faturar("BL", 0), fv = faturar("FV", 3), antiga = faturar("BR", 10), outroCanal = faturar("BL", 0);
    // The channel is changed after the invoicing, to get an invoice that is like the others in
    // everything but its channel.
    ExecutarComando(QStringLiteral("update pv set pvcanal = 'TV' from nf where nfcod = :0 and pvcod = nfpvcod"), outroCanal.notaFiscal);
    ExecutarComando(QStringLiteral("update nf set nfcarcod = 7870 where nfcod = :0"), bl.notaFiscal);
    // Makes sure that all four instalments exist and are open. An invoice absent from a list below
    // is then left out by the filter and not missing from the data.
    ASSERT_EQ(Contar(QStringLiteral("select count(*) from cpr join cprpg on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod "
                                    "join nf on nfcod = cprnfcod where nfempparcod = 7800 and cprpgsta = 'A'")),
              4);

    // Runs the selection on a new list and returns the document numbers. It also checks each time
    // that nothing arrives marked, because a mark left on would settle an instalment nobody chose.
    const auto listadas = [](const TFiltroParcelasCaixa &f) {
        TDesdobramentoEfetivacao d;
        SelecionarParcelasCaixa(d, 7800, f);
        EXPECT_EQ(d.QuantidadeMarcadas(), 0);
        std::vector<int> r;
        // The list has one cursor, so the walk sets it to the first record and moves it on until
        // the end.
        for (d.Parcelas.Q.primeiro(); !d.Parcelas.Q.eof(); d.Parcelas.Q.proximo()) r.push_back(ValorInteiro(d.Parcelas.Q.campo(QStringLiteral("cprdocnum")).valor()));
        return r;
    };
    const TFiltroParcelasCaixa padrao = FiltroParcelasCaixaPadrao(hoje);
    // The default period reaches back seven days. It holds the invoices of today and of 3 days ago
    // and leaves out the one of 10 days ago.
    EXPECT_EQ(padrao.inicio, hoje.addDays(-7));
    // Each case starts from a copy of the default filter and changes only what it is about.
    const auto com = [&](auto mudar) {
        TFiltroParcelasCaixa f = padrao;
        mudar(f);
        return f;
    };
    struct Caso {
        const char *nome;
        TFiltroParcelasCaixa filtro;
        std::vector<int> esperadas;
    };
    // Two cases open the date so that the old invoice comes in, and the single day is the one the
    // FV title was moved to. The invoice moved to channel TV appears in no case, not even with any
    // date taken.
    const std::vector<Caso> casos{
        {"periodo padrao", padrao, {bl.numero, fv.numero}},
        {"qualquer data", com([](TFiltroParcelasCaixa &f) { f.qualquerData = true; }), {bl.numero, fv.numero, antiga.numero}},
        {"um dia", com([&](TFiltroParcelasCaixa &f) { f.inicio = f.fim = hoje.addDays(-3); }), {fv.numero}},
        {"nota", com([&](TFiltroParcelasCaixa &f) { f.nota = bl.numero; }), {bl.numero}},
        {"carregamento", com([](TFiltroParcelasCaixa &f) { f.carregamento = 7870; }), {bl.numero}},
        {"cliente", com([](TFiltroParcelasCaixa &f) { f.cliente = 7801; }), {bl.numero, fv.numero}},
        {"outro cliente", com([](TFiltroParcelasCaixa &f) { f.cliente = 7899; }), {}},
        {"vendedor", com([](TFiltroParcelasCaixa &f) { f.vendedor = 7802; f.qualquerData = true; }), {bl.numero, fv.numero, antiga.numero}},
    };
    for (const Caso &c : casos) EXPECT_EQ(listadas(c.filtro), c.esperadas) << c.nome;
    ExecutarComando(QStringLiteral("update conf set confusafvnocaixabalcao = 'N' where confempparcod = 7800"));
    // The filter is the same as in the first case; the company's setting alone removes the FV
    // invoice.
    EXPECT_EQ(listadas(padrao), (std::vector<int>{bl.numero}));
    // Set back to S, because the window below is expected to list three invoices.
    ExecutarComando(QStringLiteral("update conf set confusafvnocaixabalcao = 'S' where confempparcod = 7800"));

    // the window: "&Selecionar" on the first inner tab, none marked, the title marks all
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormCaixaBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formcaixabalcao"));
    // shown as the cashier sees it (each showing starts the window over)
    janela.show();
    QApplication::setActiveWindow(&janela);
    // The keys and clicks further down need the window to be the active one, so the test stops
    // here if it does not become so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    EXPECT_EQ(janela.DTPVenc1->date(), QDate::currentDate().addDays(-7));
    janela.PageControl->setCurrentIndex(1);
    janela.PageControlNotas->setCurrentIndex(0);
    janela.CheckQData->setChecked(true);
    // With any date taken there are three instalments of 20,00 each, so the marks below have to
    // come to 60.
    janela.tbSelecionar->click();
    ASSERT_TRUE(janela.Desdobramento.Carregado());
    EXPECT_EQ(janela.Desdobramento.Parcelas.Q.quantidadeRegistros(), 3);
    EXPECT_TRUE(janela.tbGravar->isEnabled());
    EXPECT_EQ(janela.Desdobramento.QuantidadeMarcadas(), 0);
    EXPECT_EQ(janela.Desdobramento.TotalMarcado(), DC("0"));
    // Works as a switch: with none marked it marks all, and with all marked the second call below
    // clears them.
    janela.MarcarTodasParcelas();
    EXPECT_EQ(janela.Desdobramento.QuantidadeMarcadas(), 3);
    EXPECT_EQ(janela.Desdobramento.TotalMarcado(), DC("60"));
    // the instalments' columns after the mark
    {
        QStringList titulos;
        QAbstractItemModel *mp = janela.DBGridCPRPG->model();
        // Starts at 1 because column 0 is the mark.
        for (int c = 1; c < mp->columnCount(); ++c) titulos << mp->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(titulos, (QStringList{"Dt.Venc.", "Numero", "Carregamento", "Parceiro", "Fantasia", "Cód.Cob", "Cobrança", "Dt.Pag", "Valor",
                                        "Cód.Banco", "Cód.Ban.", "C.C.", "Doc / Cheque", "Cód.Conta", "Conta", "Cód.CC", "Centro Custo", "N.Número",
                                        "Dt.Emi", "Cód.Parceiro", "Tipo", "Cód.RCA"}));
    }
    // the panels: the marked, the documents with the debtor's credit, the differences
    EXPECT_EQ(janela.LabelTotais->text(), QStringLiteral("Qtde de documentos: 03   Total Parcelas a Efetivar: 60,00"));
    EXPECT_TRUE(janela.LabelTotaisDoc->text().startsWith(QStringLiteral("Qtde de documentos: 0   Total Parcelas: 0,00   Crédito: ")))
        << janela.LabelTotaisDoc->text().toStdString();
    // The differences are the marked instalments less the typed documents. Three of 60,00 are
    // marked and no document exists, so all of it is still to be covered.
    EXPECT_EQ(janela.LabelDiferencas->text(), QStringLiteral("Diferença de Qtdes.: 03   Diferença dos Totais: 60,00"));
    janela.MarcarTodasParcelas();
    EXPECT_EQ(janela.Desdobramento.QuantidadeMarcadas(), 0);
    EXPECT_EQ(janela.Desdobramento.TotalMarcado(), DC("0"));
    EXPECT_EQ(janela.LabelTotais->text(), QStringLiteral("Qtde de documentos: 00   Total Parcelas a Efetivar: 0,00"));
    EXPECT_EQ(janela.LabelDiferencas->text(), QStringLiteral("Diferença de Qtdes.: 00   Diferença dos Totais: 0,00"));
    // Marking acts on the record under the cursor, so the cursor is set first.
    janela.Desdobramento.Parcelas.Q.primeiro();
    janela.MarcarParcelaAtual();
    EXPECT_EQ(janela.Desdobramento.QuantidadeMarcadas(), 1);
    EXPECT_EQ(janela.Desdobramento.TotalMarcado(), DC("20"));
    EXPECT_EQ(janela.LabelTotais->text(), QStringLiteral("Qtde de documentos: 01   Total Parcelas a Efetivar: 20,00"));
    // "Parceiro padrão": the debtor of the current instalment
    EXPECT_FALSE(janela.EditParceiroPadrao->text().isEmpty());
    EXPECT_TRUE(janela.EditParceiroPadrao->isReadOnly());
    EXPECT_TRUE(janela.Desdobramento.Parcelas.Q.campo(QStringLiteral("cprpgdpag")).valor().isValid());
    // The period is back in force and the invoice's number is added; the FV title, 3 days old,
    // satisfies both.
    janela.CheckQData->setChecked(false);
    janela.EditNota->setText(QString::number(fv.numero));
    janela.SelecionarDesdobramento();
    EXPECT_EQ(janela.Desdobramento.Parcelas.Q.quantidadeRegistros(), 1);
    // Selecting again drops the mark set before, so a new list never starts with marks from the
    // old one.
    EXPECT_EQ(janela.Desdobramento.QuantidadeMarcadas(), 0);
    EXPECT_EQ(janela.Desdobramento.TotalMarcado(), DC("0"));

    // a document of the instalment: leaving a code cell of the documents grid describes it
    ExecutarTodos({QStringLiteral("insert into ban (bancod, bandes) values (7801, 'BANCO BALCAO') on conflict do nothing"),
                   QStringLiteral("insert into conta (conta_id, conta_descricao, conta_status) values (7845, 'CONTA BALCAO', 'A') on conflict do nothing")});
    // The instalment is marked first, so that the document made for it brings the difference of
    // counts to zero: one marked, one typed.
    janela.MarcarParcelaAtual();
    // Insert on the instalments: a document for the current one
    QTest::keyClick(janela.DBGridCPRPG, Qt::Key_Insert);
    // A reference to the window's own documents, so it shows what the grid does and changes made
    // through it appear there.
    TDataSet &doc = janela.Desdobramento.Documentos;
    ASSERT_EQ(doc.quantidadeRegistros(), 1);
    EXPECT_TRUE(janela.LabelDiferencas->text().startsWith(QStringLiteral("Diferença de Qtdes.: 00"))) << janela.LabelDiferencas->text().toStdString();
    QAbstractItemModel *m = janela.DBGridDoc->model();
    // Looks a column up by its title, so the test does not depend on the column order. The -1 for
    // an unknown title must be checked before the result is used.
    const auto coluna = [m](const char *titulo) {
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == QString::fromUtf8(titulo)) return c;
        return -1;
    };
    struct CasoCodigo {
        const char *titulo, *campoCodigo, *campo, *descricao;
        int codigo;
    };
    for (const CasoCodigo &c : {CasoCodigo{"Cód.Ban", "docbancod", "banco", "BANCO BALCAO", 7801},
                                 CasoCodigo{"Cód.Conta", "doc_conta_id", "conta", "CONTA BALCAO", 7845}}) {
        const int col = coluna(c.titulo);
        ASSERT_GE(col, 0) << c.titulo;
        // Values can be set only while the record is being edited, and the round before may have
        // posted it.
        if (!doc.editando()) doc.editar();
        doc.campo(QString::fromLatin1(c.campoCodigo)).definirValor(c.codigo);
        // The code alone changes nothing else; leaving the column is what looks the code up and
        // fills in the description.
        janela.LookupDocumentos->SairColuna(col);
        EXPECT_EQ(doc.campo(QString::fromLatin1(c.campo)).texto().trimmed(), QString::fromUtf8(c.descricao)) << c.titulo;
    }

    // the cheque typed as the cashier types it: a click on Doc/Cheque, then each value and Tab;
    // Tab passes the bank's read-only name, so the agency and the account land in their columns
    Usuario u(&janela);
    const int docCheque = coluna("Doc/Cheque");
    ASSERT_GE(docCheque, 0);
    ASSERT_TRUE(u.clicarCelula(QStringLiteral("DBGridDoc"), 0, docCheque));
    // Number, bank, agency and account, each followed by Tab. If Tab stopped on the bank's name,
    // 0001 would be typed there and the two last values would each land one column too early.
    for (const char *texto : {"001235", "7801", "0001", "12345"}) {
        u.digitar(QString::fromLatin1(texto));
        u.tab();
    }
    // Compared as text, so the leading zeros of the cheque number must still be there.
    EXPECT_EQ(doc.campo(QStringLiteral("docnum")).texto().trimmed(), QStringLiteral("001235"));
    EXPECT_EQ(doc.campo(QStringLiteral("docbancod")).texto().trimmed(), QStringLiteral("7801"));
    EXPECT_EQ(doc.campo(QStringLiteral("banco")).texto().trimmed(), QStringLiteral("BANCO BALCAO"));
    EXPECT_EQ(doc.campo(QStringLiteral("docag")).texto().trimmed(), QStringLiteral("0001"));
    EXPECT_EQ(doc.campo(QStringLiteral("doccc")).texto().trimmed(), QStringLiteral("12345"));
    // The fourth Tab has moved on from the account to the next column that takes typing.
    EXPECT_EQ(m->headerData(janela.DBGridDoc->currentIndex().column(), Qt::Horizontal).toString(), QStringLiteral("N.Número"));
    EXPECT_EQ(r.naoEsperados(), 0) << r.textos().join(u'|').toStdString();
}

// "Notas com Contas" marked as the user does it: Space on the mark flips the instalment once
// with no edit box, a double click flips it once, the title marks all and then none.
TEST_F(CaixaBalcaoTest, ParcelasMarcadasComEspacoEDuploClique)
{
    // Two invoices are needed to tell a mark on one row from a mark on all.
    for (int i = 0; i < 2; ++i) EXPECT_GT(FaturarPedidoCaixa(linha(pedidoCaixa("BL")), {}, {}).notaFiscal, 0);
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormCaixaBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formcaixabalcao"));
    Usuario u(&janela);
    janela.PageControl->setCurrentIndex(1);
    janela.PageControlNotas->setCurrentIndex(0);
    // The check box is found by its caption, without the ampersand that marks the shortcut key.
    u.clicar(janela.CheckQData->text().remove(u'&'));
    u.clicar(QStringLiteral("tbSelecionar"));
    ASSERT_EQ(janela.Desdobramento.Parcelas.Q.quantidadeRegistros(), 2);
    const QString grade = QStringLiteral("DBGridCPRPG");
    // Space must act on the mark and not start an editor in the cell, which a grid would normally
    // do with a typed key.
    u.espacoNaCelula(grade, 0, 0);
    EXPECT_EQ(janela.Desdobramento.QuantidadeMarcadas(), 1);
    // An item view places its editors in the viewport, so this is where an opened edit box would
    // be found.
    for (QLineEdit *e : janela.DBGridCPRPG->viewport()->findChildren<QLineEdit *>()) EXPECT_FALSE(e->isVisible()) << "an edit box on the mark";
    // A double click marks from an ordinary column too, not just from the mark.
    u.duploCliqueCelula(grade, 1, 3);
    EXPECT_EQ(janela.Desdobramento.QuantidadeMarcadas(), 2);
    // On the mark itself a double click consists of two presses. Reacting to both would flip the
    // instalment twice and leave it as it was; the count going from 2 to 1 proves a single flip.
    u.duploCliqueCelula(grade, 0, 0);
    EXPECT_EQ(janela.Desdobramento.QuantidadeMarcadas(), 1);
    EXPECT_TRUE(janela.LabelTotais->text().startsWith(QStringLiteral("Qtde de documentos: 01"))) << janela.LabelTotais->text().toStdString();
    const QHeaderView *titulo = janela.DBGridCPRPG->horizontalHeader();
    // Clicks in the middle of the first title, with the position worked out from the header
    // itself, so column widths do not matter.
    QTest::mouseClick(titulo->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(titulo->sectionViewportPosition(0) + titulo->sectionSize(0) / 2, titulo->height() / 2));
    // With one of two marked, the title completes the marks instead of clearing them.
    EXPECT_EQ(janela.Desdobramento.QuantidadeMarcadas(), 2);
    EXPECT_EQ(r.naoEsperados(), 0) << r.textos().join(u'|').toStdString();
}

} // namespace

namespace {

// The settlement filters show their names: the customer's name and trade name, the loading's
// driver, the seller's name; a blank in a filter opens its list.
TEST_F(CaixaBalcaoTest, FiltrosDoDesdobramentoMostramNomes)
{
    // Loading 7872 has a driver, whose name the window has to reach through two tables.
    ExecutarTodos({QStringLiteral("update par set parfan = 'FANTASIA 7801' where parcod = 7801"),
                   QStringLiteral("insert into par (parcod, pardes, parsit) values (7871, 'MOTORISTA CAIXA', 'A') on conflict do nothing"),
                   QStringLiteral("insert into car (carcod, carempparcod, carmotparcod) values (7872, 7800, 7871) on conflict do nothing")});
    TFormCaixaBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formcaixabalcao"));
    struct Caso {
        QLineEdit *codigo;
        const char *texto;
        std::vector<std::pair<QLineEdit *, const char *>> nomes;
    };
    // The seller is left out of the table: its filter is used below for the blank that opens the
    // list.
    const Caso casos[] = {
        {janela.EditDev, "7801", {{janela.EditDevFan, "FANTASIA 7801"}}},
        {janela.EditCarCod, "7872", {{janela.EditCarMotDes, "MOTORISTA CAIXA"}}},
    };
    for (const Caso &c : casos) {
        c.codigo->setText(QString::fromLatin1(c.texto));
        // In Qt setText clears the modified flag, and the cashier's typing would have set it. The
        // flag and the signal together play a field that was typed in and left.
        c.codigo->setModified(true);
        emit c.codigo->editingFinished();
        for (const auto &[edit, nome] : c.nomes) EXPECT_EQ(edit->text(), QString::fromLatin1(nome)) << c.texto;
    }
    EXPECT_FALSE(janela.EditDevDes->text().isEmpty());
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    janela.EditRca->clear();
    // Closes the list without choosing.
    r.responderCom([](QWidget *w) { w->close(); });
    QTest::keyClick(janela.EditRca, Qt::Key_Space);
    // No answer pending means that the list really opened; otherwise the handler would still be
    // waiting.
    EXPECT_EQ(r.pendentes(), 0);
    // The blank only opens the list. It must not stay in the filter after the list was given up.
    EXPECT_TRUE(janela.EditRca->text().isEmpty());
    r.limpar();
}

// The queue grid: the cashier's columns, the code cells editable by privilege, each code typed
// described into its columns, an unknown one sent to the list (which narrows plans by the
// customer's term and operations by CPF), the promotion lock, a refused repricing, and the
// cashier's changes kept in memory across rows.
TEST_F(CaixaBalcaoTest, FilaCodigosPelaGrade)
{
    // One privilege for each of the four code columns. The customer's term of 30 days admits plans
    // 7820 and 7821 but not 7822 with 60. Operation 7831 is closed to customers with a CPF and
    // 7832 is open to them.
    ExecutarTodos({QStringLiteral("insert into privesp (privespusucod, privespacao) values (7809, 'ALTERAR_CLIENTE_CAIXA_BALCAO'), "
                                  "(7809, 'ALTERAR_COBRANCA_CAIXA_BALCAO'), (7809, 'ALTERAR_PLPG_CAIXA_BALCAO'), (7809, 'ALTERAR_OPNF_CAIXA_BALCAO') "
                                  "on conflict do nothing"),
                   QStringLiteral("update cli set clipz = 30 where cliparcod = 7801"),
                   QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgdisp, plpgpzmedio) values "
                                  "(7821, 'A VISTA', '0', 1, 'S', 0), (7822, '60', '60', 1, 'S', 60) on conflict do nothing"),
                   QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfcpr, opnf_nao_mov_est, opnftopnfcod, opnfsit) "
                                  "values (7831, 'VENDA CONSUMIDOR', 'S', 'G', 'NF', 'S', 'N', 'VE', 'A'), (7832, 'VENDA CPF', 'S', 'G', 'CF', 'S', 'N', 'VE', 'A') "
                                  "on conflict do nothing"),
                   QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod, eol_vende_cpf) values (7800, 7831, 7830, 'N'), (7800, 7832, 7830, 'S') "
                                  "on conflict do nothing")});
    // Eleven digits make this customer a person with a CPF, where the shared customer has the
    // fourteen of a CNPJ.
    PrepararClientePedido(7803, QStringLiteral("12345678901"));
    ExecutarComando(QStringLiteral("update cli set clipz = 30 where cliparcod = 7803"));
    const int comum = pedidoCaixa();
    const int cpf = pedidoCaixa();
    const int promocao = pedidoCaixa();
    // The three orders get their different traits before the window reads the queue: one for a CPF
    // customer, one with an item in promotion, and the plain one sold at 9 against a table of 10.
    ExecutarComando(QStringLiteral("update pv set pvcliparcod = 7803 where pvcod = :0"), cpf);
    ExecutarComando(QStringLiteral("update pvi set pvipromcod = 1 where pvipvcod = :0"), promocao);
    ExecutarComando(QStringLiteral("update pvi set pvivlven = 9, pvivltotal = 18 where pvipvcod = :0"), comum);

    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormCaixaBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formcaixabalcao"));
    janela.SelecionarPedidosPendentes();
    QAbstractItemModel *m = janela.DBGridB->model();
    ASSERT_EQ(m->rowCount(), 3);
    // Rows are found by order number at each use, so the test does not depend on how the queue is
    // sorted. The answer is -1 for an order that is not listed.
    const auto linhaDe = [&](int pedido) {
        for (int l = 0; l < m->rowCount(); ++l)
            if (m->data(m->index(l, TFormCaixaBalcao::ColNumero)).toString() == QString::number(pedido)) return l;
        return -1;
    };
    const auto celula = [&](int pedido, int coluna) { return m->data(m->index(linhaDe(pedido), coluna)).toString().trimmed(); };
    // Makes the cell current and then writes through the model with the edit role, as the grid's
    // editor does when it closes. The current row matters, because the window works on the current
    // order.
    const auto digitar = [&](int pedido, int coluna, const QString &texto) {
        janela.DBGridB->setCurrentIndex(m->index(linhaDe(pedido), coluna));
        m->setData(m->index(linhaDe(pedido), coluna), texto, Qt::EditRole);
    };

    // the column titles; only the four code columns take typing
    const struct {
        int coluna;
        const char *titulo;
        bool editavel;
    } colunas[] = {{TFormCaixaBalcao::ColCliente, "Cód.Cli", true},        {TFormCaixaBalcao::ColNome, "Cliente", false},
                   {TFormCaixaBalcao::ColCobranca, "Cód.Cob", true},       {TFormCaixaBalcao::ColCobrancaDes, "Cobrança", false},
                   {TFormCaixaBalcao::ColPlano, "Cód.Pl.Pg.", true},       {TFormCaixaBalcao::ColPlanoDes, "Pl.Pg.", false},
                   {TFormCaixaBalcao::ColOperacao, "Cod. Operação", true}, {TFormCaixaBalcao::ColOperacaoDes, "Operação", false},
                   {TFormCaixaBalcao::ColTotal, "Total", false},           {TFormCaixaBalcao::ColLocalidade, "Localidade", false},
                   {TFormCaixaBalcao::ColUF, "UF", false},                 {TFormCaixaBalcao::ColFuncionarioNome, "Funcionário", false}};
    for (const auto &c : colunas) {
        EXPECT_EQ(m->headerData(c.coluna, Qt::Horizontal).toString(), QString::fromUtf8(c.titulo));
        // The flag is read from the model, so a column is closed to every way of typing and not
        // just greyed in the grid.
        EXPECT_EQ(bool(m->flags(m->index(0, c.coluna)) & Qt::ItemIsEditable), c.editavel) << c.titulo;
    }
    EXPECT_EQ(celula(comum, TFormCaixaBalcao::ColCobrancaDes), QStringLiteral("BOLETO"));
    EXPECT_EQ(celula(comum, TFormCaixaBalcao::ColPlanoDes), QStringLiteral("30"));
    EXPECT_EQ(celula(comum, TFormCaixaBalcao::ColOperacaoDes), QStringLiteral("VENDA BALCAO"));
    // The seller's total of 2 × 9, taken from the items that were changed above.
    EXPECT_EQ(celula(comum, TFormCaixaBalcao::ColSubTotal), QStringLiteral("18,00"));
    EXPECT_EQ(janela.CorLinhaFila(linhaDe(promocao)), QColor(QStringLiteral("purple")));

    // the list of a code cell: the codes it offers, then given up or the given code chosen
    QStringList oferecidos;
    // Builds the answer to a search list. It notes the codes offered, so that the narrowing can be
    // checked, and then chooses the given code or gives the list up.
    const auto lista = [&oferecidos](int escolhido) {
        return [&oferecidos, escolhido](QWidget *d) {
            auto *f = qobject_cast<TFormPesquisa *>(d);
            ASSERT_TRUE(f);
            oferecidos.clear();
            TDataSet &q = *f->QueryLoc;
            for (q.primeiro(); !q.eof(); q.proximo()) oferecidos << q.campo(0)->texto();
            // Puts the list's cursor on the wanted code and confirms it with Enter. With 0 nothing
            // is chosen.
            if (escolhido > 0 && q.localizar(q.campo(0)->nome(), escolhido)) QTest::keyClick(f->DBGridB, Qt::Key_Return);
            // Closes a list that is still open, be it given up or without the wanted code, so the
            // test cannot hang in it.
            if (f->isVisible()) f->reject();
        };
    };
    struct Caso {
        const char *nome;
        int pedido, coluna;
        const char *digitado;
        int escolhidoNaLista;   // -1: no list; 0: the list given up
        const char *codigo;     // the cell afterwards
        int colunaDescricao;
        const char *descricao;
    };
    // The cases run in this order and build on each other. The abandoned list expects 7810 because
    // the case before chose it there, and the erased code expects 7803 because the first case
    // typed it. Moving a case changes what the later ones must find.
    const Caso casos[] = {
        {"cliente existente", comum, TFormCaixaBalcao::ColCliente, "7803", -1, "7803", TFormCaixaBalcao::ColNome, "CLIENTE 7803"},
        {"cobrança existente", comum, TFormCaixaBalcao::ColCobranca, "7811", -1, "7811", TFormCaixaBalcao::ColCobrancaDes, "DINHEIRO"},
        {"cobrança inexistente, escolhida na lista", comum, TFormCaixaBalcao::ColCobranca, "7899", 7810, "7810", TFormCaixaBalcao::ColCob, "BO"},
        {"cobrança inexistente, lista abandonada", comum, TFormCaixaBalcao::ColCobranca, "7899", 0, "7810", TFormCaixaBalcao::ColCobrancaDes, "BOLETO"},
        {"plano acima do prazo do cliente", comum, TFormCaixaBalcao::ColPlano, "7822", 0, "7820", TFormCaixaBalcao::ColPlanoDes, "30"},
        {"operação sem venda a CPF", cpf, TFormCaixaBalcao::ColOperacao, "7831", 0, "7830", TFormCaixaBalcao::ColOperacaoDes, "VENDA BALCAO"},
        {"operação a CNPJ", comum, TFormCaixaBalcao::ColOperacao, "7831", -1, "7831", TFormCaixaBalcao::ColOperacaoDes, "VENDA CONSUMIDOR"},
        {"código apagado", comum, TFormCaixaBalcao::ColCliente, "", -1, "7803", TFormCaixaBalcao::ColNome, "CLIENTE 7803"},
    };
    for (const Caso &c : casos) {
        r.limpar();
        // An answer is queued only where a list should open, so a list that appears elsewhere
        // counts as unexpected.
        if (c.escolhidoNaLista >= 0) r.responderCom(lista(c.escolhidoNaLista));
        digitar(c.pedido, c.coluna, QString::fromLatin1(c.digitado));
        // The cell shows the accepted code, or the former one after a refusal, and never the
        // refused text.
        EXPECT_EQ(celula(c.pedido, c.coluna), QString::fromLatin1(c.codigo)) << c.nome;
        EXPECT_EQ(celula(c.pedido, c.colunaDescricao), QString::fromUtf8(c.descricao)) << c.nome;
        EXPECT_EQ(r.pendentes(), 0) << c.nome;
        EXPECT_EQ(r.naoEsperados(), 0) << c.nome;
    }
    r.limpar();
    r.responderCom(lista(0));
    digitar(comum, TFormCaixaBalcao::ColPlano, QStringLiteral("7822"));
    // Terms of 30 and 0 days fit within the customer's 30, while 60 is over it and must not be
    // offered at all.
    EXPECT_TRUE(oferecidos.contains(QStringLiteral("7820")) && oferecidos.contains(QStringLiteral("7821")));
    EXPECT_FALSE(oferecidos.contains(QStringLiteral("7822")));
    r.responderCom(lista(0));
    digitar(cpf, TFormCaixaBalcao::ColOperacao, QStringLiteral("7831"));
    // Of the three sales operations just 7832 is marked as open to a CPF, so the list holds that
    // one alone.
    EXPECT_EQ(oferecidos, QStringList{QStringLiteral("7832")});
    r.limpar();

    // what the cashier accepted is kept for the invoicing (and the new operation's kind paints)
    const TPedidoCaixa &aceito = janela.Fila[size_t(linhaDe(comum))];
    // The queue in memory holds the accepted codes, and the values the order came with are kept
    // beside them as the originals.
    EXPECT_EQ(std::make_tuple(aceito.cliente, aceito.cobranca, aceito.plano, aceito.operacao), std::make_tuple(7803, 7810, 7820, 7831));
    EXPECT_EQ(std::make_tuple(aceito.clienteOriginal, aceito.cobrancaOriginal), std::make_tuple(7801, 7810));
    // Operation 7831 has kind NF, and the colour of the row follows the new kind at once.
    EXPECT_EQ(aceito.opnfesp, QStringLiteral("NF"));
    EXPECT_EQ(janela.CorLinhaFila(linhaDe(comum)), QColor(QStringLiteral("green")));
    // Moves to another order and back, to show that the changes belong to the order and are not
    // read anew from the database.
    janela.DBGridB->setCurrentIndex(m->index(linhaDe(cpf), TFormCaixaBalcao::ColNome));
    janela.DBGridB->setCurrentIndex(m->index(linhaDe(comum), TFormCaixaBalcao::ColNome));
    EXPECT_EQ(janela.PedidoAtual(), comum);
    EXPECT_EQ(celula(comum, TFormCaixaBalcao::ColOperacao), QStringLiteral("7831"));

    // a new plan without a price row for the product: refused naming it, the plan as it was
    r.responder(QStringLiteral("OK"));
    // The plan itself exists and fits the term. What fails is the repricing, because no price row
    // has been made for the product yet, and so the code typed must be taken back as well.
    digitar(comum, TFormCaixaBalcao::ColPlano, QStringLiteral("7821"));
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("7900 - ARROZ BALCAO"))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(celula(comum, TFormCaixaBalcao::ColPlano), QStringLiteral("7820"));
    // Still the seller's 9, so the refusal changed no item.
    EXPECT_EQ(janela.Itens.front().venda, Decimal(9));
    // with the price row: repriced keeping the ratio, the row's total follows, and the prices
    // stay with the order while the cashier moves over the queue
    ExecutarTodos({QStringLiteral("insert into lp (lpcod, lpdes, lpempparcod, lppercdesc, lpsta) values (7800, 'LIVRO CAIXA', 7800, 0, 'A') on conflict do nothing"),
                   QStringLiteral("update cli set clilpcod = 7800 where cliparcod in (7801, 7803)"),
                   QStringLiteral("update uve set uvedispven = 'S', uvepercdifpreco = 0 where uvecod = 79001"),
                   QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum) values (7800, 7900, 12.00, 10, 0) "
                                  "on conflict do nothing")});
    // The same plan as before, now with a price of 12.00 in the book of both customers.
    digitar(comum, TFormCaixaBalcao::ColPlano, QStringLiteral("7821"));
    EXPECT_EQ(celula(comum, TFormCaixaBalcao::ColPlano), QStringLiteral("7821"));
    EXPECT_EQ(celula(comum, TFormCaixaBalcao::ColPlanoDes), QStringLiteral("A VISTA"));
    // 12.00 × 9 ÷ 10 = 10.80 for each unit, and 21,60 for the two.
    EXPECT_EQ(celula(comum, TFormCaixaBalcao::ColTotal), QStringLiteral("21,60"));
    // Off the row and back again: the repriced item must come back with the order and not be
    // replaced by the stored 9.
    janela.DBGridB->setCurrentIndex(m->index(linhaDe(cpf), TFormCaixaBalcao::ColNome));
    janela.DBGridB->setCurrentIndex(m->index(linhaDe(comum), TFormCaixaBalcao::ColNome));
    ASSERT_EQ(janela.Itens.size(), 1u);
    EXPECT_EQ(janela.Itens.front().venda, DC("10.80"));
    // the items' columns: reference, product, description, packaging, unit, bar code, the three
    // quantities, table and sale price, freight and total
    ASSERT_EQ(janela.DBGrid3->columnCount(), 13);
    const QStringList titulos{QStringLiteral("Ref."), QStringLiteral("Produto"), QStringLiteral("."), QStringLiteral("Embalagem"), QStringLiteral("UN"),
                              QStringLiteral("Cod. Barras"), QStringLiteral("Qtde Pedido"), QStringLiteral("Qtde At."), QStringLiteral("Qtde At Car."),
                              QStringLiteral("Valor Tabela"), QStringLiteral("Valor Venda"), QStringLiteral("Vl. Frete"), QStringLiteral("Valor Total")};
    for (int c = 0; c < titulos.size(); ++c) EXPECT_EQ(janela.DBGrid3->horizontalHeaderItem(c)->text(), titulos[c]);
    EXPECT_EQ(janela.DBGrid3->item(0, 1)->text(), QStringLiteral("7900"));
    EXPECT_EQ(janela.DBGrid3->item(0, 10)->text(), QStringLiteral("10,80"));

    // the promotion lock: typed or by the blank, the old code stays and nothing is listed
    const QString trava = QStringLiteral("Você não tem permissão para alterar Plano/Cobrança para pedidos com promoção");
    r.responder(QStringLiteral("OK"));
    // The charge type exists, so the refusal can come only from the promotion.
    digitar(promocao, TFormCaixaBalcao::ColCobranca, QStringLiteral("7811"));
    EXPECT_EQ(r.ultimoTexto().trimmed(), trava);
    EXPECT_EQ(celula(promocao, TFormCaixaBalcao::ColCobranca), QStringLiteral("7810"));
    r.responder(QStringLiteral("OK"));
    // The blank would open the list of plans. The lock has to act before that, and since only one
    // answer is queued, a list would show up as unexpected.
    janela.DBGridB->setCurrentIndex(m->index(linhaDe(promocao), TFormCaixaBalcao::ColPlano));
    QTest::keyClick(janela.DBGridB, Qt::Key_Space);
    EXPECT_EQ(r.ultimoTexto().trimmed(), trava);
    EXPECT_EQ(celula(promocao, TFormCaixaBalcao::ColPlano), QStringLiteral("7820"));
    EXPECT_EQ(r.naoEsperados(), 0);
    EXPECT_EQ(r.pendentes(), 0);

    // rows are never added to the queue
    EXPECT_THROW(janela.QueryPV.acrescentar(), Abortar);
    // The refused addition leaves no empty row behind.
    EXPECT_EQ(m->rowCount(), 3);

    // without the privileges every code column is read-only, in the information colour
    ExecutarComando(QStringLiteral("delete from privesp where privespusucod = 7809"));
    // A new window is made after the privileges are gone, because the first one was opened with
    // them.
    TFormCaixaBalcao semPrivilegio;
    DarTodosDireitos(semPrivilegio, QStringLiteral("formcaixabalcao"));
    semPrivilegio.SelecionarPedidosPendentes();
    QAbstractItemModel *s = semPrivilegio.DBGridB->model();
    for (int c : {TFormCaixaBalcao::ColCliente, TFormCaixaBalcao::ColCobranca, TFormCaixaBalcao::ColPlano, TFormCaixaBalcao::ColOperacao}) {
        EXPECT_FALSE(s->flags(s->index(0, c)) & Qt::ItemIsEditable) << c;
        // Checks the colour as well, since it is what tells the cashier that a cell takes no
        // typing.
        EXPECT_EQ(s->data(s->index(0, c), Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0xE1)) << c;
    }
}

} // namespace

namespace {

// Closed and shown again, the cashier starts over: tab 0, the queue read again and zero
// totals. The settlement's box typed is described when left; an unknown one opens the list
// and, given up there, refuses the settlement.
TEST_F(CaixaBalcaoTest, ReabertoZeraTotaisECaixaDigitadoDescrito)
{
    // The setting is N here, so leaving the settlement tab or the window with an unsettled invoice
    // raises no objection. The second box gives a code to type that differs from the user's own,
    // and the privilege lets the cashier change the box.
    ExecutarTodos({QStringLiteral("update conf set confusadesdobramentocxbalcao = 'N' where confempparcod = 7800"),
                   QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (7801, 7800, 'CAIXA GERAL', 'CAIXA'), "
                                  "(7840, 7800, 'CAIXA BALCAO', 'CAIXA') on conflict do nothing"),
                   QStringLiteral("insert into fun (funparcod, funcxcod) values (7809, 7801) on conflict (funparcod) do update set funcxcod = 7801"),
                   QStringLiteral("insert into privesp (privespusucod, privespacao) values (7809, 'PERMITIR_SELECIONAR_CAIXA_EFETIVACAO') "
                                  "on conflict do nothing")});
    const int pedido = pedidoCaixa();
    // A second order stays in the queue, to be counted after the window is opened again.
    pedidoCaixa();
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormCaixaBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formcaixabalcao"));
    AtivarJanela(&janela);
    ASSERT_EQ(janela.DBGridB->model()->rowCount(), 2);
    // invoiced (the set-up): the settlement tab with the invoice's instalment marked
    r.responder(QStringLiteral("Sim"));
    const QAbstractItemModel *m = janela.DBGridB->model();
    // Finds the row of the first order by its number. If the loop reached the end, the assertion
    // below stops the test before a row that does not exist is used.
    int linha = 0;
    while (linha < m->rowCount() && m->data(m->index(linha, TFormCaixaBalcao::ColNumero)).toString() != QString::number(pedido)) ++linha;
    ASSERT_LT(linha, m->rowCount());
    janela.DBGridB->setCurrentIndex(m->index(linha, TFormCaixaBalcao::ColNome));
    janela.FaturarPedidoAtual();
    ASSERT_GT(janela.NotaAtual, 0) << r.textos().join(u'|').toStdString();
    // Even with the setting at N the window goes to the settlement tab after the invoicing.
    ASSERT_EQ(janela.PageControl->currentIndex(), 1);
    ASSERT_TRUE(janela.LabelTotais->text().startsWith(QStringLiteral("Qtde de documentos: 01"))) << janela.LabelTotais->text().toStdString();
    pedidoCaixa();   // a new order meanwhile

    // "Sair", then opened again
    QTest::mouseClick(janela.tbSair, Qt::LeftButton);
    // Closed without a question, although the instalment was still marked. The object itself lives
    // on and is shown again below.
    ASSERT_FALSE(janela.isVisible()) << r.textos().join(u'|').toStdString();
    // Showing it a second time must clear what the first use left: tab, totals, current invoice
    // and queue.
    AtivarJanela(&janela);
    EXPECT_EQ(janela.PageControl->currentIndex(), 0);
    EXPECT_EQ(janela.PageControlNotas->currentIndex(), 0);
    EXPECT_EQ(janela.LabelTotais->text(), QStringLiteral("Qtde de documentos: 00   Total Parcelas a Efetivar: 0,00"));
    // The invoiced order is gone and the one made meanwhile is there: 2 − 1 + 1 = 2. An old queue
    // would have shown only one.
    EXPECT_EQ(janela.DBGridB->model()->rowCount(), 2) << "the queue read again";
    EXPECT_EQ(janela.NotaAtual, 0);

    // the box: typed and left with Tab, it is described
    janela.PageControl->setCurrentIndex(1);
    // The name field is found by its object name in the window.
    const auto *descricao = janela.findChild<QLineEdit *>(QStringLiteral("EditCxDes"));
    ASSERT_NE(descricao, nullptr);
    EXPECT_EQ(descricao->text(), QStringLiteral("CAIXA GERAL"));
    struct Caso {
        const char *digitado;
        const char *descricao;
        bool lista;
    } casos[] = {{"7840", "CAIXA BALCAO", false}, {"7899", "", true}};
    // The known box comes first, so the unknown one also has to clear a name that is already
    // shown.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        r.limpar();
        bool listaAberta = false;
        if (c.lista) r.responderCom([&listaAberta](QWidget *d) { listaAberta = true; d->close(); });
        janela.EditCxCod->setFocus();
        // With the text selected, typing replaces the old code instead of adding to it.
        janela.EditCxCod->selectAll();
        QTest::keyClicks(janela.EditCxCod, QString::fromLatin1(c.digitado));
        // Tab leaves the field, and leaving it is what triggers the description or the list.
        QTest::keyClick(janela.EditCxCod, Qt::Key_Tab);
        EXPECT_EQ(listaAberta, c.lista);
        EXPECT_EQ(descricao->text(), QString::fromLatin1(c.descricao));
    }
    // the unknown box left there: the settlement is refused, nothing is written
    ASSERT_EQ(janela.EditCxCod->text(), QStringLiteral("7899"));
    r.limpar();
    r.responder(QStringLiteral("OK"));
    // The box is checked before anything is written, as the empty doc table shows.
    janela.EfetivarParcelas();
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Código \"Caixa\" inexistente!"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where docempparcod = 7800")), 0);
    EXPECT_EQ(r.naoEsperados(), 0);
    r.limpar();
}

} // namespace

namespace {

// A cheque order invoiced in the window: the settlement's customer filter is the order's in
// every field (not the one chosen before), "&Gravar" waits for a list to save, "&Inserir" adds
// the document without a word (the invoice's number kept in "Doc/Cheque", its value shown as
// money), and only a number the cashier types is judged as a cheque number.
TEST_F(CaixaBalcaoTest, InserirChequeSemAvisoEClienteDoPedido)
{
    // The invoice is to be settled by cheque, for which the charge type is added. The second
    // customer, 7805, exists only to be left behind in the filter.
    ExecutarTodos({QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom, tctipo) values (7812, 'CHEQUE', 'CH', 'S', 'CHEQUE') on conflict do nothing"),
                   QStringLiteral("update conf set confusadesdobramentocxbalcao = 'S' where confempparcod = 7800"),
                   QStringLiteral("update par set parfan = 'FANTASIA 7801' where parcod = 7801"),
                   QStringLiteral("insert into par (parcod, pardes, parfan, parsit) values (7805, 'OUTRO CLIENTE', 'A PAO DOURADO', 'A') on conflict do nothing"),
                   QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (7801, 7800, 'CAIXA BALCAO', 'CAIXA') on conflict do nothing"),
                   QStringLiteral("insert into fun (funparcod, funcxcod) values (7809, 7801) on conflict (funparcod) do update set funcxcod = 7801"),
                   QStringLiteral("insert into car (carempparcod, carcod, carnum, carsta) values (7800, 7854, 1, 'MT')")});
    const int pedido = pedidoCaixa();
    ExecutarComando(QStringLiteral("update pv set pvtccod = 7812, pvcarcod = 7854 where pvcod = :0"), pedido);
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    // the built-in login: every right, read as the window is made
    const QString login = UsuarioLogado;
    // Has to be set before the window is constructed, since the rights are read there. The former
    // login is put back at the end, because the variable outlives the test.
    UsuarioLogado = QStringLiteral("zorvane");
    TFormCaixaBalcao janela;
    DarTodosDireitos(janela, QStringLiteral("formcaixabalcao"));
    janela.resize(1366, 740);
    janela.show();
    Usuario u(&janela);
    // another customer chosen in the settlement's filter before
    janela.EditDev->setText(QStringLiteral("7805"));
    // The three fields are filled by hand with one customer's data. If the invoicing replaced only
    // the code, the other two would still show the wrong customer.
    janela.EditDevDes->setText(QStringLiteral("OUTRO CLIENTE"));
    janela.EditDevFan->setText(QStringLiteral("A PAO DOURADO"));
    EXPECT_FALSE(u.habilitado(QStringLiteral("tbGravar")));   // nothing listed to save
    ASSERT_EQ(janela.DBGridB->model()->rowCount(), 1);
    r.responder(QStringLiteral("Sim"));
    ASSERT_TRUE(u.duploCliqueCelula(QStringLiteral("DBGridB"), 0, TFormCaixaBalcao::ColNome));
    // Works off the queued events, so that the checks see the window after it has reacted.
    Usuario::processar();
    ASSERT_GT(janela.NotaAtual, 0) << Usuario::dialogos().toStdString();
    EXPECT_EQ(janela.EditDev->text(), QStringLiteral("7801"));
    EXPECT_EQ(janela.EditDevFan->text(), QStringLiteral("FANTASIA 7801"));
    // The instalment of the invoice is listed now, so there is something to save.
    EXPECT_TRUE(u.habilitado(QStringLiteral("tbGravar")));
    // Read as text, to be compared with the document's field, which starts with this number.
    const QString numeroNota = ValorTexto(SelecionarValor(QStringLiteral("select cprdocnum::text from cpr where cprnfcod = :0 limit 1"), janela.NotaAtual));
    ASSERT_FALSE(numeroNota.isEmpty());

    const auto *caixaDes = janela.findChild<QLineEdit *>(QStringLiteral("EditCxDes"));
    ASSERT_NE(caixaDes, nullptr);
    EXPECT_EQ(caixaDes->text(), QStringLiteral("CAIXA BALCAO"));
    r.limpar();
    ASSERT_TRUE(u.clicar(QStringLiteral("bbInserirDoc")));
    Usuario::processar();
    // The invoice's number need not look like a cheque number. Taking it over must pass without
    // the message that a typed number would get.
    EXPECT_TRUE(r.textos().isEmpty()) << Usuario::dialogos().toStdString();
    // the box's name stays beside its code
    EXPECT_EQ(janela.EditCxCod->text(), QStringLiteral("7801"));
    EXPECT_EQ(caixaDes->text(), QStringLiteral("CAIXA BALCAO"));
    TDataSet &doc = janela.Desdobramento.Documentos;
    ASSERT_EQ(doc.quantidadeRegistros(), 1);
    EXPECT_EQ(doc.campo(QStringLiteral("docnum")).texto().trimmed(), numeroNota);
    EXPECT_EQ(u.celula(QStringLiteral("DBGridDoc"), 0, QStringLiteral("Valor")), QStringLiteral("20,00"));

    // the cashier types a number that is no cheque number
    r.responder(QStringLiteral("OK"));
    // Four digits, typed by the cashier, are judged where the number filled in was not.
    doc.campo(QStringLiteral("docnum")).definirTexto(QStringLiteral("1235"));
    Usuario::processar();
    EXPECT_TRUE(r.ultimoTexto().trimmed().endsWith(MensagemNumeroChequeInvalido)) << r.ultimoTexto().toStdString();
    // The field is emptied as well, so the refused number cannot be saved by mistake.
    EXPECT_TRUE(doc.campo(QStringLiteral("docnum")).texto().isEmpty());
    EXPECT_EQ(r.pendentes(), 0);
    // Gives up the open document row, so that it plays no part when the window is hidden and shown
    // again.
    doc.cancelar();
    r.limpar();
    // the window shown again starts over: nothing listed, nothing to save
    janela.hide();
    janela.show();
    Usuario::processar();
    // The instalments of the first use are gone and saving is off again.
    EXPECT_FALSE(u.habilitado(QStringLiteral("tbGravar")));
    r.limpar();
    // Restores the login for the tests that follow.
    UsuarioLogado = login;
}

} // namespace

namespace {

// Finds a column by its visible title, whatever its position. It gives -1 for an unknown title, so
// callers check the result before using it as a column.
int ColunaPorTitulo(QAbstractItemView *grade, const QString &titulo)
{
    for (int c = 0; c < grade->model()->columnCount(); ++c)
        if (grade->model()->headerData(c, Qt::Horizontal).toString() == titulo) return c;
    return -1;
}

// The document typed after the invoice: Esc in a cell gives up only that cell; Esc on a row
// being typed asks before giving it up; a window with typed documents asks before closing.
// "&Gravar" follows the instalment list on every road.
TEST_F(CaixaBalcaoTest, EscNaCelulaEFecharComDocumentosDigitados)
{
    ExecutarTodos({QStringLiteral("update conf set confusadesdobramentocxbalcao = 'S' where confempparcod = 7800"),
                   QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo) values (7801, 7800, 'CAIXA BALCAO', 'CAIXA') on conflict do nothing"),
                   QStringLiteral("insert into fun (funparcod, funcxcod) values (7809, 7801) on conflict (funparcod) do update set funcxcod = 7801"),
                   QStringLiteral("insert into car (carempparcod, carcod, carnum, carsta) values (7800, 7855, 1, 'MT')")});
    const int pedido = pedidoCaixa();
    ExecutarComando(QStringLiteral("update pv set pvtccod = 7811, pvcarcod = 7855 where pvcod = :0"), pedido);
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    // the built-in login: every right, read as the window is made
    const QString login = UsuarioLogado;
    UsuarioLogado = QStringLiteral("zorvane");
    // Held through a pointer that turns null if the window deletes itself. Esc and close are what
    // this test tries out, and after each of them it can check whether the window still exists.
    auto *janela = new TFormCaixaBalcao;
    QPointer<TFormCaixaBalcao> viva(janela);
    DarTodosDireitos(*janela, QStringLiteral("formcaixabalcao"));
    janela->resize(1366, 740);
    janela->show();
    Usuario u(janela);
    // the settlement tab with nothing listed: nothing to save
    ASSERT_TRUE(u.clicar(QStringLiteral("tbSelecionar")));
    // Goes to the settlement tab without an invoice, the road on which the list is still empty.
    janela->PageControl->setCurrentIndex(1);
    Usuario::processar();
    EXPECT_FALSE(u.habilitado(QStringLiteral("tbGravar")));
    ASSERT_TRUE(u.clicar(QStringLiteral("tbSelecionar")));
    Usuario::processar();
    // Selecting may or may not find instalments. What is checked is the rule itself: saving is
    // enabled exactly when the list has rows.
    EXPECT_EQ(u.linhas(QStringLiteral("DBGridCPRPG")) > 0, u.habilitado(QStringLiteral("tbGravar")));
    janela->PageControl->setCurrentIndex(0);
    Usuario::processar();
    // Forgets the dialogs of the part above, so the texts read later belong to the invoicing.
    r.limpar();

    r.responder(QStringLiteral("Sim"));
    ASSERT_TRUE(u.duploCliqueCelula(QStringLiteral("DBGridB"), 0, TFormCaixaBalcao::ColNome));
    Usuario::processar();
    ASSERT_GT(janela->NotaAtual, 0) << Usuario::dialogos().toStdString();
    ASSERT_GT(u.linhas(QStringLiteral("DBGridCPRPG")), 0);
    EXPECT_TRUE(u.habilitado(QStringLiteral("tbGravar")));
    r.limpar();
    ASSERT_TRUE(u.clicar(QStringLiteral("bbInserirDoc")));
    Usuario::processar();
    TDataSet &doc = janela->Desdobramento.Documentos;
    ASSERT_EQ(doc.quantidadeRegistros(), 1);
    QAbstractItemView *grade = u.grade(QStringLiteral("DBGridDoc"));
    // The titles are searched once, and the assertions make sure that both columns exist before
    // cells are clicked.
    const int valor = ColunaPorTitulo(grade, QStringLiteral("Valor"));
    const int numero = ColunaPorTitulo(grade, QStringLiteral("Doc/Cheque"));
    ASSERT_GE(valor, 0);
    ASSERT_GE(numero, 0);
    EXPECT_EQ(u.celula(QStringLiteral("DBGridDoc"), 0, valor), QStringLiteral("20,00"));

    // Esc in the cell being typed: only that cell goes back
    ASSERT_TRUE(u.clicarCelula(QStringLiteral("DBGridDoc"), 0, valor));
    // The editor is open with 15 in it and nothing has been passed to the record yet.
    u.digitar(QStringLiteral("15"));
    // This Esc belongs to the editor. If it went on to the window, it would give up the whole
    // document or even close the window.
    u.esc();
    Usuario::processar();
    ASSERT_TRUE(viva) << Usuario::dialogos().toStdString();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(r.textos().isEmpty()) << Usuario::dialogos().toStdString();
    ASSERT_EQ(doc.quantidadeRegistros(), 1);
    // The document is still there with its first value.
    EXPECT_EQ(u.celula(QStringLiteral("DBGridDoc"), 0, valor), QStringLiteral("20,00"));

    // a cell typed and left, then Esc: the question; "Não" keeps the split typed
    ASSERT_TRUE(u.clicarCelula(QStringLiteral("DBGridDoc"), 0, valor));
    u.digitar(QStringLiteral("15"));
    // Clicking another cell closes the editor and hands the 15 to the record, which stays in
    // editing. From here Esc concerns the row and no longer the cell.
    ASSERT_TRUE(u.clicarCelula(QStringLiteral("DBGridDoc"), 0, numero));
    Usuario::processar();
    r.limpar();
    // The question protects a row that has typed data; "Não" must leave both the row and the
    // window as they are.
    r.responder(QStringLiteral("Não"));
    u.esc();
    Usuario::processar();
    ASSERT_TRUE(viva);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(r.ultimoTexto().trimmed().endsWith(QStringLiteral("Deseja realmente desistir da operação?"))) << Usuario::dialogos().toStdString();
    ASSERT_EQ(doc.quantidadeRegistros(), 1);
    // The typed 15,00 is kept, where the Esc inside the cell had brought back 20,00.
    EXPECT_EQ(u.celula(QStringLiteral("DBGridDoc"), 0, valor), QStringLiteral("15,00"));

    // closing with the typed documents: the save question, "Cancelar" keeps the window
    r.limpar();
    // "Cancelar" means neither saving nor leaving, so close returns false and the document stays.
    r.responder(QStringLiteral("Cancelar"));
    EXPECT_FALSE(janela->close());
    EXPECT_TRUE(r.ultimoTexto().trimmed().endsWith(QStringLiteral("Deseja salvar alterações antes de sair?"))) << Usuario::dialogos().toStdString();
    ASSERT_TRUE(viva);
    ASSERT_EQ(doc.quantidadeRegistros(), 1);
    EXPECT_EQ(r.pendentes(), 0);
    r.limpar();
    // "Não" closes without saving, and this time close succeeds.
    r.responder(QStringLiteral("Não"));
    EXPECT_TRUE(janela->close());
    r.limpar();
    // If closing already deleted the window, the pointer is null and the delete does nothing;
    // otherwise the window is freed here.
    delete viva.data();
    // The login is shared by the whole test program, so it is put back.
    UsuarioLogado = login;
}

} // namespace
