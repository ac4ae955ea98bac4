/*
 * Runs the daily stock closing against a test database and reads estfech (one header per company
 * and day) and estfechi (one row per product) back with SQL. The fixture seeds stock for companies
 * 501 and 502 and selects 501 through the global EmpresaAtual, which the counting helper also
 * reads. The tests cover a repeated call, days without a closing, a failure halfway through, and
 * two connections competing for the same day.
 */
#include "fiscal/books/FechamentoEstoqueDiario.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"

#include <QtConcurrent/QtConcurrent>

namespace {

class FechamentoEstoqueDiarioTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (501, 'EMPRESA A'), (502, 'EMPRESA B') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (501), (502) on conflict do nothing"));
        // Company 502 holds a quantity of 99, so stock leaking from it into the closing of 501
        // would show at once in the totals.
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estcustoreal) values "
                                       "(501, 1, 10, 2.5), (501, 2, 3.25, 1), (502, 1, 99, 1) on conflict do nothing"));
        EmpresaAtual = 501;
        ParceiroUsuarioLogado = 0;
    }
    // Binds EmpresaAtual to :0, so the same SQL text counts for company 502 once a test has
    // switched the global.
    int contar(const char *sql) { return ValorInteiro(SelecionarValor(QString::fromUtf8(sql), EmpresaAtual)); }
};

TEST_F(FechamentoEstoqueDiarioTest, UmPorEmpresaEDia)
{
    EXPECT_TRUE(GerarFechamentoEstoqueDiario());
    EXPECT_FALSE(GerarFechamentoEstoqueDiario());
    EXPECT_EQ(contar("select count(*) from estfech where estfechempparcod = :0"), 1);
    EXPECT_EQ(contar("select count(*) from estfechi join estfech on estfechcod = estfechiestfechcod where estfechempparcod = :0"), 2);
    // The sum has no company filter, so it has to run before 502 is closed: 10 + 3.25 = 13.25 now,
    // 112.25 afterwards.
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select sum(estfechiqtde) from estfechi"))).paraTexto(), QStringLiteral("13.25"));
    EmpresaAtual = 502;
    EXPECT_TRUE(GerarFechamentoEstoqueDiario());
    EXPECT_EQ(contar("select count(*) from estfech where estfechempparcod = :0"), 1);
}

TEST_F(FechamentoEstoqueDiarioTest, DiasPerdidosNaoRecebemOEstoqueDeHoje)
{
    ExecutarComando(QStringLiteral("insert into estfech (estfechcadhorario, estfechacao, estfechempparcod, estfechdt) "
                                   "values (localtimestamp - interval '5 days', 'INSERT DIARIO', 501, current_date - 5)"));
    EXPECT_TRUE(GerarFechamentoEstoqueDiario());
    // Two headers, the seeded one and today's: the four days in between get no row.
    EXPECT_EQ(contar("select count(*) from estfech where estfechempparcod = :0"), 2);
    EXPECT_EQ(contar("select count(*) from estfech where estfechempparcod = :0 and estfechdt = current_date"), 1);
}

TEST_F(FechamentoEstoqueDiarioTest, FalhaNoMeioNaoDeixaCabecalho)
{
    ExecutarComando(QStringLiteral("create function falha_estfechi() returns trigger language plpgsql as "
                                   "$$ begin raise exception 'falha simulada'; end $$"));
    // The trigger raises on the first item row, so a count of zero headers shows that header and
    // items are undone together.
    ExecutarComando(QStringLiteral("create trigger t_falha before insert on estfechi for each row execute function falha_estfechi()"));
    EXPECT_ANY_THROW(GerarFechamentoEstoqueDiario());
    EXPECT_EQ(contar("select count(*) from estfech where estfechempparcod = :0"), 0);
    ExecutarComando(QStringLiteral("drop trigger t_falha on estfechi"));
}

TEST_F(FechamentoEstoqueDiarioTest, DuasEstacoesAoMesmoTempo)
{
    // two workstations of the same company start together: one snapshot
    const QString conexao = BancoTeste::parametrosConexao(BancoTeste::nomeBanco());
    // The order matters: lock, look, insert, commit. The advisory lock lasts until the transaction
    // ends, so the second thread does its lookup after the first has committed and, under read
    // committed isolation, finds the row and skips the insert.
    auto estacao = [conexao](int n) {
        // Each thread needs its own session, because PostgreSQL grants an advisory lock again to
        // the session that already holds it.
        TBancoDados b(QStringLiteral("estacao%1").arg(n));
        b.definirParametrosConexao(conexao);
        b.conectar();
        b.iniciarTransacao();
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
    f1.waitForFinished();
    f2.waitForFinished();
    EXPECT_EQ(contar("select count(*) from estfech where estfechempparcod = :0"), 1);
    // and the unique index refuses a second daily row however it comes
    EXPECT_ANY_THROW(ExecutarComando(QStringLiteral("insert into estfech (estfechcadhorario, estfechacao, estfechempparcod, estfechdt) "
                                                    "values (localtimestamp, 'INSERT DIARIO', 501, current_date)")));
}

} // namespace
