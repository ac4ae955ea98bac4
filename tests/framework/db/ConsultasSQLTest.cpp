#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/FiltroSQL.h"
#include "framework/db/ParametrosSQL.h"
#include "framework/db/ControleTransacao.h"
#include "support/BancoTeste.h"

#include <QApplication>
#include <atomic>
#include <thread>

namespace {

class ConsultasSQLTest : public TesteComBanco {};

TEST(ParametrosSQLTest, ConverteSoOsParametros)
{
    struct Caso {
        const char *sql;
        const char *esperado;
        QStringList nomes;
    };
    const Caso casos[] = {
        {"select * from par where parcod = :0", "select * from par where parcod = $1", {"0"}},
        {"select :0, :1, :0", "select $1, $2, $3", {"0", "1", "0"}},
        {"select ':0' || :1", "select ':0' || $1", {"1"}},
        {"select x::integer from t where a=:0", "select x::integer from t where a=$1", {"0"}},
        {"select 1 -- :0\n, :1", "select 1 -- :0\n, $1", {"1"}},
        {"select $$ :0 $$, :1", "select $$ :0 $$, $1", {"1"}},
        {"select \"a:b\" from t where c = :cod", "select \"a:b\" from t where c = $1", {"cod"}},
        {"select '10:30:00'::time", "select '10:30:00'::time", {}},
    };
    for (const Caso &c : casos) {
        SQLConvertido r = ConverterParametros(QString::fromUtf8(c.sql));
        EXPECT_EQ(r.sql, QString::fromUtf8(c.esperado)) << c.sql;
        EXPECT_EQ(r.nomes, c.nomes) << c.sql;
    }
}

// Given the values its numbers name, ":N" is the N-th value wherever it stands; one value used
// twice is written twice as the same ":N"; quotes, comments and casts hold no placeholder.
// Given more (pieces each numbered from ":0"), the values go in the order the marks stand. A
// mark without a value, or more values than marks, is refused naming the statement.
TEST_F(ConsultasSQLTest, CadaValorChegaAoSeuNumero)
{
    ExecutarComando(QStringLiteral("create temp table t_p (a integer primary key, b integer, c integer, d text)"));
    ExecutarComando(QStringLiteral("insert into t_p values (1, 0, 0, ''), (7, 0, 0, ''), (8, 0, 0, '')"));
    struct Caso {
        const char *nome;
        const char *sql;
        QVariantList valores;
        const char *esperado;   // the row a = 1 after the statement ("b|c|d"), or the selected text
        bool comando;
    };
    const Caso casos[] = {
        {"em ordem", "update t_p set b = :0, c = :1 where a = :2", {7, 8, 1}, "7|8|", true},
        {"fora de ordem", "update t_p set b = :1, c = :2 where a = :0", {1, 7, 8}, "7|8|", true},
        {"de trás para frente", "update t_p set b = :2, c = :1 where a = :0", {1, 8, 7}, "7|8|", true},
        {"um valor usado duas vezes", "update t_p set b = :1, c = :1 + 1 where a = :0", {1, 5}, "5|6|", true},
        {"um número que não é usado", "update t_p set b = :0, c = :2 where a = :3", {4, QVariant(), 9, 1}, "4|9|", true},
        {"aspas, comentário e cast",
         "update t_p set d = ':1' || '--:0' || :1::text /* :5 */, b = length(:0::text) -- :9\n where a = :2", {QStringLiteral("xyz"), 42, 1},
         "3|0|:1--:042", true},
        {"select fora de ordem", "select concat_ws('|', :2::text, :0::text, :1::text, :0::text)", {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
         "c|a|b|a", false},
        // pieces each numbered from ":0", their values listed in the order the marks stand: more
        // values than the numbers name, so bound in that order
        {"pedaços numerados de :0", "update t_p set b = :0, c = :0 where a = :0", {7, 8, 1}, "7|8|", true},
        {"parâmetro nomeado por ordem", "select concat_ws('|', :cod::text, :des::text, :cod::text)",
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, "1|2|3", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ExecutarComando(QStringLiteral("update t_p set b = 0, c = 0, d = ''"));
        if (c.comando) {
            EXPECT_EQ(ExecutarComando(QString::fromUtf8(c.sql), QVariant(c.valores)), 1);
            EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws('|', b, c, d) from t_p where a = 1"))), QString::fromUtf8(c.esperado));
            EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select count(*) from t_p where a <> 1 and (b <> 0 or c <> 0 or d <> '')"))),
                      QStringLiteral("0"));
        } else {
            EXPECT_EQ(ValorTexto(SelecionarValor(QString::fromUtf8(c.sql), QVariant(c.valores))), QString::fromUtf8(c.esperado));
        }
    }
    const auto erro = [](const char *sql, const QVariantList &valores) {
        try {
            ExecutarComando(QString::fromLatin1(sql), QVariant(valores));
        } catch (const ErroBanco &e) {
            return e.mensagem();
        }
        return QString();
    };
    EXPECT_EQ(erro("update t_p set b = :0 where a = :1", {1}), QStringLiteral("Parâmetro ':1' sem valor."));
    EXPECT_EQ(erro("update t_p set b = :1 where a = :0", {1, 2, 3}), QStringLiteral("Parâmetros em excesso para o comando."));
}

TEST_F(ConsultasSQLTest, ColunaPeloNomeSemDiferencaDeCaixa)
{
    auto q = AbrirConsulta(QStringLiteral("select 1 as \"NomeMisto\", 2 as simples, 3 as \"Ação\", 4 as \"SIMPLES\", 5 as \"Straße\""));
    q->primeiro();
    // the first column whose name matches ignoring case; -1 for none
    const std::pair<const char *, int> casos[] = {{"nomemisto", 0}, {"NOMEMISTO", 0}, {"NomeMisto", 0}, {"simples", 1}, {"Simples", 1},
                                                  {"ação", 2}, {"AÇÃO", 2}, {"acao", -1}, {"straße", 4}, {"STRASSE", -1},
                                                  {"nome", -1}, {"simples ", -1}, {"", -1}};
    for (const auto &[nome, indice] : casos) EXPECT_EQ(q->indiceColuna(QString::fromUtf8(nome)), indice) << nome;
    EXPECT_EQ(q->valor(QStringLiteral("AÇÃO")).toInt(), 3);
}

TEST_F(ConsultasSQLTest, SelecionarValorDaVaziosTipados)
{
    ExecutarComando(QStringLiteral("create temp table t_v (a text, b integer, c date, d timestamp, e numeric(15,2), f boolean, g time)"));
    ExecutarComando(QStringLiteral("insert into t_v values (null, null, null, null, null, null, null)"));
    QVariant um = SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), 999999);
    EXPECT_EQ(um.metaType().id(), QMetaType::QString);
    EXPECT_TRUE(um.toString().isEmpty());

    QVariantList dois = SelecionarValor(QStringLiteral("select pardes, parcod from par where parcod = :0"), 999999).toList();
    ASSERT_EQ(dois.size(), 2);
    EXPECT_EQ(dois[0].toString(), QString());
    EXPECT_EQ(dois[1].toInt(), 0);

    QVariantList nulos = SelecionarValor(QStringLiteral("select a, b, c, d, e, f, g from t_v")).toList();
    ASSERT_EQ(nulos.size(), 7);
    EXPECT_EQ(nulos[0].toString(), QString());
    EXPECT_EQ(nulos[1].toInt(), 0);
    EXPECT_EQ(nulos[2].toDate(), QDate(1500, 1, 1));
    EXPECT_EQ(nulos[3].toDateTime(), QDateTime(QDate(1500, 1, 1), QTime(0, 0)));
    EXPECT_TRUE(ValorDecimal(nulos[4]).ehZero());
    EXPECT_FALSE(nulos[5].toBool());
    EXPECT_EQ(nulos[6].toTime(), QTime(0, 0));
}

TEST_F(ConsultasSQLTest, ValoresVoltamComSeuTipo)
{
    QVariantList r = SelecionarValor(QStringLiteral("select 12.345::numeric(15,3), 'ação'::text, date '2024-03-15', true, 42, :0::numeric"),
                                     QVariant::fromValue(Decimal::deTexto(u"0,1")))
                         .toList();
    EXPECT_EQ(ValorDecimal(r[0]).paraTexto(), QStringLiteral("12.345"));
    EXPECT_EQ(r[1].toString(), QStringLiteral("ação"));
    EXPECT_EQ(r[2].toDate(), QDate(2024, 3, 15));
    EXPECT_TRUE(r[3].toBool());
    EXPECT_EQ(r[4].toInt(), 42);
    EXPECT_EQ(ValorDecimal(r[5]).paraTexto(), QStringLiteral("0.1"));
}

// A numeric column reads as the Decimal of its text: the places beyond Decimal's rounded by
// one guard digit, the sign kept, a value too large or not a number (NaN) read as nothing.
TEST_F(ConsultasSQLTest, NumericoLidoComoODecimalDoTexto)
{
    const struct {
        const char *texto;
        const char *esperado;   // nullptr: no value
    } casos[] = {{"0", "0"},
                 {"-0.5", "-0.5"},
                 {"1234.5678", "1234.5678"},
                 {"0.00000000004", "0"},
                 {"0.00000000005", "0.0000000001"},
                 {"-2.123456789049", "-2.123456789"},
                 {"-2.12345678995", "-2.1234567900"},
                 {"99999999999999999999.9999999999", "99999999999999999999.9999999999"},
                 {"1e3", "1000"},
                 {"123456789012345678901234567890", nullptr},
                 {"NaN", nullptr}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        const QVariant v = SelecionarValor(QStringLiteral("select cast(:0 as numeric)"), QString::fromLatin1(c.texto));
        if (!c.esperado) {
            EXPECT_FALSE(v.isValid());
            continue;
        }
        ASSERT_EQ(v.metaType(), QMetaType::fromType<Decimal>());
        EXPECT_EQ(v.value<Decimal>(), Decimal::deTexto(QString::fromLatin1(c.esperado)));
    }
}

TEST_F(ConsultasSQLTest, ParametroComAspasEhSoUmValor)
{
    const QString malicioso = QStringLiteral("x'); drop table par; --");
    EXPECT_FALSE(ExisteRegistro(QStringLiteral("select 1 from par where pardes = :0"), malicioso));
    EXPECT_EQ(SelecionarValor(QStringLiteral("select :0::text"), malicioso).toString(), malicioso);
    EXPECT_TRUE(ExisteRegistro(QStringLiteral("select 1 from pg_tables where tablename = 'par'")));
}

// Arrays bound as one text come back from the server element by element, whatever the texts
// hold: quotes, backslashes, commas, braces, empty texts, NULL as a word, accents.
TEST_F(ConsultasSQLTest, ArraysVoltamElementoAElemento)
{
    const QStringList textos{QStringLiteral("a\"b"), QStringLiteral("c\\d"), QStringLiteral("e,f"), QStringLiteral("{g}"), QString(),
                             QStringLiteral("NULL"), QStringLiteral("ação \\\""), QStringLiteral("x'); drop table par; --")};
    const QString lidos = SelecionarValor(QStringLiteral("select string_agg(t, '|' order by n) from unnest(cast(:0 as text[])) with ordinality as u(t, n)"),
                                          ArrayTextosSQL(textos))
                              .toString();
    EXPECT_EQ(lidos, textos.join(u'|'));
    EXPECT_EQ(SelecionarValor(QStringLiteral("select cardinality(cast(:0 as text[]))"), ArrayTextosSQL({})).toInt(), 0);

    QList<int> inteiros{0, -1, 2147483647, -2147483647 - 1};
    for (int i = 0; i < 20000; ++i) inteiros << i * 7;
    EXPECT_EQ(SelecionarValor(QStringLiteral("select cast(sum(x) as text) || '/' || count(*) from unnest(cast(:0 as integer[])) x"),
                              ArrayInteirosSQL(inteiros))
                  .toString(),
              QStringLiteral("%1/%2").arg(-2 + 7LL * 19999 * 20000 / 2).arg(inteiros.size()));
}

TEST_F(ConsultasSQLTest, ConvencaoDeArgumentos)
{
    // a statement without parameters runs with the single argument ignored
    EXPECT_NO_THROW(ExecutarComando(QStringLiteral("create temp table t_a (x integer)"), QString()));
    // a list gives element i to parameter i
    EXPECT_EQ(ExecutarComando(QStringLiteral("insert into t_a values (:0), (:1)"), {1, 2}), 2);
    // a repeated name without its own element takes the first occurrence's value
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from t_a where x = :0 or x + 1 = :0"), 2)), 2);
    // missing and surplus values are errors, not silent nulls
    EXPECT_THROW(SelecionarValor(QStringLiteral("select :0, :1"), 1), ErroBanco);
    EXPECT_THROW(SelecionarValor(QStringLiteral("select :0"), QVariantList{1, 2}), ErroBanco);
    // a null argument is SQL null
    EXPECT_TRUE(ExisteRegistro(QStringLiteral("select 1 where :0::integer is null"), QVariant()));
}

TEST_F(ConsultasSQLTest, ErroDeAberturaTrazOComando)
{
    try {
        SelecionarValor(QStringLiteral("select coluna_que_nao_existe from par"));
        FAIL();
    } catch (const ErroBanco &e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Erro na abertura da tabela\r\n\r\n")));
        EXPECT_TRUE(e.mensagem().endsWith(QStringLiteral("select coluna_que_nao_existe from par")));
        EXPECT_EQ(e.sqlstate(), QStringLiteral("42703"));
    }
    // ExisteRegistro passes the server's error unchanged
    try {
        ExisteRegistro(QStringLiteral("select coluna_que_nao_existe from par"));
        FAIL();
    } catch (const ErroBanco &e) {
        EXPECT_FALSE(e.mensagem().startsWith(QStringLiteral("Erro na abertura")));
    }
}

TEST_F(ConsultasSQLTest, ConexaoPerdidaEhReconhecida)
{
    auto admin = BancoTeste::novaConexao(QStringLiteral("admin"));
    const int pid = ValorInteiro(SelecionarValor(QStringLiteral("select pg_backend_pid()")));
    TConsulta mata(QStringLiteral("select pg_terminate_backend(:0)"), admin.get());
    mata.definirParametros(pid);
    mata.abrir();
    // the next statement finds the link gone; one more reconnects on demand
    try {
        SelecionarValor(QStringLiteral("select 1"));
    } catch (const ErroConexaoPerdida &) {
    }
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select 1"))), 1);
}

// The wait cursor is the GUI thread's: a statement of a worker thread (a station on a
// connection of its own) leaves the application's cursor alone, so while it waits on the server
// the GUI thread still sees no cursor set.
TEST_F(ConsultasSQLTest, ConsultaDeOutraThreadNaoMexeNoCursorDaJanela)
{
    ASSERT_TRUE(qobject_cast<QApplication *>(QCoreApplication::instance()));
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    auto dono = BancoTeste::novaConexao(QStringLiteral("cursor_dono"));
    const auto travar = [&](const char *sql) {
        TConsulta q(QString::fromLatin1(sql), dono.get());
        q.abrir();
    };
    travar("select pg_advisory_lock(730117)");
    std::atomic<int> pid{0};
    QString erro;
    std::thread estacao([&] {
        try {
            auto conexao = BancoTeste::novaConexao(QStringLiteral("cursor_estacao"));
            TControleTransacao::DefinirDatabaseDaEstacao(conexao.get());
            pid = ValorInteiro(SelecionarValor(QStringLiteral("select pg_backend_pid()")));
            // waits here for the GUI thread's lock
            SelecionarValor(QStringLiteral("select pg_advisory_lock(730117)"));
            SelecionarValor(QStringLiteral("select pg_advisory_unlock(730117)"));
            TControleTransacao::DefinirDatabaseDaEstacao(nullptr);
        } catch (const Excecao &e) {
            TControleTransacao::DefinirDatabaseDaEstacao(nullptr);
            erro = e.mensagem();
            pid = -1;
        }
    });
    const bool esperando = BancoTeste::aguardarBloqueio(pid);
    const bool semCursor = QApplication::overrideCursor() == nullptr;
    travar("select pg_advisory_unlock(730117)");
    estacao.join();
    EXPECT_EQ(erro, QString());
    EXPECT_TRUE(esperando);
    EXPECT_TRUE(semCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // the GUI thread's own statement puts its cursor back when done
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select 'ok'"))), QStringLiteral("ok"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace

// The typed reads by column place (the row loops' fast path) give what the reads through the
// column's QVariant give, for every kind of column, null or not.
TEST_F(ConsultasSQLTest, LeiturasPorLugarIguaisAsDoValor)
{
    auto q = AbrirConsulta(QStringLiteral(
        "select * from (values"
        " ('S'::text, 7, 12.345::numeric(15,3), date '2024-03-15', timestamp '2024-03-15 10:20:30', true, 'ç'::text, '12'::text,"
        "  cast('NaN' as numeric), 2.5::float8, 9000000000::bigint, cast(1.5 as money), ''::varchar(5)),"
        " (null, null, null, null, null, null, null, null, null, null, null, null, null),"
        " ('ação', -3, -0.00005::numeric, date '1899-12-30', timestamp '2000-01-01 00:00:00', false, 'X', ' 4 ',"
        "  123456789012345678901234567890::numeric, -1.25::float8, -2::bigint, cast(-3 as money), 'N'))"
        " as t(a, b, c, d, e, f, g, h, i, j, k, l, m)"));
    const auto textoDoValor = [](const QVariant &v) {
        return v.metaType() == QMetaType::fromType<Decimal>() ? v.value<Decimal>().paraTexto() : v.toString();
    };
    const auto inteiroDoValor = [](const QVariant &v) {
        return v.metaType() == QMetaType::fromType<Decimal>() ? int(v.value<Decimal>().parteInteira()) : v.toInt();
    };
    int linhas = 0;
    for (q->primeiro(); !q->eof(); q->proximo(), ++linhas)
        for (int c = 0; c < q->quantidadeColunas(); ++c) {
            SCOPED_TRACE(QStringLiteral("linha %1, coluna %2").arg(linhas).arg(q->nomeColuna(c)).toStdString());
            const QVariant v = q->valor(c);
            EXPECT_EQ(q->texto(c), textoDoValor(v));
            EXPECT_EQ(q->texto(c).isNull(), textoDoValor(v).isNull());
            EXPECT_EQ(q->inteiro(c), inteiroDoValor(v));
            EXPECT_EQ(q->decimal(c), ValorDecimal(v));
            EXPECT_EQ(q->texto(q->nomeColuna(c)), q->texto(c));
        }
    EXPECT_EQ(linhas, 3);
    q->primeiro();
    EXPECT_EQ(q->texto(0), QStringLiteral("S"));
    EXPECT_EQ(q->texto(6), QStringLiteral("ç"));
    EXPECT_EQ(q->decimal(2), Decimal::deTexto(u"12.345"));
    EXPECT_EQ(q->data(3), QDate(2024, 3, 15));
    EXPECT_EQ(q->dataHora(4), QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)));
    q->proximo();
    EXPECT_EQ(q->data(3), DataVazia());
    EXPECT_EQ(q->dataHora(4), QDateTime(DataVazia(), QTime(0, 0)));
    EXPECT_TRUE(q->texto(0).isNull());
}

// A timestamp is read as the local wall time its text gives, whether the text came before in
// the same reading (due dates, the rows one statement wrote) or not, past the number of texts
// a reading keeps (600 distinct ones, each read again), and a timestamptz without its zone.
TEST_F(ConsultasSQLTest, DataHoraRepetidaOuNovaLidaComoSeuTexto)
{
    const QString partes = QStringLiteral(
        ", extract(year from ts)::int, extract(month from ts)::int, extract(day from ts)::int,"
        " extract(hour from ts)::int, extract(minute from ts)::int, floor(extract(milliseconds from ts))::int");
    const QString sqls[] = {
        QStringLiteral("select ts") + partes +
            QStringLiteral(" from (select case when g % 3 = 0 then timestamp '2026-03-31 00:00:00'"
                           " when g % 3 = 1 then timestamp '2024-02-29 23:59:58.5' + ((g / 3) % 600) * interval '1 hour 1.007 second'"
                           " else timestamp '2025-10-12 08:15:00.25' + (g % 7) * interval '1 day' end as ts"
                           " from generate_series(0, 3599) g) t"),
        QStringLiteral("select ts") + partes +
            QStringLiteral(" from (select timestamptz '2025-06-01 12:34:56.789-03' + (g % 5) * interval '1 month' as ts"
                           " from generate_series(0, 9) g) t"),
    };
    const int esperadas[] = {3600, 10};
    for (int k = 0; k < 2; ++k)
        for (int leitura = 0; leitura < 2; ++leitura) {
            auto q = AbrirConsulta(sqls[k]);
            int linhas = 0;
            for (q->primeiro(); !q->eof(); q->proximo(), ++linhas) {
                const int ms = q->inteiro(6);
                const QDateTime esperado(QDate(q->inteiro(1), q->inteiro(2), q->inteiro(3)),
                                         QTime(q->inteiro(4), q->inteiro(5), ms / 1000, ms % 1000));
                const QDateTime lido = q->valor(0).toDateTime();
                ASSERT_EQ(lido, esperado) << "consulta " << k << ", leitura " << leitura << ", linha " << linhas;
                ASSERT_EQ(lido.timeSpec(), Qt::LocalTime);
            }
            EXPECT_EQ(linhas, esperadas[k]);
        }
}
