// Repricing of open orders: only "AA", "MP" and "FN" orders of the company are listed; the run
// reprices from the customer's book and its totals come from f_pv_totais; a failure at the
// tenth order leaves every order unchanged; an order held by another user is skipped and
// named in the log.
#include "support/BancoTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "pricing/promotions/AtualizacaoPrecosPedidos.h"
#include "pricing/promotions/FormAtuPrecPed.h"
#include "framework/session/Sessao.h"
#include "support/JanelaTeste.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// The fixture holds one customer, one product at a book price of 12, and twelve orders, 267801 to
// 267812, each with a single line of 2 units at the old price of 10 and freight 5. The gap between
// 10 and 12 is what makes a repriced line recognisable.
class AtualizacaoPrecosPedidosTest : public TesteComBanco {
protected:
    // Partners, company and book come before the rows that name them, and the orders come last
    // because they refer to nearly all of the others.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        for (const char *c :
             {"insert into regtrib (regtribcod) values (1) on conflict do nothing",
              "insert into par (parcod, pardes, parsit) values (26780, 'EMPRESA 2678', 'A'), (26781, 'CLIENTE 2678', 'A'), (26782, 'RCA 2678', 'A'), "
              "(26783, 'OUTRO USUARIO', 'A') on conflict do nothing",
              "insert into emp (empparcod, empregtribcod) values (26780, 1) on conflict do nothing",
              "insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercdesc, lpsta) values (26780, 'LIVRO 2678', 'SP', 26780, 0, 'A') on conflict do nothing",
              "insert into cli (cliparcod, clilpcod) values (26781, 26780) on conflict do nothing",
              "insert into rca (rcaparcod) values (26782) on conflict do nothing",
              "insert into tc (tccod, tcdes) values (26780, 'BOLETO 2678') on conflict do nothing",
              "insert into plpg (plpgcod, plpgdes) values (26780, '30 DIAS 2678') on conflict do nothing",
              "insert into pp (ppcod, ppdes) values (26780, '30 DIAS 2678') on conflict do nothing",
              "insert into pro (procod, prodes) values (26785, 'OLEO 2678') on conflict do nothing",
              "insert into uve (uvecod, uveprocod, uvemult, uvepercdifpreco, uvedispven) values (267851, 26785, 1, 0, 'S') on conflict do nothing",
              "insert into est (estempparcod, estprocod) values (26780, 26785) on conflict do nothing",
              "insert into preco (precolpcod, precoprocod, precovlvendaatual) values (26780, 26785, 12) on conflict do nothing"})
            ExecutarComando(QString::fromLatin1(c));
        for (int i = 1; i <= 12; ++i) {
            // Orders 1 to 10 are "AA", 267811 is "AP" and 267812 is "FT", so exactly ten qualify
            // for the listing.
            const QString sta = i == 11 ? QStringLiteral("AP") : i == 12 ? QStringLiteral("FT") : QStringLiteral("AA");
            ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod, pvrcaparcod, pvplpgcod, pvtccod, pvsta, pvdlanc, pvvlfrete) "
                                           "values (:0, 26780, 26781, 26782, 26780, 26780, :1, now(), 5) on conflict do nothing"),
                            {267800 + i, sta});
            // Ordered and served quantity are both 2, so the order's total and its served total
            // come out equal unless a test changes one of them.
            ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pvivlven, pvivltab) "
                                           "values (:0, 26780, 26785, 267851, 1, 2, 2, 10, 10) on conflict do nothing"),
                            267800 + i);
            // The totals are computed only after the line exists, so each order starts with
            // figures that belong to the old price.
            ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), 267800 + i);
        }
    }
    // Runs the same SQL builder as the feature and returns the order codes in the sequence the
    // query gives them.
    QList<int> listados()
    {
        TFiltroAtualizacaoPrecos f;
        f.qualquerData = true;
        // Limiting the filter to the fixture's customer keeps orders of other customers out of the
        // counts.
        f.cliente = 26781;
        QVariantList valores;
        // The builder fills valores along with the text, so this call must come before the query
        // is opened with them.
        const QString sql = SqlPedidosAtualizacaoPrecos(f, 26780, valores);
        QList<int> r;
        auto q = AbrirConsulta(sql, QVariant(valores));
        for (q->primeiro(); !q->eof(); q->proximo()) r << q->inteiro(QStringLiteral("pvcod"));
        return r;
    }
    // Counts lines at the new book price among the ten "AA" orders. With one line per order the
    // result runs from 0 to 10 and equals the number of orders repriced at 12.
    int totalVendido() { return Contar(QStringLiteral("select count(*) from pvi where pvipvcod between 267801 and 267810 and pvivlven = 12")); }
};

TEST_F(AtualizacaoPrecosPedidosTest, ListaRepreçaFalhaEPedidoEmEdicao)
{
    const QList<int> pedidos = listados();
    // This one is an ASSERT because the steps below rely on the list holding all ten orders.
    ASSERT_EQ(pedidos.size(), 10) << "orders AP and FT are never listed";
    EXPECT_FALSE(pedidos.contains(267811));
    EXPECT_FALSE(pedidos.contains(267812));

    // a failure forced at the tenth order: nothing changed
    ExecutarComando(QStringLiteral("create or replace function f_teste_falha_2678() returns trigger language plpgsql as "
                                   "$$ begin if new.pvcod = 267810 then raise exception 'falha forçada'; end if; return new; end $$"));
    // The trigger raises only for 267810 and lets every other order through, so the failure comes
    // from the database in the middle of the run and not from the arguments.
    ExecutarComando(QStringLiteral("create trigger t_teste_falha_2678 before update on pv for each row execute function f_teste_falha_2678()"));
    QStringList log;
    EXPECT_ANY_THROW(AtualizarPrecosPedidos(pedidos, 26780, 1, [&](const QString &l) { log << l; }));
    // The trigger must go before the second run, or 267810 would fail again there.
    ExecutarComando(QStringLiteral("drop trigger t_teste_falha_2678 on pv"));
    // No line may show 12, not even those of orders handled before the failure: the run is all or
    // nothing.
    EXPECT_EQ(totalVendido(), 0);
    // The log lives outside the database, so it keeps its lines after the undo and shows that the
    // run did reach the tenth order.
    EXPECT_TRUE(log.contains(QStringLiteral("Atualizando pedido: 267810")));

    // one order held by another user: skipped and named; the others repriced, totals by f_pv_totais
    ExecutarComando(QStringLiteral("update pv set pvusuparcodalterando = 26783 where pvcod = 267803"));
    // Emptied so that messages of the failed run cannot satisfy the checks below.
    log.clear();
    const TResultadoAtualizacaoPrecos r = AtualizarPrecosPedidos(pedidos, 26780, 1, [&](const QString &l) { log << l; });
    // Ten listed less the one held by 26783 leaves nine. A held order is reported in pulados and
    // does not stop the run, unlike a database error.
    EXPECT_EQ(r.atualizados, 9);
    EXPECT_EQ(r.pulados, QList<int>{267803});
    // The name in the message is the description SetUp gave to partner 26783.
    EXPECT_TRUE(log.contains(QStringLiteral("Pedido 267803 em edição por outro usuário (OUTRO USUARIO): não atualizado.")));
    EXPECT_TRUE(log.contains(QStringLiteral("preço: 12,00")));
    // 2 x 12,00 + freight 5,00 = 29,00; log amounts use a decimal comma.
    EXPECT_TRUE(log.contains(QStringLiteral("preço final do pedido: 29,00")));
    EXPECT_TRUE(log.contains(QString(76, QLatin1Char('-'))));
    EXPECT_EQ(totalVendido(), 9);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvcod = 267801 and pvvtate = 29 and pvvt = 29")), 1)
        << "served total = 2 x 12,00 + freight 5";
    // The new price has to reach the line's other value fields as well, not only pvivlven.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = 267801 and pvivv = 12 and pvivvate = 12 and pvi_val_vendido = 12")), 1);
    // The skipped order's line keeps its old price.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = 267803 and pvivlven = 10")), 1);
}

// An order without items keeps its total; an item with nothing served takes the new price and
// adds nothing to the served total.
TEST_F(AtualizacaoPrecosPedidosTest, PedidoSemItensEItemSemAtendimento)
{
    // The order gets no line, and its totals of 77 are entered by hand. They match nothing that
    // could be worked out from the freight of 5, so any recalculation would show.
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod, pvrcaparcod, pvplpgcod, pvtccod, pvsta, pvdlanc, pvvlfrete, pvvt, pvvtate) "
                                   "values (267813, 26780, 26781, 26782, 26780, 26780, 'AA', now(), 5, 77, 77) on conflict do nothing"));
    // The served quantity drops to 0 after SetUp has computed the totals, so the stored ones are
    // out of date until the repricing runs.
    ExecutarComando(QStringLiteral("update pvi set pviqtdeate = 0 where pvipvcod = 267802"));
    const TResultadoAtualizacaoPrecos r = AtualizarPrecosPedidos({267813, 267802}, 26780, 1, [](const QString &) {});
    // An order without items still counts as updated, although nothing in its totals changes.
    EXPECT_EQ(r.atualizados, 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvcod = 267813 and pvvt = 77 and pvvtate = 77")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = 267802 and pvivv = 12")), 1);
    // 0 x 12 + 5 = 5: the new price is on the line but has no served quantity to multiply.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvcod = 267802 and pvvtate = 5")), 1) << "freight only";
}

// A promotion of the customer and plan: f_preco gives its price and code, another plan gets the
// book price; the repricing takes the promotion's price and records it on the line.
TEST_F(AtualizacaoPrecosPedidosTest, PromocaoDoClienteEPlano)
{
    // Start and end are both the current date, so the promotion holds for today alone. It is tied
    // to customer 26781 and plan 26780, the ones the fixture's orders use.
    ExecutarComando(QStringLiteral("insert into promocao (promcod, promdes, promsta, promdtini, promdtfim, promtipo, promtipovalor, promcliparcod, promplpgcod) "
                                   "values (26789, 'OLEO 10%', 'A', current_date, current_date, 'P', 'P', 26781, 26780) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into promocaoi (promipromcod, promiprocod, promivalor) values (26789, 26785, 10) on conflict do nothing"));
    // The second plan is entered in both plpg and pp under one code, as SetUp does for the first.
    ExecutarComando(QStringLiteral("insert into plpg (plpgcod, plpgdes) values (26788, 'OUTRO PLANO 2678') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into pp (ppcod, ppdes) values (26788, 'OUTRO PLANO 2678') on conflict do nothing"));
    // The two selected columns come back as a list: the price at 0 and the promotion code at 1.
    const QVariantList comPromocao =
        SelecionarValor(QStringLiteral("select fprvlven, fprpromcod from f_preco(26780, 26782, 26781, 26780, 26780, '26785', null)")).toList();
    // The 10 acts as a percentage of the book price: 12 - 1.20 = 10.80.
    EXPECT_EQ(ValorDecimal(comPromocao.value(0)), Decimal::deTexto(QStringLiteral("10.80")));
    EXPECT_EQ(ValorInteiro(comPromocao.value(1)), 26789);
    // Only the fourth argument, the plan, differs from the call above, so the change in price can
    // come from nothing else.
    const QVariantList outroPlano =
        SelecionarValor(QStringLiteral("select fprvlven, fprpromcod from f_preco(26780, 26782, 26781, 26788, 26780, '26785', null)")).toList();
    EXPECT_EQ(ValorDecimal(outroPlano.value(0)), Decimal(12));
    // A price without a promotion reads as code 0.
    EXPECT_EQ(ValorInteiro(outroPlano.value(1)), 0);

    AtualizarPrecosPedidos({267801}, 26780, 1, [](const QString &) {});
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = 267801 and pvivlven = 10.80 and pvipromcod = 26789")), 1);
    // 2 x 10.80 = 21.60, plus 5 of freight gives 26.60.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvcod = 267801 and pvvtate = 26.60")), 1) << "2 x 10,80 + freight 5";
    // A promotion left in place would price this customer's orders at 10.80, while the other tests
    // count lines at 12.
    ExecutarComando(QStringLiteral("delete from promocao where promcod = 26789"));
}

TEST_F(AtualizacaoPrecosPedidosTest, JanelaSelecionaEAtualiza)
{
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    // Clears answers and counts left by earlier tests, since the responder is one shared instance.
    resp.limpar();
    // The session globals are set before the window is built, and the company is the fixture's own
    // so that its orders can be listed.
    UsuarioLogado = QStringLiteral("zorvane");
    EmpresaAtual = 26780;
    ParceiroUsuarioLogado = 1;
    QPointer<TFormAtuPrecPed> j = new TFormAtuPrecPed;
    AtivarJanela(j);
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Atualização de Preços de Pedido"));
    EXPECT_FALSE(j->tbGravar->isEnabled());
    resp.responder(QStringLiteral("OK"));
    // Calling the handler directly gets past the disabled button and shows that the handler itself
    // refuses an empty selection. The answer is queued first because the dialog opens during the
    // call.
    j->tbGravarClick();
    // Only the last line of the dialog text is compared, so anything above it does not matter.
    EXPECT_EQ(resp.ultimoTexto().section(QLatin1Char('\n'), -1), QStringLiteral("Selecione pelo menos um pedido."));
    j->CBQDataAb->setChecked(true);
    j->EditCliCod->setText(QStringLiteral("26781"));
    j->ToolButton3Click();
    // The window must list the same ten orders as listados, again without "AP" and "FT".
    EXPECT_EQ(j->PedidosListados().size(), 10);
    EXPECT_TRUE(j->tbGravar->isEnabled());
    // a failure at the tenth order: its message, nothing changed, the log shows how far it went
    ExecutarComando(QStringLiteral("create or replace function f_teste_falha_2678() returns trigger language plpgsql as "
                                   "$$ begin if new.pvcod = 267810 then raise exception 'falha forçada'; end if; return new; end $$"));
    ExecutarComando(QStringLiteral("create trigger t_teste_falha_2678 before update on pv for each row execute function f_teste_falha_2678()"));
    // Answers are used in the order queued: "Sim" to the confirmation, then "OK" to the closing
    // message.
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    j->tbGravarClick();
    ExecutarComando(QStringLiteral("drop trigger t_teste_falha_2678 on pv"));
    EXPECT_EQ(resp.ultimoTexto().section(QLatin1Char('\n'), -1), QStringLiteral("Houve um erro na atualização dos preços do pedidos."));
    EXPECT_TRUE(j->Memo1->toPlainText().contains(QStringLiteral("Atualizando pedido: 267810")));
    EXPECT_EQ(totalVendido(), 0);
    // The second attempt does not list again: the orders found before the failure must still be
    // there to save.
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    j->tbGravarClick();
    EXPECT_EQ(resp.ultimoTexto().section(QLatin1Char('\n'), -1), QStringLiteral("Preços atualizados com sucesso."));
    EXPECT_TRUE(j->Memo1->toPlainText().contains(QStringLiteral("Atualizando pedido: 267801")));
    // No order is held by another user in this test, so all ten are repriced, against nine in the
    // first test.
    EXPECT_EQ(totalVendido(), 10);
    // Checked last, so that it covers every dialog raised since the responder was cleared.
    EXPECT_EQ(resp.naoEsperados(), 0);
    j->close();
    // These globals outlive the test, so they are put back by hand for whatever runs next.
    EmpresaAtual = 0;
    UsuarioLogado.clear();
}

} // namespace
