// A supervisor's decision on an order: served quantities from the stock under lock, the
// status and its history, the cut report, the reservation; all or nothing.
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ControleTransacao.h"
#include "sales/orders/AprovacaoPedido.h"
#include "PedidoTeste.h"

#include <atomic>
#include <thread>

namespace {

constexpr int kEmpresaAprov = 8020;
constexpr int kClienteAprov = 8021;
constexpr int kSupervisorAprov = 8028;

// Prepares a company and a customer for each test and offers helpers to make an order awaiting a
// decision and to read its history back as one text.
class AprovacaoPedidoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararEmpresaPedido(kEmpresaAprov);
        PrepararClientePedido(kClienteAprov, QStringLiteral("12345678000199"));
    }
    // an order awaiting approval; each product has the stock given (est rows are per product)
    static int pendente(const QList<std::pair<int, int>> &itens, const QList<std::pair<int, int>> &estoques)
    {
        // The order comes first and the stock is set after it, with an update that touches
        // existing est rows only. Products not listed keep the stock they have, which the test of
        // the two supervisors uses to share one balance.
        const int pedido = CriarPedidoComItens(kEmpresaAprov, kClienteAprov, QStringLiteral("AP"), itens);
        for (const auto &[produto, qtde] : estoques)
            ExecutarComando(QStringLiteral("update est set estqtde = :0 where estempparcod = :1 and estprocod = :2"), {qtde, kEmpresaAprov, produto});
        ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), pedido);
        // The open "AP" row that a decision later has to close.
        ExecutarComando(QStringLiteral("insert into pvs (pvspvempparcod, pvspvcod, pvspvsta) values (:0, :1, 'AP')"), {kEmpresaAprov, pedido});
        return pedido;
    }
    static QString historico(int pedido)
    {
        // One entry per row as status:note:closed. "AP::true,RE:Pedido Recusado:false" is a closed
        // "AP" row without a note followed by an open refusal. The coalesce keeps a row without a
        // note from turning the entry into null and dropping out.
        return ValorTexto(SelecionarValor(QStringLiteral("select string_agg(pvspvsta || ':' || coalesce(pvsobs, '') || ':' || (pvsdhf is not null), ',' "
                                                         "order by pvsdhi, pvspvsta) from pvs where pvspvcod = :0"),
                                          pedido));
    }
};

TEST_F(AprovacaoPedidoTest, SemEstoqueRecusaEmParteCortaEInteiroAprova)
{
    // nothing in stock for any item
    const int nada = pendente({{80200, 5}, {80201, 2}}, {{80200, 0}, {80201, 0}});
    // The supervisor approves, but the outcome depends on the stock: with no item served, the
    // order ends as refused.
    ResultadoAprovacao r = GravarAprovacaoPedido(kEmpresaAprov, nada, DecisaoAprovacao::Aprovado, kSupervisorAprov);
    EXPECT_EQ(r.status, QStringLiteral("RE"));
    EXPECT_EQ(r.mensagens, QStringList{QStringLiteral("Nenhum item foi atendido. Pedido recusado.")});
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), nada)), QStringLiteral("RE"));
    EXPECT_EQ(historico(nada), QStringLiteral("AP::true,RE:Pedido Recusado:false"));
    // refusal lines, then the cut rows without the header block
    const QStringList linhas = r.cortes.split(QStringLiteral("\r\n"));
    // Guards the reads by index below, up to linhas[3].
    ASSERT_GE(linhas.size(), 5);
    EXPECT_EQ(linhas.mid(0, 3), (QStringList{QString(), QStringLiteral("Pedido Recusado."), QString()}));
    // The product code is padded to ten characters at the start of a cut row.
    EXPECT_TRUE(linhas[3].startsWith(QStringLiteral("80200     ")));
    EXPECT_FALSE(r.cortes.contains(QStringLiteral("Este pedido apresentou")));

    // served in part: 3 of 5
    const int parte = pendente({{80202, 5}, {80203, 1}}, {{80202, 3}, {80203, 10}});
    r = GravarAprovacaoPedido(kEmpresaAprov, parte, DecisaoAprovacao::Aprovado, kSupervisorAprov);
    EXPECT_EQ(r.status, QStringLiteral("AA"));
    EXPECT_TRUE(r.mensagens.isEmpty());
    EXPECT_TRUE(r.cortes.contains(QStringLiteral("Este pedido apresentou o(s) seguinte(s) corte(s) :")));
    // The item cut from 5 to 3 is listed; the one served in full is not.
    EXPECT_TRUE(r.cortes.contains(QStringLiteral("80202     ")));
    EXPECT_FALSE(r.cortes.contains(QStringLiteral("80203     ")));
    // At 10 a unit, 3 x 10 + 1 x 10 = 40.
    EXPECT_TRUE(r.cortes.endsWith(QStringLiteral("Valor Atendido :              40,00                    ")));
    EXPECT_EQ(historico(parte), QStringLiteral("AP::true,AA:Pedido Aceito e Aprovado:false"));
    // Holds the 3 units served, not the 5 ordered.
    EXPECT_EQ(ReservaProduto(kEmpresaAprov, 80202), Decimal(3));
    // An item served in part counts as served, so both are counted.
    EXPECT_EQ(Contar(QStringLiteral("select pvqtdetitensate from pv where pvcod = :0"), parte), 2);

    // approving again an 'AA' order writes no history and keeps what it holds
    r = GravarAprovacaoPedido(kEmpresaAprov, parte, DecisaoAprovacao::Aprovado, kSupervisorAprov);
    EXPECT_EQ(r.status, QStringLiteral("AA"));
    // The stock is 3 and this order already holds the 3. Its own reservation must not count
    // against it, or the second approval would find nothing left and cut the item to zero.
    EXPECT_EQ(ReservaProduto(kEmpresaAprov, 80202), Decimal(3));
    EXPECT_EQ(historico(parte), QStringLiteral("AP::true,AA:Pedido Aceito e Aprovado:false"));

    // in full: no report
    const int inteiro = pendente({{80204, 2}}, {{80204, 2}});
    r = GravarAprovacaoPedido(kEmpresaAprov, inteiro, DecisaoAprovacao::Aprovado, kSupervisorAprov);
    EXPECT_EQ(r.status, QStringLiteral("AA"));
    // An empty report tells the caller that there is nothing to show.
    EXPECT_TRUE(r.cortes.isEmpty());

    // pending twice: one 'AP' row; rejected: 'RJ' and nothing held
    const int outro = pendente({{80205, 1}}, {{80205, 5}});
    GravarAprovacaoPedido(kEmpresaAprov, outro, DecisaoAprovacao::Pendente, kSupervisorAprov);
    GravarAprovacaoPedido(kEmpresaAprov, outro, DecisaoAprovacao::Pendente, kSupervisorAprov);
    // The row written by pendente is still the only one: setting the status the order already has
    // adds no history.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvs where pvspvcod = :0 and pvspvsta = 'AP'"), outro), 1);
    r = GravarAprovacaoPedido(kEmpresaAprov, outro, DecisaoAprovacao::Rejeitado, kSupervisorAprov);
    EXPECT_EQ(r.status, QStringLiteral("RJ"));
    // A rejection ends with no reservation for the product, although 5 units were in stock.
    EXPECT_EQ(ReservaProduto(kEmpresaAprov, 80205), Decimal(0));
    // a rejected order is no longer open to a decision
    EXPECT_THROW(GravarAprovacaoPedido(kEmpresaAprov, outro, DecisaoAprovacao::Aprovado, kSupervisorAprov), ErroAprovacaoPedido);
}

TEST_F(AprovacaoPedidoTest, RecusasEFalhaNaoGravamNada)
{
    const int pedido = pendente({{80210, 4}}, {{80210, 10}});
    // Status, served quantities and number of history rows in one text. Comparing it with antes
    // after each refusal shows that none of the three was changed.
    const auto estado = [pedido] {
        return ValorTexto(SelecionarValor(QStringLiteral("select pvsta || '|' || (select string_agg(pviqtdeate::text, ',') from pvi where pvipvcod = pvcod) "
                                                         "|| '|' || (select count(*) from pvs where pvspvcod = pvcod) from pv where pvcod = :0"),
                                          pedido));
    };
    const QString antes = estado();
    // another user edits it (his program is connected); the user's own marker passes below
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (8029, 'OUTRO SUPERVISOR') on conflict do nothing"));
    // The marker consists of a user and a session. It is given the session of the test's own
    // connection, which is alive, so it cannot be taken for one left behind by a closed program.
    ExecutarComando(QStringLiteral("update pv set pvusuparcodalterando = 8029, pvsessaoalterando = :0 where pvcod = :1"),
                    {TControleTransacao::ObterDatabase()->sessao(), pedido});
    try {
        GravarAprovacaoPedido(kEmpresaAprov, pedido, DecisaoAprovacao::Aprovado, kSupervisorAprov);
        // Reached only if the approval went through; without it a missing refusal would pass
        // unnoticed. try is used in place of EXPECT_THROW where the message is checked as well.
        ADD_FAILURE() << "approved under another user's marker";
    } catch (const ErroAprovacaoPedido &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :OUTRO SUPERVISOR!"));
    }
    EXPECT_EQ(estado(), antes);
    // Now the marker belongs to the supervisor who decides. It stays on the order through the
    // checks below, so their refusals have other causes.
    ExecutarComando(QStringLiteral("update pv set pvusuparcodalterando = :0 where pvcod = :1"), {kSupervisorAprov, pedido});

    // a failure in the middle of the recording: nothing committed, the error reaches the caller
    ExecutarComando(QStringLiteral("create function f_teste_falhar_aprovacao() returns trigger language plpgsql as $$ begin raise exception 'falha forcada'; end $$"));
    // Makes the first history row written by the approval fail inside the database.
    ExecutarComando(QStringLiteral("create trigger falhar_aprovacao before insert on pvs for each row execute function f_teste_falhar_aprovacao()"));
    EXPECT_THROW(GravarAprovacaoPedido(kEmpresaAprov, pedido, DecisaoAprovacao::Aprovado, kSupervisorAprov), ErroBanco);
    // Removed at once, since the approval at the end of this test has to write history. The
    // trigger goes before the function because it depends on it.
    ExecutarComando(QStringLiteral("drop trigger falhar_aprovacao on pvs"));
    ExecutarComando(QStringLiteral("drop function f_teste_falhar_aprovacao()"));
    EXPECT_EQ(estado(), antes);
    // No units stay held after the failure, so the reservation is undone together with the order.
    EXPECT_EQ(ReservaProduto(kEmpresaAprov, 80210), Decimal(0));

    // the same rep as principal and alternative
    ExecutarComando(QStringLiteral("update pv set pvrcaparcod = 8027, pvrcaaltparcod = 8027 where pvcod = :0"), pedido);
    EXPECT_THROW(GravarAprovacaoPedido(kEmpresaAprov, pedido, DecisaoAprovacao::Aprovado, kSupervisorAprov), ErroAprovacaoPedido);
    // Keeps 8027 as the principal rep, whose margin is tested next, and clears the alternative
    // that caused the refusal.
    ExecutarComando(QStringLiteral("update pv set pvrcaaltparcod = null where pvcod = :0"), pedido);

    // the rep's margin weighs each value by its quantity: list 12 against sale 10 is 20%
    ExecutarTodos({QStringLiteral("insert into par (parcod, pardes) values (8027, 'RCA') on conflict do nothing"),
                   QStringLiteral("insert into rca (rcaparcod, rcamargempedido) values (8027, 15) on conflict (rcaparcod) do update set rcamargempedido = 15")});
    // With 4 units it is 48 of list price against 40 of sale: the difference of 8 is 20% of the
    // sale, above the 15 allowed.
    ExecutarComando(QStringLiteral("update pvi set pvivltab = 12 where pvipvcod = :0"), pedido);
    try {
        GravarAprovacaoPedido(kEmpresaAprov, pedido, DecisaoAprovacao::Aprovado, kSupervisorAprov);
        ADD_FAILURE() << "margin above the rep's";
    } catch (const ErroAprovacaoPedido &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Esse desconto não é permitido devido a margem de pedido deste esse R.C.A. ."));
    }
    EXPECT_EQ(estado(), antes);
    // Lifts the limit above the 20%, so that the margin no longer refuses the order and the boleto
    // checks can be reached.
    ExecutarComando(QStringLiteral("update rca set rcamargempedido = 25 where rcaparcod = 8027"));

    // a boleto order of an operation with receivables: two instalments of 20,00 below the
    // customer's boleto minimum, then a served value below two boleto fees
    ExecutarTodos({QStringLiteral("update opnf set opnfcpr = 'S' where opnfcod = 8020"),
                   QStringLiteral("insert into tc (tccod, tcdes, tctdoc) values (8020, 'BOLETO', 'BO') on conflict do nothing"),
                   QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgnumparc, plpgpzmedio) values (8020, '30/60', 2, 0) on conflict do nothing")});
    // Links the order to the boleto type and to the plan of two instalments; the served 40 then
    // gives 20 for each.
    ExecutarComando(QStringLiteral("update pv set pvtccod = 8020, pvplpgcod = 8020 where pvcod = :0"), pedido);
    // One value is zero in each case, so that a single check can refuse. In the first, 20 per
    // instalment is below 25; in the second, two fees of 30 make 60, more than the 40 served.
    const struct {
        const char *minimo, *despesa, *mensagem;
    } boletos[] = {{"25", "0", "As parcelas deste pedido estão abaixo do valor mínimo para boleto!\r\nNúmero de Parcelas:2"},
                   {"0", "30", "O valor atendido neste pedido é insuficiente para pagamento boleto."}};
    for (const auto &b : boletos) {
        ExecutarComando(QStringLiteral("update cli set cli_valorminbol = cast(:0 as numeric), clidespbol = cast(:1 as numeric) where cliparcod = :2"),
                        {QString::fromLatin1(b.minimo), QString::fromLatin1(b.despesa), kClienteAprov});
        try {
            GravarAprovacaoPedido(kEmpresaAprov, pedido, DecisaoAprovacao::Aprovado, kSupervisorAprov);
            ADD_FAILURE() << "boleto minimum " << b.minimo << "/" << b.despesa << " passed";
        } catch (const ErroAprovacaoPedido &e) {
            EXPECT_TRUE(e.mensagem().startsWith(QString::fromUtf8(b.mensagem)))
                << e.mensagem().toStdString();
        }
        EXPECT_EQ(estado(), antes);
    }
    // With both values at zero neither check applies, and the approval below must go through.
    ExecutarComando(QStringLiteral("update cli set cli_valorminbol = 0, clidespbol = 0 where cliparcod = :0"), kClienteAprov);
    // The same order is approved after the whole series of refusals, which shows that they left it
    // open to a decision.
    EXPECT_EQ(GravarAprovacaoPedido(kEmpresaAprov, pedido, DecisaoAprovacao::Aprovado, kSupervisorAprov).status, QStringLiteral("AA"));
    // The approval also clears the editing marker that was set to this supervisor above.
    EXPECT_EQ(Contar(QStringLiteral("select coalesce(pvusuparcodalterando, 0) from pv where pvcod = :0"), pedido), 0);
}

// With an operation of status "C" the stock plays no part: the order is served in full from a
// stock of zero and reserves nothing. The commission rates in force are copied to the item.
TEST_F(AprovacaoPedidoTest, OperacaoSoFiscalAtendeTudoEComissaoCongelada)
{
    // Two sources of commission for the same crce/crtc code 802: 2.5 through the product's code 7
    // and 1.25 through the order's tccod 3.
    ExecutarTodos({QStringLiteral("insert into opnf (opnfcod, opnfsta) values (8022, 'C') on conflict do nothing"),
                   QStringLiteral("insert into par (parcod, pardes) values (8026, 'RCA C') on conflict do nothing"),
                   QStringLiteral("insert into rca (rcaparcod, rcacrcod) values (8026, 802) on conflict (rcaparcod) do update set rcacrcod = 802"),
                   QStringLiteral("insert into crce (crcecrcod, crcececod, crceempparcod, crceperccom) values (802, 7, 8020, 2.5)"),
                   QStringLiteral("insert into crtc (crtccrcod, crtctccod, crtcempparcod, crtcperccom) values (802, 3, 8020, 1.25)")});
    const int pedido = pendente({{80220, 9}}, {{80220, 0}});
    // Ties the product to code 7; it runs after pendente because the update needs the est row to
    // exist.
    ExecutarComando(QStringLiteral("update est set estcecod = 7 where estempparcod = 8020 and estprocod = 80220"));
    ExecutarComando(QStringLiteral("update pv set pvopnfcod = 8022, pvrcaparcod = 8026, pvtccod = 3 where pvcod = :0"), pedido);
    const ResultadoAprovacao r = GravarAprovacaoPedido(kEmpresaAprov, pedido, DecisaoAprovacao::Aprovado, kSupervisorAprov);
    EXPECT_EQ(r.status, QStringLiteral("AA"));
    // 9 units served, code 7, the two rates with four decimals, and zero for the alternative rep,
    // which this order does not have.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pviqtdeate::int || '|' || pvicecod || '|' || pvicrceperccom || '|' || pvicrtcperccom "
                                                        "|| '|' || pvialtcrceperccom from pvi where pvipvcod = :0"),
                                         pedido)),
              QStringLiteral("9|7|2.5000|1.2500|0.0000"));
    // a fiscal-only operation holds no stock
    EXPECT_EQ(ReservaProduto(kEmpresaAprov, 80220), Decimal(0));
}

// Two supervisors approve two orders for the last 10 units at once: the second waits for
// the first and serves only what is left.
TEST_F(AprovacaoPedidoTest, CorridaDeDoisSupervisoresPelasUltimasUnidades)
{
    const int primeiro = pendente({{80230, 8}}, {{80230, 10}});
    // The empty stock list leaves the 10 units set for the first order, so the two orders together
    // ask for 16 of 10.
    const int segundo = pendente({{80230, 8}}, {});
    // Kept to put the test's own connection back at the end.
    TBancoDados *principal = TControleTransacao::ObterDatabase();
    auto a = BancoTeste::novaConexao(QStringLiteral("supervisor_a"));
    // A approves inside a transaction it has not committed yet
    TControleTransacao::DefinirDatabase(a.get());
    // The approval runs inside this outer transaction, so its locks last until the confirmation
    // further down and not just until the call returns.
    a->iniciarTransacao();
    const ResultadoAprovacao ra = GravarAprovacaoPedido(kEmpresaAprov, primeiro, DecisaoAprovacao::Aprovado, kSupervisorAprov);
    EXPECT_EQ(ra.status, QStringLiteral("AA"));
    // B, on its own connection (made in its own thread), approves the other order meanwhile;
    // this thread does not touch the program's database until B is done
    std::atomic<int> pidB{0};
    // These two are plain variables because they are read after the join. pidB is atomic since
    // this thread reads it while the other one is running.
    ResultadoAprovacao rb;
    QString erroB;
    std::thread outra([&] {
        auto b = BancoTeste::novaConexao(QStringLiteral("supervisor_b"));
        TControleTransacao::DefinirDatabase(b.get());
        // The server process number is fetched before the approval starts, because this thread
        // needs it to see that B is waiting.
        TConsulta pid(QStringLiteral("select pg_backend_pid()"), b.get());
        pid.abrir();
        pidB = pid.valor(0).toInt();
        // An exception that leaves a thread's function ends the whole program, so the message is
        // kept and checked after the join.
        try {
            rb = GravarAprovacaoPedido(kEmpresaAprov, segundo, DecisaoAprovacao::Aprovado, kSupervisorAprov + 1);
        } catch (const Excecao &e) {
            erroB = e.mensagem();
        }
        // The connection b is destroyed when this function ends, so the program must not go on
        // pointing at it.
        TControleTransacao::DefinirDatabase(nullptr);
    });
    // Waits until B is blocked before A commits. If A committed earlier, B might simply run after
    // it and the race would not be tested. The result is checked later, once the thread has ended.
    const bool esperou = BancoTeste::aguardarBloqueio(pidB);
    // Called on a directly and not through the program's database, which is B's at this moment. It
    // releases the locks B waits for.
    a->confirmarTransacao();
    // The join comes before rb and erroB are read and before the connection is switched back, so B
    // has finished with both.
    outra.join();
    TControleTransacao::DefinirDatabase(principal);
    EXPECT_TRUE(esperou) << "B never met A's locks";
    EXPECT_TRUE(erroB.isEmpty()) << erroB.toStdString();
    EXPECT_EQ(rb.status, QStringLiteral("AA"));
    // 8 for the first order and 2 for the second. Without the wait B would have read the old
    // balance and served 8 more, 16 units out of 10.
    EXPECT_EQ(Contar(QStringLiteral("select sum(pviqtdeate)::int from pvi where pvipvcod in (:0, :1)"), QVariantList{primeiro, segundo}), 10);
    EXPECT_EQ(Contar(QStringLiteral("select pviqtdeate::int from pvi where pvipvcod = :0"), segundo), 2);
    // The reservation equals the whole stock, with no unit held twice.
    EXPECT_EQ(ReservaProduto(kEmpresaAprov, 80230), Decimal(10));
}

// The approval stores the plan's price column and, under the customer's special plan or the
// book's mapping of the column, that column and its extension days.
TEST_F(AprovacaoPedidoTest, ColunasEProrrogacaoDoPlanoGravadas)
{
    // Three plans and two price columns: 8201 has no column, while 8202 and 8203 both point to
    // 821.
    ExecutarTodos({QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpempparcod, lpsta) values (8020, 'LIVRO', 'SP', 8020, 'A') on conflict do nothing"),
                   QStringLiteral("update cli set clilpcod = 8020 where cliparcod = 8021"),
                   QStringLiteral("insert into clp (clpcod, clpdes) values (821, 'C1'), (822, 'C2') on conflict do nothing"),
                   QStringLiteral("insert into pp (ppcod, ppdes, ppclpcod) values (8201, 'SEM COLUNA', null), (8202, 'COLUNA 821', 821), "
                                  "(8203, 'COLUNA 821 NO LIVRO', 821) on conflict do nothing")});
    // The rows inserted by a case stay for the ones after it, so the order of the cases matters.
    // The second runs before the book has a mapping and gets 0 days; the third adds the mapping of
    // 821 and gets 15. In the fourth that mapping is still there, but the customer's row for plan
    // 8202 wins: column 822 with 7 days, while the plan's own 821 stays in pvclpcod.
    const struct {
        int plano;
        const char *preparo;    // "" none
        const char *esperado;   // pvclpcod|pvclpcodate|pvclippprorrog
    } casos[] = {
        {8201, "", "0|0|0"},
        {8202, "", "821|821|0"},
        {8203, "insert into lpclp (lpclplpcod, lpclpclpcod, lpclpperc, lpclpprorrog) values (8020, 821, 0, 15) on conflict do nothing",
         "821|821|15"},
        {8202, "insert into clipp (clippcliparcod, clippppcod, clippclpcod, clippprorrog) values (8021, 8202, 822, 7)", "821|822|7"},
    };
    for (const auto &c : casos) {
        // An empty text starts with the terminating zero, so the step is skipped for the cases
        // without preparation.
        if (*c.preparo) ExecutarComando(QString::fromLatin1(c.preparo));
        // A new order for each case, with the stock set to 5 again. The four orders of one unit
        // fit into it even while the earlier ones still hold theirs.
        const int pedido = pendente({{80290, 1}}, {{80290, 5}});
        ExecutarComando(QStringLiteral("update pv set pvplpgcod = :0 where pvcod = :1"), {c.plano, pedido});
        GravarAprovacaoPedido(kEmpresaAprov, pedido, DecisaoAprovacao::Aprovado, kSupervisorAprov);
        // coalesce shows a missing column as 0; a null would make the joined text null as a whole.
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select coalesce(pvclpcod, 0) || '|' || coalesce(pvclpcodate, 0) || '|' || pvclippprorrog "
                                                             "from pv where pvcod = :0"),
                                             pedido)),
                  QString::fromLatin1(c.esperado))
            << c.plano;
    }
}

} // namespace
