/*
 * Runs the daily stock snapshot routine against a real PostgreSQL test database and reads back the
 * header rows in estfech and the per-product rows in estfechi. The fixture seeds two companies and
 * selects one through the global EmpresaAtual, which the counting helper shares, so changing it
 * moves the checks to the other company. The tests cover one snapshot per company and day, the
 * filling of missed days by working back from current stock, a last snapshot dated in the future,
 * rollback on failure and two stations starting at once. One test runs the stock query alone,
 * without taking a snapshot.
 */
#include "books/FechamentoEstoqueDiario.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

#include <QtConcurrent/QtConcurrent>

namespace {

// Both companies hold product 1 with different quantities, so a snapshot that mixed companies
// would show up in the totals.
class FechamentoEstoqueDiarioTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (501, 'EMPRESA A'), (502, 'EMPRESA B') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (501), (502) on conflict do nothing"));
        // Only estcustoreal is given here. The snapshot cost checked later comes from the purchase
        // cost, which is why product 2 is expected at 0 there despite its real cost of 1.
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estcustoreal) values "
                                       "(501, 1, 10, 2.5), (501, 2, 3.25, 1), (502, 1, 99, 1) on conflict do nothing"));
        EmpresaAtual = 501;
        ParceiroUsuarioLogado = 0;
    }
    // Binds the current EmpresaAtual to :0, so each query passed in must use that placeholder for
    // the company, and the same text counts another company once the global changes.
    int contar(const char *sql) { return ValorInteiro(SelecionarValor(QString::fromUtf8(sql), EmpresaAtual)); }
};

TEST_F(FechamentoEstoqueDiarioTest, UmPorEmpresaEDia)
{
    EXPECT_TRUE(GerarFechamentoEstoqueDiario());
    EXPECT_FALSE(GerarFechamentoEstoqueDiario());
    EXPECT_EQ(contar("select count(*) from estfech where estfechempparcod = :0"), 1);
    EXPECT_EQ(contar("select count(*) from estfechi join estfech on estfechcod = estfechiestfechcod where estfechempparcod = :0"), 2);
    // This sum has no company filter: 10 + 3.25 = 13.25 holds only while company 501 alone has a
    // snapshot, so it must stay ahead of the switch to 502.
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select sum(estfechiqtde) from estfechi"))).paraTexto(), QStringLiteral("13.25"));
    EmpresaAtual = 502;
    EXPECT_TRUE(GerarFechamentoEstoqueDiario());
    EXPECT_EQ(contar("select count(*) from estfech where estfechempparcod = :0"), 1);
}

TEST_F(FechamentoEstoqueDiarioTest, DiasPerdidosNaoRecebemOEstoqueDeHoje)
{
    // last snapshot four days ago: three days without a start, then today
    ExecutarComando(QStringLiteral("insert into estfech (estfechcadhorario, estfechacao, estfechempparcod, estfechdt) "
                                   "values (current_date - 4, 'INSERT DIARIO', 501, current_date - 4)"));
    // product 1 (10 now): 5 entered on the first missed day, 2 sold on the second; product 2
    // (3.25 now): 4 boxes of 0.5 sold yesterday; another company's sale and a pending-stock
    // movement change nothing
    ExecutarComando(QStringLiteral("insert into estmv (estmvprocod, estmvempparcod, estmvnatcod, estmvqtde, estmvuvemult, estmvesp, estmvcadhorario) values "
                                   "(1, 501, 'E', 5, 1, 'GC', current_date - 3 + time '09:00'), "
                                   "(1, 501, 'S', 2, 1, 'GC', current_date - 2 + time '23:59:59'), "
                                   "(2, 501, 'S', 4, 0.5, 'GC', current_date - 1 + time '10:00'), "
                                   "(1, 502, 'S', 50, 1, 'GC', current_date - 2 + time '10:00'), "
                                   "(1, 501, 'S', 7, 1, 'PEND', current_date - 1 + time '10:00')"));
    // product 1's cost: 2.00 from an old entry, 2.50 from yesterday's entry (its current cost)
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat) values (91102, 'COMPRA', 'E') on conflict do nothing"));
    ExecutarComando(QStringLiteral("update est set estcustocompra = 2.5 where estempparcod = 501 and estprocod = 1"));
    // The old invoice predates every missed day and gives them a starting cost; the newer one
    // takes over from yesterday, even though it was entered at 08:00, because a day's cost is the
    // one at its end.
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfopnfcod, nfsta, nfcadhorario) values "
                                   "(9901, 501, 502, 1, 91102, 'NA', current_date - 30), (9902, 501, 502, 2, 91102, 'NA', current_date - 1 + time '08:00')"));
    // Purchase and real costs differ on purpose: the expected 2 and 2.5 can come only from
    // nficustocompra, not from 2.10 or 2.60.
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiqtde, nficustocompra, nficustoreal) values "
                                   "(9901, 1, 1, 2.00, 2.10), (9902, 1, 1, 2.50, 2.60)"));
    EXPECT_TRUE(GerarFechamentoEstoqueDiario());
    // The seeded header, three missed days and today make five.
    EXPECT_EQ(contar("select count(*) from estfech where estfechempparcod = :0"), 5);
    // Quantities are closing balances, found by undoing later movements. Product 1 closes day 3 at
    // 10 + 2 = 12, since the entry of 5 that day is already included; product 2 closes day 2 at
    // 3.25 + 4 x 0.5 = 5.25. They are kept as text because paraTexto is compared exactly.
    struct Caso {
        int diasAtras, produto;
        const char *qtde, *custo;
    };
    // the second missed day's sale lowers the second and not the first; yesterday's boxes
    // count in base units; the old entry's cost until the day of the newer one
    const Caso casos[] = {
        {3, 1, "12", "2"},     {2, 1, "10", "2"},     {1, 1, "10", "2.5"}, {0, 1, "10", "2.5"},
        {3, 2, "5.25", "0"},   {2, 2, "5.25", "0"},   {1, 2, "3.25", "0"}, {0, 2, "3.25", "0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.diasAtras << " dias atrás, produto " << c.produto);
        // The cast makes the parameter a whole number of days; PostgreSQL also has a date minus
        // date operator, which would not yield a date to compare with.
        auto q = AbrirConsulta(QStringLiteral("select estfechiqtde, estfechicustocompra, estfechcadhorario::time = time '00:00' from estfechi "
                                              "join estfech on estfechcod = estfechiestfechcod where estfechempparcod = 501 "
                                              "and estfechdt = current_date - cast(:0 as integer) and estfechiprocod = :1"),
                               {c.diasAtras, c.produto});
        ASSERT_FALSE(q->vazia());
        EXPECT_EQ(ValorDecimal(q->valor(0)).paraTexto(), QString::fromLatin1(c.qtde));
        EXPECT_EQ(ValorDecimal(q->valor(1)).paraTexto(), QString::fromLatin1(c.custo));
        // Today's header is expected at midnight too, not at the time the routine ran.
        EXPECT_TRUE(q->valor(2).toBool());
    }
    // started again the same day: nothing more
    EXPECT_FALSE(GerarFechamentoEstoqueDiario());
    EXPECT_EQ(contar("select count(*) from estfech where estfechempparcod = :0"), 5);
}

TEST_F(FechamentoEstoqueDiarioTest, RelogioAtrasadoNaoGravaNada)
{
    ExecutarComando(QStringLiteral("insert into estfech (estfechcadhorario, estfechacao, estfechempparcod, estfechdt) "
                                   "values (current_date + 2, 'INSERT DIARIO', 501, current_date + 2)"));
    // The newest snapshot is two days ahead of the database's date, so there is no day to fill;
    // the count of 1 below is the seeded row itself.
    EXPECT_FALSE(GerarFechamentoEstoqueDiario());
    EXPECT_EQ(contar("select count(*) from estfech where estfechempparcod = :0"), 1);
}

TEST_F(FechamentoEstoqueDiarioTest, EstoqueCalculadoDeUmDiaPassado)
{
    ExecutarComando(QStringLiteral("insert into estmv (estmvprocod, estmvempparcod, estmvnatcod, estmvqtde, estmvuvemult, estmvesp, estmvcadhorario) values "
                                   "(1, 501, 'S', 4, 1, 'GC', '2024-01-05 10:00'), (1, 501, 'E', 1, 1, 'GC', '2023-12-31 18:00')"));
    // Stock at the close of 2023-12-31 is today's 10 plus the 4 sold afterwards, giving 14. The
    // entry at 18:00 belongs to that day and is not undone; taking it off would give 13. Product 2
    // has no movements and still yields a row.
    auto q = AbrirConsulta(SqlEstoqueCalculadoDia() + QStringLiteral(" order by 1"), {501, QDate(2023, 12, 31)});
    ASSERT_EQ(q->quantidadeLinhas(), 2);
    EXPECT_EQ(ValorDecimal(q->valor(1)).paraTexto(), QStringLiteral("14"));
    EXPECT_EQ(contar("select count(*) from estfech where estfechempparcod = :0"), 0);
}

TEST_F(FechamentoEstoqueDiarioTest, FalhaNoMeioNaoDeixaCabecalho)
{
    ExecutarComando(QStringLiteral("create function falha_estfechi() returns trigger language plpgsql as "
                                   "$$ begin raise exception 'falha simulada'; end $$"));
    // The trigger fires per item row, so the failure comes from the items and the header must be
    // rolled back with them. A header left behind would make the day look done on the next start.
    ExecutarComando(QStringLiteral("create trigger t_falha before insert on estfechi for each row execute function falha_estfechi()"));
    EXPECT_ANY_THROW(GerarFechamentoEstoqueDiario());
    EXPECT_EQ(contar("select count(*) from estfech where estfechempparcod = :0"), 0);
    // A failed EXPECT does not leave the test, so the trigger is still removed after one.
    ExecutarComando(QStringLiteral("drop trigger t_falha on estfechi"));
}

TEST_F(FechamentoEstoqueDiarioTest, DuasEstacoesAoMesmoTempo)
{
    // two workstations of the same company start together: one snapshot
    const QString conexao = BancoTeste::parametrosConexao(BancoTeste::nomeBanco());
    auto estacao = [conexao](int n) {
        TBancoDados b(QStringLiteral("estacao%1").arg(n));
        b.definirParametrosConexao(conexao);
        b.conectar();
        b.iniciarTransacao();
        // The lock is taken before looking for today's row and lasts until the transaction ends.
        // The station that waits therefore runs its select after the other has committed and sees
        // its row; checking first would let both find nothing and both insert. The second key is
        // the company, so other companies do not wait.
        TConsulta lock(QStringLiteral("select pg_advisory_xact_lock(746002, 501)"), &b);
        lock.abrir();
        TConsulta existe(QStringLiteral("select 1 from estfech where estfechempparcod = 501 and estfechdt = current_date "
                                        "and estfechacao = 'INSERT DIARIO'"), &b);
        existe.abrir();
        if (existe.vazia()) {
            TConsulta ins(QStringLiteral("insert into estfech (estfechcadhorario, estfechacao, estfechempparcod, estfechdt) "
                                         "values (localtimestamp, 'INSERT DIARIO', 501, current_date)"), &b);
            ins.executar();
        }
        b.confirmarTransacao();
    };
    // the same statements the routine runs, from two threads with their own connections
    auto f1 = QtConcurrent::run(estacao, 1);
    auto f2 = QtConcurrent::run(estacao, 2);
    // Both commits must be in before the count, and an exception thrown inside a station is raised
    // again here by Qt.
    f1.waitForFinished();
    f2.waitForFinished();
    EXPECT_EQ(contar("select count(*) from estfech where estfechempparcod = :0"), 1);
    // and the unique index refuses a second daily row however it comes
    EXPECT_ANY_THROW(ExecutarComando(QStringLiteral("insert into estfech (estfechcadhorario, estfechacao, estfechempparcod, estfechdt) "
                                                    "values (localtimestamp, 'INSERT DIARIO', 501, current_date)")));
}

} // namespace
