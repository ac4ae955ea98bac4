// What the console's runs cannot do to the other workstations or read: lift their own time
// limit, hold the advisory locks every program start waits on, read a secret column.
#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/FiltroSQL.h"
#include "shell/ColunasSecretas.h"
#include "shell/ConsultaSomenteLeitura.h"
#include "shell/Migrador.h"
#include "support/BancoTeste.h"

#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <thread>

namespace {

class ConsultaSomenteLeituraTest : public TesteComBanco {
protected:
    void TearDown() override { EXPECT_FALSE(TControleTransacao::ObterDatabase()->emTransacao()) << "the console left a transaction open"; }

    // The SQLSTATE of the console's refusal ("" when the run went through) and its message.
    static std::pair<QString, QString> executar(const QString &sql, int limiteMs = TempoLimiteConsultaMs, int limiteLinhas = 100)
    {
        TDataSet ds;
        try {
            AbrirSelecaoSomenteLeitura(ds, sql, limiteMs, limiteLinhas);
        } catch (const ErroBanco &e) {
            EXPECT_FALSE(ds.ativo());
            return {e.sqlstate(), e.mensagem()};
        }
        return {};
    }

    // Columns of any schema named like a secret that the console's login can read, the
    // look-alikes apart ("schema.table.column").
    static QString segredosLegiveis()
    {
        return ValorTexto(SelecionarValor(
            QStringLiteral("select string_agg(n.nspname || '.' || c.relname || '.' || a.attname, ', ' order by 1)"
                           "  from pg_attribute a join pg_class c on c.oid = a.attrelid join pg_namespace n on n.oid = c.relnamespace"
                           " where a.attnum > 0 and not a.attisdropped and c.relkind in ('r', 'v', 'm', 'f', 'p')"
                           "   and n.nspname not in ('pg_catalog', 'information_schema') and a.attname ilike any(:0::text[])"
                           "   and has_schema_privilege('zorvane_consulta', n.oid, 'usage')"
                           "   and has_column_privilege('zorvane_consulta', c.oid, a.attnum, 'select')"
                           "   and c.relname || '.' || a.attname <> all(:1::text[])"),
            QVariantList{ArrayTextosSQL(PadroesNomeSecreto), ArrayTextosSQL(ColunasNomeSecretoSemSegredo)}));
    }

    // "SELECT column FROM table" of a "[schema.]table.column" of the list.
    static QString selecaoDaColuna(const QString &coluna)
    {
        const int ponto = coluna.lastIndexOf(QLatin1Char('.'));
        return QStringLiteral("select %1 from %2").arg(coluna.mid(ponto + 1), coluna.left(ponto));
    }
};

TEST_F(ConsultaSomenteLeituraTest, ConsultaQueTiraOProprioTempoLimiteAindaECanceladaNoLimite)
{
    const struct {
        const char *sql;
        int limiteLinhas;
    } casos[] = {
        // lifted by the first row, for the rest of the statement
        {"select set_config('statement_timeout', '0', true) as t, pg_sleep(20)", 100},
        {"select set_config('statement_timeout', '0', false) as t, pg_sleep(20)", 100},
        // lifted in the rows fetched, the slow rows left to the step that looks for more
        {"select g, case when g = 1 then set_config('statement_timeout', '0', true) when g > 2 then pg_sleep(20)::text end"
         " from generate_series(1, 4) g",
         2},
        // a statement no cursor takes
        {"explain analyze select set_config('statement_timeout', '0', true), pg_sleep(20)", 100},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.sql);
        QElapsedTimer t;
        t.start();
        const auto [estado, mensagem] = executar(QString::fromLatin1(c.sql), 400, c.limiteLinhas);
        EXPECT_EQ(estado, QStringLiteral("57014")) << mensagem.toStdString();
        EXPECT_EQ(mensagem, QStringLiteral("A consulta foi cancelada por passar do tempo limite (1 s)."));
        EXPECT_LT(t.elapsed(), 10000) << "the run outlived its limit";
    }
    EXPECT_EQ(MensagemTempoLimiteConsulta(TempoLimiteConsultaMs), QStringLiteral("A consulta foi cancelada por passar do tempo limite (60 s)."));
}

TEST_F(ConsultaSomenteLeituraTest, TravasConsultivasSaoSoDoPrograma)
{
    const int sessao = TControleTransacao::ObterDatabase()->sessao();
    for (const QString &sql : {QStringLiteral("select pg_advisory_lock(746001)"), QStringLiteral("select pg_advisory_lock_shared(746001)"),
                               QStringLiteral("select pg_try_advisory_lock(746001)"), QStringLiteral("select pg_try_advisory_lock_shared(746001)"),
                               QStringLiteral("select pg_advisory_xact_lock(746001), pg_sleep(20)"),
                               QStringLiteral("select pg_try_advisory_xact_lock_shared(746001)"),
                               QStringLiteral("select pg_advisory_lock(746003, %1)").arg(sessao), QStringLiteral("select pg_advisory_unlock_all()")}) {
        SCOPED_TRACE(sql.toStdString());
        EXPECT_EQ(executar(sql).first, QStringLiteral("42501"));
    }
    // every advisory-lock function: the program's login runs it, the console's does not
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral(
                  "select string_agg(oid::regprocedure::text, ', ') from pg_proc where pronamespace = 'pg_catalog'::regnamespace"
                  " and proname like 'pg%advisory%' and (has_function_privilege('zorvane_consulta', oid, 'execute')"
                  " or not has_function_privilege(current_user, oid, 'execute'))"))),
              QString());
    EXPECT_GE(Contar(QStringLiteral("select count(*) from pg_proc where proname like 'pg%advisory%'")), 20);
    // the migrator's own lock still serves the program
    EXPECT_TRUE(SelecionarValor(QStringLiteral("select pg_try_advisory_lock(746001)")).toBool());
    ExecutarComando(QStringLiteral("select pg_advisory_unlock(746001)"));
}

TEST_F(ConsultaSomenteLeituraTest, InicioDoProgramaNaoEsperaPelaConsulta)
{
    // while a console run reads the migrator's own tables, another workstation starts: its
    // connection takes its session number and the migrator its lock, and both are done before
    // the console's run ends
    const QString banco = BancoTeste::nomeBanco();
    std::atomic<bool> consultaNoAr{false}, iniciou{false};
    QString erroInicio;
    std::thread inicio([&] {
        auto observador = BancoTeste::novaConexao(QStringLiteral("observador_console"));
        // the console's run holds its tables while it lasts (another login's activity is not
        // shown to the program's, its locks are)
        const QString ativa = QStringLiteral("select count(*) from pg_locks l join pg_stat_activity a on a.pid = l.pid"
                                             " where a.usename = 'zorvane_consulta' and a.datname = :0"
                                             " and l.relation = 'zv_funcoes'::regclass");
        auto contarAtivas = [&] {
            TConsulta q(ativa, observador.get());
            q.definirParametros(banco);
            q.abrir();
            return q.valor(0).toInt();
        };
        for (int i = 0; i < 2000 && contarAtivas() == 0; ++i) QThread::msleep(5);
        try {
            auto estacao = BancoTeste::novaConexao(QStringLiteral("estacao_iniciando"));
            EXPECT_GT(estacao->sessao(), 0);
            TMigrador(estacao.get()).atualizar();
            iniciou = true;
        } catch (const Excecao &e) {
            erroInicio = e.mensagem();
        }
        consultaNoAr = contarAtivas() > 0;
    });
    const auto [estado, mensagem] = executar(QStringLiteral("select f.hash, m.migracao, pg_sleep(30) from zv_funcoes f, zv_migracao m"
                                                            " where m.migracao = (select max(migracao) from zv_migracao)"),
                                             4000);
    inicio.join();
    EXPECT_EQ(estado, QStringLiteral("57014")) << mensagem.toStdString();
    EXPECT_TRUE(erroInicio.isEmpty()) << erroInicio.toStdString();
    EXPECT_TRUE(iniciou.load());
    EXPECT_TRUE(consultaNoAr.load()) << "the start waited for the console's run";
}

TEST_F(ConsultaSomenteLeituraTest, ColunasSecretasNaoSaoLidasPelaConsulta)
{
    // each listed column exists, and the console is refused it
    for (const QString &coluna : ColunasSecretas) {
        SCOPED_TRACE(coluna.toStdString());
        const int ponto = coluna.lastIndexOf(QLatin1Char('.'));
        EXPECT_TRUE(ExisteRegistro(QStringLiteral("select 1 from pg_attribute where attrelid = to_regclass(:0) and attname = :1 and not attisdropped"),
                                   {coluna.left(ponto), coluna.mid(ponto + 1)}));
        EXPECT_EQ(executar(selecaoDaColuna(coluna)).first, QStringLiteral("42501"));
    }
    const struct {
        const char *sql, *estado;
    } casos[] = {
        {"select * from conf", "42501"},
        {"select * from boleto", "42501"},
        {"select c.* from conf c", "42501"},
        {"select confempparcod, conf_usa_nfe from conf", ""},
        {"select bolcod, bolclientid from boleto", ""},
        {"select usulogin from usu", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(executar(QString::fromLatin1(c.sql)).first, QString::fromLatin1(c.estado));
    }
    // nothing else named like a secret is readable
    EXPECT_EQ(segredosLegiveis(), QString());
    // ... and a new one would be seen
    ExecutarComando(QStringLiteral("alter table boleto add column bol_nova_senha text"));
    ExecutarComando(QStringLiteral("grant select (bol_nova_senha) on boleto to zorvane_consulta"));
    EXPECT_EQ(segredosLegiveis(), QStringLiteral("public.boleto.bol_nova_senha"));
}

TEST_F(ConsultaSomenteLeituraTest, AtualizacaoTiraOsSegredosDeUmaLeituraAntiga)
{
    // a database granted by an older program: whole tables
    ExecutarComando(QStringLiteral("grant select on conf, boleto, usu to zorvane_consulta"));
    ASSERT_EQ(executar(QStringLiteral("select conf_email_senha, conf_regua_email_senha from conf")).first, QString());
    TMigrador(BancoTeste::principal()).atualizar();
    EXPECT_EQ(segredosLegiveis(), QString());
    for (const QString &coluna : ColunasSecretas) {
        SCOPED_TRACE(coluna.toStdString());
        EXPECT_EQ(executar(selecaoDaColuna(coluna)).first, QStringLiteral("42501"));
    }
    EXPECT_EQ(executar(QStringLiteral("select confempparcod, bolcod from conf, boleto")).first, QString());
}

} // namespace
