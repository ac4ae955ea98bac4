#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/PlanoPorValores.h"
#include "framework/core/Excecao.h"
#include "support/BancoTeste.h"

namespace {

// The statements prepared on a link, as the server's session lists them.
int PreparadosNoServidor(TBancoDados *b)
{
    TConsulta q(QStringLiteral("select count(*) from pg_prepared_statements where name like 'zv\\_%'"), b);
    q.abrir();
    return q.valor(0).toInt();
}

QString Texto(TBancoDados *b, const QString &sql, const QVariant &argumentos)
{
    TConsulta q(sql, b);
    q.definirParametros(argumentos);
    q.abrir();
    return q.valorOuVazio(0).toString();
}

class ComandosPreparadosTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        m_banco = BancoTeste::novaConexao(QStringLiteral("preparados"));
    }
    // Two statements of the same shape, alternated with values of their own, several rounds
    // each: every answer is the one of its own text and its own values.
    void conferirAlternados(const char *momento)
    {
        SCOPED_TRACE(momento);
        struct Caso {
            QString sql;
            QVariantList valores;
            QString esperado;
        };
        const Caso casos[] = {
            {QStringLiteral("select cast(:0 as integer) + cast(:1 as integer)"), {2, 3}, QStringLiteral("5")},
            {QStringLiteral("select cast(:0 as integer) * cast(:1 as integer)"), {2, 3}, QStringLiteral("6")},
            {QStringLiteral("select cast(:0 as integer) + cast(:1 as integer)"), {10, 20}, QStringLiteral("30")},
            {QStringLiteral("select cast(:0 as integer) * cast(:1 as integer)"), {10, 20}, QStringLiteral("200")},
            {QStringLiteral("select cast(:0 as text) || cast(:1 as text)"), {QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("ab")},
            {QStringLiteral("select cast(:0 as text) || cast(:1 as text)"), {QStringLiteral("b"), QVariant()}, QString()},
            {QStringLiteral("select length(:0)"), {QByteArray("\x01\x02\x03", 3)}, QStringLiteral("3")},
            {QStringLiteral("select length(:0)"), {QStringLiteral("abcd")}, QStringLiteral("4")},
        };
        for (int volta = 0; volta < 3; ++volta)
            for (const Caso &c : casos) {
                SCOPED_TRACE(c.sql.toStdString());
                EXPECT_EQ(Texto(m_banco.get(), c.sql, c.valores), c.esperado);
            }
    }
    std::unique_ptr<TBancoDados> m_banco;
};

TEST_F(ComandosPreparadosTest, TextoRepetidoEhPreparadoUmaVezComSeusValores)
{
    const int antes = PreparadosNoServidor(m_banco.get());
    conferirAlternados("primeira sessão");
    // one prepared statement per text and parameter types (length of bytea and of text are two),
    // none for a text run once
    EXPECT_EQ(m_banco->preparados().quantidade(), 5);
    EXPECT_GE(PreparadosNoServidor(m_banco.get()) - antes, 5);
    Texto(m_banco.get(), QStringLiteral("select 'só uma vez'"), {});
    EXPECT_EQ(m_banco->preparados().quantidade(), 6) << "only the count of pg_prepared_statements, run twice, joins";
}

TEST_F(ComandosPreparadosTest, CacheSobreviveAReconexao)
{
    conferirAlternados("antes");
    // the server ends the session: the next statement finds the link gone, one more reconnects
    auto admin = BancoTeste::novaConexao(QStringLiteral("admin_preparados"));
    const int pid = Texto(m_banco.get(), QStringLiteral("select pg_backend_pid()"), {}).toInt();
    TConsulta mata(QStringLiteral("select pg_terminate_backend(:0, 5000)"), admin.get());
    mata.definirParametros(pid);
    mata.abrir();
    try {
        Texto(m_banco.get(), QStringLiteral("select cast(:0 as integer) + cast(:1 as integer)"), QVariantList{1, 1});
    } catch (const ErroConexaoPerdida &) {
    }
    conferirAlternados("depois de o servidor encerrar a sessão");
    EXPECT_NE(Texto(m_banco.get(), QStringLiteral("select pg_backend_pid()"), {}).toInt(), pid);
    EXPECT_EQ(PreparadosNoServidor(m_banco.get()), m_banco->preparados().quantidade());

    // a connection closed and opened again by the program
    m_banco->desconectar();
    EXPECT_EQ(m_banco->preparados().quantidade(), 0);
    m_banco->conectar();
    conferirAlternados("depois de desconectar e conectar");
    EXPECT_EQ(PreparadosNoServidor(m_banco.get()), m_banco->preparados().quantidade());
}

TEST_F(ComandosPreparadosTest, SessaoQuePerdeOsPreparadosResponde)
{
    conferirAlternados("antes");
    // someone discards the session's statements behind the cache's back
    TConsulta(QStringLiteral("deallocate all"), m_banco.get()).executar();
    conferirAlternados("fora de transação");
    TConsulta(QStringLiteral("deallocate all"), m_banco.get()).executar();
    // inside a transaction block the failure reaches the caller (the block is failed), and the
    // statement answers again once the block is over
    m_banco->iniciarTransacao();
    EXPECT_THROW(Texto(m_banco.get(), QStringLiteral("select cast(:0 as integer) + cast(:1 as integer)"), QVariantList{1, 1}),
                 ErroBanco);
    m_banco->cancelarTransacao();
    conferirAlternados("depois da transação");
}

TEST_F(ComandosPreparadosTest, TabelaAlteradaNaoQuebraSelecaoPreparada)
{
    TConsulta(QStringLiteral("create table t_preparados (a integer)"), m_banco.get()).executar();
    TConsulta(QStringLiteral("insert into t_preparados values (1)"), m_banco.get()).executar();
    const QString sql = QStringLiteral("select * from t_preparados where a = :0");
    for (int i = 0; i < 3; ++i) {
        TConsulta q(sql, m_banco.get());
        q.definirParametros(1);
        q.abrir();
        EXPECT_EQ(q.quantidadeColunas(), 1);
    }
    TConsulta(QStringLiteral("alter table t_preparados add column b text default 'x'"), m_banco.get()).executar();
    TConsulta q(sql, m_banco.get());
    q.definirParametros(1);
    q.abrir();
    EXPECT_EQ(q.quantidadeColunas(), 2);
    EXPECT_EQ(q.texto(QStringLiteral("b")), QStringLiteral("x"));
    TConsulta(QStringLiteral("drop table t_preparados"), m_banco.get()).executar();
}

TEST_F(ComandosPreparadosTest, ErroDoComandoChegaAoChamador)
{
    // a statement the server refuses reports its own error on every run, prepared or not
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        try {
            Texto(m_banco.get(), QStringLiteral("select coluna_que_nao_existe from par where parcod = :0"), 1);
            FAIL();
        } catch (const ErroBanco &e) {
            EXPECT_EQ(e.sqlstate(), QStringLiteral("42703"));
        }
    }
    EXPECT_EQ(Texto(m_banco.get(), QStringLiteral("select cast(:0 as integer)"), 7), QStringLiteral("7"));
}

TEST_F(ComandosPreparadosTest, LimiteDePreparadosPorConexao)
{
    // more texts than the cache holds: the least recently used leave the session too
    const int total = TComandosPreparados::MaximoPreparados + 20;
    for (int i = 0; i < total; ++i)
        for (int vez = 0; vez < 2; ++vez)
            ASSERT_EQ(Texto(m_banco.get(), QStringLiteral("select cast(:0 as integer) + %1").arg(i), 1), QString::number(i + 1));
    EXPECT_EQ(m_banco->preparados().quantidade(), TComandosPreparados::MaximoPreparados);
    EXPECT_EQ(PreparadosNoServidor(m_banco.get()), m_banco->preparados().quantidade());
}

TEST_F(ComandosPreparadosTest, TextoPlanejadoComValoresNuncaEhPreparado)
{
    // a search whose plan must follow the typed pattern: every run is planned with its values,
    // and still answers with its own values; another text of the same shape is prepared as usual
    const QString sql = QStringLiteral("select count(*) from generate_series(1, 50) g where cast(g as text) like :0");
    const QString outro = QStringLiteral("select count(*) from generate_series(1, 60) g where cast(g as text) like :0");
    PlanejarComValores(sql);
    const int antes = m_banco->preparados().quantidade();
    const std::pair<QString, QString> casos[] = {{QStringLiteral("%"), QStringLiteral("50")},
                                                 {QStringLiteral("1%"), QStringLiteral("11")},
                                                 {QStringLiteral("%7"), QStringLiteral("5")}};
    for (int volta = 0; volta < 4; ++volta)
        for (const auto &[padrao, esperado] : casos) EXPECT_EQ(Texto(m_banco.get(), sql, padrao), esperado) << padrao.toStdString();
    EXPECT_EQ(m_banco->preparados().quantidade(), antes);
    EXPECT_EQ(Texto(m_banco.get(), QStringLiteral("select count(*) from pg_prepared_statements where statement like :0"),
                    QStringLiteral("%generate_series(1, 50)%")),
              QStringLiteral("0"));
    for (int volta = 0; volta < 2; ++volta) EXPECT_EQ(Texto(m_banco.get(), outro, QStringLiteral("%")), QStringLiteral("60"));
    EXPECT_EQ(m_banco->preparados().quantidade(), antes + 1);
}

} // namespace
