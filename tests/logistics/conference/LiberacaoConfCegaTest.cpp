// The release of a blind conference: volumes checked, loaded quantities, flags, volumes and
// totals written whole or not at all, and two releases of one loading one after the other.
#include "logistics/CarregamentoTeste.h"

#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ControleTransacao.h"
#include "logistics/conference/LiberacaoConfCega.h"

#include <atomic>
#include <thread>

namespace {

// Releases a blind conference and compares the whole stored state before and after. The fixture
// builds one loading with three orders, and liberacao() fills the request that
// GravarLiberacaoConferencia receives; an empty text returned means success. The tests cover a
// full loading, a single order, a failure forced halfway by a trigger, two connections competing
// for the same loading, and the spread of a loaded quantity over batches. Most of them compare one
// text from EstadoLiberacao, so a change to an order that should have been left alone shows up
// too.
const QString kAcaoConf = QStringLiteral("ANÁLISE DE CONFERÊNCIA CEGA [v15.04.09.02]");

// Known starting totals are 60 and 10 for the items of order 35401, 40 for 35402 and 0 for 35403;
// the expected texts in the tests are worked out from these.
class LiberacaoConfCegaTest : public CarregamentoTeste {
protected:
    void SetUp() override
    {
        CarregamentoTeste::SetUp();
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (35400, 'PRODUTO 35400'), (35410, 'PRODUTO 35410') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod) values (35400, 35401), (35410, 35411) on conflict do nothing"));
        carregamento = InserirCarregamento(Empresa1, QStringLiteral("MP"));
        // two orders that serve something, one whose items serve nothing
        pedido(35401, carregamento, {{35400, 35401, "6", "10"}, {35410, 35411, "2", "5"}});
        pedido(35402, carregamento, {{35400, 35401, "4", "10"}});
        pedido(35403, carregamento, {{35410, 35411, "0", "5"}});
        // A volume no test submits: wherever the state still reads 9 for this order, the release
        // did not overwrite it.
        ExecutarComando(QStringLiteral("update pv set pvvol = 9 where pvcod = 35403"));
    }
    // Quantities and prices are kept as text so that they reach the database and Decimal without
    // passing through a floating point number.
    struct ItemPv {
        int produto;
        int embalagem;
        const char *atendida;
        const char *preco;
    };
    // Writes an order with its items, using the one served quantity as ordered, served and loaded
    // alike, so an item starts with nothing missing.
    static void pedido(int pvcod, int carcod, std::initializer_list<ItemPv> itens)
    {
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcarcod, pvsta) values (:0, :1, :2, 'MP')"),
                        QVariantList{pvcod, Empresa1, carcod});
        for (const ItemPv &i : itens)
            ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, "
                                           "pviqtdeatecar, pvivlven) values (:0, :1, :2, :3, :4, :5, :6, :7)"),
                            QVariantList{pvcod, Empresa1, i.produto, i.embalagem, QString::fromLatin1(i.atendida),
                                         QString::fromLatin1(i.atendida), QString::fromLatin1(i.atendida),
                                         QString::fromLatin1(i.preco)});
        // The totals must match the loaded quantities from the start; otherwise a release that
        // changes no quantity would still move a total and leave a note on the item.
        ExecutarComando(QStringLiteral("update pvi set pvivltotal = pvivlven * pviqtdeatecar where pvipvcod = :0"), pvcod);
    }
    // Counts just product 35400 of order 35401; the other items are not in the request and are
    // expected to keep their loaded quantities.
    TLiberacaoConfCega liberacao(int volume1, int volume2, const char *qtde1) const
    {
        TLiberacaoConfCega l;
        l.Empresa = Empresa1;
        l.Carregamento = carregamento;
        l.Volumes = {{35401, volume1}, {35402, volume2}};
        l.Acao = kAcaoConf;
        l.Itens = {{35401, 35400, 35401, Decimal::deTexto(QString::fromLatin1(qtde1))}};
        return l;
    }
    // flag, volumes and loaded values of the loading and its orders, as one text
    QString estado() const { return EstadoLiberacao(carregamento); }
    int carregamento = 0;
};

TEST_F(LiberacaoConfCegaTest, VolumeFaltandoNomeiaOPedido)
{
    // Order 35402 serves something and is absent from the list, so the message names it.
    EXPECT_EQ(ValidarVolumesCarregamento(Empresa1, carregamento, {{35401, 2}}), QStringLiteral("Preencha o Volume do Pedido: 35402"));
    // A volume of zero is treated like a missing one.
    EXPECT_EQ(ValidarVolumesCarregamento(Empresa1, carregamento, {{35401, 2}, {35402, 0}}), QStringLiteral("Preencha o Volume do Pedido: 35402"));
    // the order that serves nothing needs no volume
    EXPECT_EQ(ValidarVolumesCarregamento(Empresa1, carregamento, {{35401, 2}, {35402, 1}}), QString());
}

TEST_F(LiberacaoConfCegaTest, LiberacaoGravaTudo)
{
    ASSERT_EQ(GravarLiberacaoConferencia(liberacao(2, 3, "4")), QString());
    // The text starts with the loading's flag, then order:flag/volumes/value. Order 35401 is worth
    // 4 x 10 + 2 x 5 = 50, 35402 keeps 4 x 10 = 40, and 35403 serves nothing, so it stays
    // unreleased with its 9 volumes.
    EXPECT_EQ(estado(), QStringLiteral("S 35401:S/2/50.00 35402:S/3/40.00 35403:N/9/0.00"));
    // The item went from 6 to 4, so its total falls from 60 to 40 and the row records the reason,
    // the action passed in the request and the current user.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvivltotal || '|' || pviacao || '|' || pvialtusuparcod from pvi "
                                                        "where pvipvcod = 35401 and pviprocod = 35400"))),
              QStringLiteral("40.00|ATUALIZACAO DE VALOR TOTAL - ") + kAcaoConf + QStringLiteral("|") + QString::number(Usuario));
    // an item whose total did not move keeps its note
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod in (35401, 35402) and pviacao is null")), 2);
}

TEST_F(LiberacaoConfCegaTest, LiberacaoDePedidoNaoTocaOCarregamento)
{
    // A release by order sets Pedido and VolumePedido and leaves Carregamento and Volumes at their
    // defaults.
    TLiberacaoConfCega l;
    l.Empresa = Empresa1;
    l.Pedido = 35402;
    l.VolumePedido = 5;
    l.Acao = kAcaoConf;
    l.Itens = {{35402, 35400, 35401, Decimal(3)}};
    ASSERT_EQ(GravarLiberacaoConferencia(l), QString());
    // Three counted at 10 give 30 for the order, while the loading's own flag and the other two
    // orders read as before the release.
    EXPECT_EQ(estado(), QStringLiteral("N 35401:N/0/0.00 35402:S/5/30.00 35403:N/9/0.00"));
}

TEST_F(LiberacaoConfCegaTest, FalhaNoMeioNaoGravaNada)
{
    // The trigger raises an error when order 35402 is updated, which makes the database fail in
    // the middle of a release that also covers 35401.
    ExecutarComando(QStringLiteral(
        "create or replace function f_teste_recusar_pv() returns trigger language plpgsql as "
        "$$ begin if new.pvcod = 35402 then raise exception 'falha forçada'; end if; return new; end $$"));
    ExecutarComando(QStringLiteral("create trigger recusar_pv_teste before update on pv for each row execute function f_teste_recusar_pv()"));
    const QString erro = GravarLiberacaoConferencia(liberacao(2, 3, "4"));
    // Trigger and function are removed before the checks, in this order because the function
    // cannot be dropped while the trigger depends on it. The result was already kept in erro.
    ExecutarComando(QStringLiteral("drop trigger recusar_pv_teste on pv"));
    ExecutarComando(QStringLiteral("drop function f_teste_recusar_pv()"));
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Problema ao liberar Carregamento. "))) << erro.toStdString();
    EXPECT_TRUE(erro.contains(QStringLiteral("falha forçada"))) << erro.toStdString();
    EXPECT_EQ(estado(), QStringLiteral("N 35401:N/0/0.00 35402:N/0/0.00 35403:N/9/0.00"));
    // The item is back at 6 rather than the counted 4, so the undo reaches the item rows as well
    // as the orders.
    EXPECT_EQ(Contar(QStringLiteral("select pviqtdeatecar::int from pvi where pvipvcod = 35401 and pviprocod = 35400")), 6);
}

// A releases inside a transaction it has not committed; B releases the same loading with
// other figures meanwhile and must wait; the loading ends wholly as B left it.
TEST_F(LiberacaoConfCegaTest, DuasLiberacoesDoMesmoCarregamentoUmaAposAOutra)
{
    // Kept so that the fixture's own connection can be put back at the end, since estado() and
    // TearDown run after the two test connections are done. The rows from SetUp must be committed
    // for those connections to see them.
    TBancoDados *principal = TControleTransacao::ObterDatabase();
    auto a = BancoTeste::novaConexao(QStringLiteral("liberacao_a"));
    TControleTransacao::DefinirDatabase(a.get());
    // Opened by the test around the release, so the release's locks remain held after it returns,
    // until the confirmation further down.
    a->iniciarTransacao();
    const QString erroA = GravarLiberacaoConferencia(liberacao(2, 3, "4"));
    // Atomic because B's thread writes it while the main thread reads it.
    std::atomic<int> pidB{0};
    QString erroB;
    std::thread outra([&] {
        auto b = BancoTeste::novaConexao(QStringLiteral("liberacao_b"));
        TControleTransacao::DefinirDatabase(b.get());
        // Asks B's own connection for its server process id, before the release starts, so the
        // main thread can recognise that process among the blocked ones.
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), b.get());
        pid.abrir();
        pidB = pid.valor(0).toInt();
        erroB = GravarLiberacaoConferencia(liberacao(7, 8, "1"));
        // Clears the current database before the lambda ends, because b is destroyed there and the
        // pointer would be left dangling.
        TControleTransacao::DefinirDatabase(nullptr);
    });
    // Must come before A's confirmation: once A commits there is no lock left for B to wait on.
    const bool esperou = BancoTeste::aguardarBloqueio(pidB);
    a->confirmarTransacao();
    // erroB is a plain QString written by the other thread, so it may be read just after the join.
    outra.join();
    TControleTransacao::DefinirDatabase(principal);
    EXPECT_TRUE(esperou) << "B never met A's lock";
    EXPECT_EQ(erroA, QString());
    EXPECT_EQ(erroB, QString());
    // B's figures throughout: 7 and 8 volumes, and 1 x 10 + 2 x 5 = 20 for order 35401. A's 2
    // volumes or 50.00 showing here would mean a mix of the two releases.
    EXPECT_EQ(estado(), QStringLiteral("S 35401:S/7/20.00 35402:S/8/40.00 35403:N/9/0.00"));
}

// The batches of a released item follow its loaded quantity: (served, batch quantities, batch
// loaded quantities before, counted) -> batch loaded quantities after; their sum always equals
// the item's, so the divergence windows can save the order afterwards.
TEST_F(LiberacaoConfCegaTest, LotesAcompanhamOItemLiberado)
{
    struct Caso {
        const char *servida;
        QList<int> lotes;
        QList<int> carregadosAntes;
        const char *contada;
        const char *esperado;
    };
    // A shortage is taken from the last batch backwards: with 2 and 2 loaded and 1 counted, 3 must
    // go, so the last batch gives 2 and the first gives 1, leaving 1 0. When the batches already
    // add up to the count nothing moves, even if the first holds 0.
    const Caso casos[] = {
        {"4", {3, 1}, {3, 1}, "3", "3 0"},      // one less counted: the last batch gives it up
        {"4", {3, 1}, {3, 1}, "4", "3 1"},      // counted as served: untouched
        {"4", {2, 2}, {2, 2}, "1", "1 0"},
        {"4", {2, 2}, {2, 2}, "0", "0 0"},
        {"6", {2, 2}, {2, 2}, "6", "2 4"},      // batches holding less than the item: the rest on the last
        {"4", {1, 3}, {0, 3}, "3", "0 3"},      // batches already adding up stay as typed
    };
    for (const Caso &c : casos) {
        // All cases reuse the same order, so batches from the previous case must go or they would
        // join the sums.
        ExecutarComando(QStringLiteral("delete from pvilote where pvilotepvipvcod = 35402"));
        // The previous release changed the loaded quantity; served and loaded both go back to the
        // case's figure before the batches are written.
        ExecutarComando(QStringLiteral("update pvi set pviqtdeate = :0, pviqtdeatecar = :0 where pvipvcod = 35402 and pviprocod = 35400"),
                        QVariantList{QString::fromLatin1(c.servida), QString::fromLatin1(c.servida)});
        // Batch codes rise with the index, so the sorted text read later lists the batches in the
        // order of the table, and "last" means the highest code.
        for (int i = 0; i < c.lotes.size(); ++i)
            ExecutarComando(QStringLiteral("insert into pvilote (pvilotepvipvcod, pvilotepvempparcod, pviloteprocod, pviloteuvecod, "
                                           "pvilotelotecod, pviloteqtde, pviloteqtdeatecar) values (35402, :0, 35400, 35401, :1, :2, :3)"),
                            QVariantList{Empresa1, 354001 + i, c.lotes[i], c.carregadosAntes[i]});
        TLiberacaoConfCega l;
        l.Empresa = Empresa1;
        l.Pedido = 35402;
        l.VolumePedido = 1;
        l.Acao = kAcaoConf;
        l.Itens = {{35402, 35400, 35401, Decimal::deTexto(QString::fromLatin1(c.contada))}};
        ASSERT_EQ(GravarLiberacaoConferencia(l), QString());
        const QString caso = QStringLiteral("served %1, counted %2").arg(QString::fromLatin1(c.servida), QString::fromLatin1(c.contada));
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(pviloteqtdeatecar::int::text, ' ' order by pvilotelotecod) "
                                                            "from pvilote where pvilotepvipvcod = 35402"))),
                  QString::fromLatin1(c.esperado))
            << caso.toStdString();
        // Compares the item with the sum of its batches inside the database; one matching row
        // means they agree.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = 35402 and pviprocod = 35400 and pviqtdeatecar = "
                                        "(select sum(pviloteqtdeatecar) from pvilote where pvilotepvipvcod = 35402)")),
                  1)
            << caso.toStdString();
    }
}

} // namespace
