/*
 * Exercises the news feature from JSON text to displayed list: parsing, download with a fallback
 * server, storage in the news table, the list per user and the formatting of text, colours and
 * dates. The download tests run against two local HTTP stubs whose addresses SetUp writes to the
 * user registry settings, from which BaixarNovidades() takes its servers. Each test defines the
 * stub replies first, calls the download and then reads the table and the recorded requests. The
 * parser and formatting tests need neither database nor server.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/session/RegistroWindows.h"
#include "shell/ListaNovidades.h"
#include "shell/Novidades.h"
#include "support/BancoTeste.h"
#include "support/ServidorHttpStub.h"

#include <QElapsedTimer>

namespace {


TEST(LerNovidades, ValoresDoJSON)
{
    // Of the 14 entries, the first eight are accepted and the last six dropped: a non-numeric id,
    // a fractional id, no id, an unreadable date, an unreadable priority and an entry that is no
    // object. One bad entry does not reject the whole array.
    const QByteArray json = R"([
        {"id_news": 1, "titulo": "Diga \"olá\", mundo", "mensagem": "<b>Nova</b> tela", "data_publicacao": "2025-03-10 14:30:00", "prioridade": 2, "ativo": true},
        {"id_news": "2", "titulo": "t2", "mensagem": "", "data_publicacao": "2025-03-11T08:00:00", "prioridade": "1", "ativo": 1},
        {"id_news": 3, "titulo": "t3", "data_publicacao": "2025-03-12", "ativo": "1"},
        {"id_news": 4, "titulo": "t4", "data_publicacao": "2025-03-12", "ativo": "TRUE"},
        {"id_news": 5, "titulo": "t5", "data_publicacao": "2025-03-12", "ativo": false},
        {"id_news": 6, "titulo": "t6", "data_publicacao": "2025-03-12", "ativo": 0},
        {"id_news": 7, "titulo": "t7", "data_publicacao": "2025-03-12", "ativo": "no"},
        {"id_news": 8, "titulo": "t8", "data_publicacao": "2025-03-12"},
        {"id_news": "x", "titulo": "sem número", "data_publicacao": "2025-03-12"},
        {"id_news": 9.5, "titulo": "fração", "data_publicacao": "2025-03-12"},
        {"titulo": "sem chave", "data_publicacao": "2025-03-12"},
        {"id_news": 10, "titulo": "data ruim", "data_publicacao": "ontem"},
        {"id_news": 11, "titulo": "prioridade ruim", "data_publicacao": "2025-03-12", "prioridade": "alta"},
        "não é objeto"
    ])";
    TNewsItemArray itens;
    ASSERT_TRUE(LerNovidades(json, itens));
    // Must be an ASSERT, as the indexing below would run past the end of a shorter list.
    ASSERT_EQ(itens.size(), 8);
    EXPECT_EQ(itens[0].titulo, QStringLiteral("Diga \"olá\", mundo")) << "an escaped quote is kept";
    EXPECT_EQ(itens[0].mensagem, QStringLiteral("<b>Nova</b> tela"));
    EXPECT_EQ(itens[0].dataPublicacao, QDateTime(QDate(2025, 3, 10), QTime(14, 30)));
    EXPECT_EQ(itens[0].prioridade, 2);
    EXPECT_EQ(itens[1].id, 2);
    EXPECT_EQ(itens[1].prioridade, 1);
    EXPECT_EQ(itens[1].dataPublicacao, QDateTime(QDate(2025, 3, 11), QTime(8, 0)));
    // By position: true, 1, "1" and "TRUE" count as active; false, 0, "no" and a missing field
    // count as inactive.
    const bool ativos[] = {true, true, true, true, false, false, false, false};
    for (int i = 0; i < 8; ++i) {
        // The accepted entries have ids 1 to 8 in source order, so this also proves that the order
        // is kept.
        EXPECT_EQ(itens[i].id, i + 1);
        EXPECT_EQ(itens[i].ativo, ativos[i]) << "item " << i + 1;
    }
}

TEST(LerNovidades, TextoMalFormadoOuVazio)
{
    TNewsItemArray itens;
    // Cut-off text, a lone object, HTML and a JSON null all return false, since only an array is a
    // valid reply.
    for (const char *ruim : {"[{\"id_news\": 1,", "{\"id_news\": 1}", "<html>erro</html>", "null"}) {
        EXPECT_FALSE(LerNovidades(QByteArray(ruim), itens)) << ruim;
        EXPECT_TRUE(itens.isEmpty());
    }
    // Blank text and an empty array are valid replies with no news, so they return true; callers
    // can tell "nothing new" from "unusable".
    for (const char *vazio : {"", "  \r\n", "[]", " [ ] "}) {
        EXPECT_TRUE(LerNovidades(QByteArray(vazio), itens)) << vazio;
        EXPECT_TRUE(itens.isEmpty());
    }
}

// Gives each test its own pair of servers, the main one and the fallback, each with its own
// replies and request log.
class NovidadesTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        GravarRegistroUsuario(ChaveServidorNovidades, stub.base());
        // The main address is a bare base, to which the download adds CaminhoNovidades; this one
        // already has a path, and the fallback test shows it is requested under that path.
        GravarRegistroUsuario(ChaveServidorAlternativoNovidades, alternativo.base() + QStringLiteral("/outra/rota"));
        GravarRegistroUsuario(ChaveTempoLimiteNovidades, QStringLiteral("5000"));
    }
    void TearDown() override
    {
        // The settings are stored outside the fixture, while the stubs end with it, so their
        // addresses must not remain.
        GravarRegistroUsuario(ChaveServidorNovidades, QString());
        GravarRegistroUsuario(ChaveServidorAlternativoNovidades, QString());
    }
    ServidorHttpStub stub;
    ServidorHttpStub alternativo;
};

TEST_F(NovidadesTest, BaixaEGravaInsereEAtualiza)
{
    // Row 1 is also in the reply and must be updated; row 50 is not and must survive.
    ExecutarComando(QStringLiteral("insert into news (id_news, titulo, data_publicacao) values (1, 'antigo', localtimestamp), (50, 'apagado pelo fabricante', localtimestamp)"));
    // The two raw literals join into one array; the comma ending the first separates the items.
    stub.definir(CaminhoNovidades, RespostaStub::json(R"([{"id_news":1,"titulo":"novo","mensagem":"m1","data_publicacao":"2025-01-02 03:04:05","prioridade":1,"ativo":1},)"
                                                      R"({"id_news":2,"titulo":"dois","mensagem":"m2","data_publicacao":"2025-01-03 00:00:00","prioridade":0,"ativo":"false"}])"));
    BaixarNovidades();
    // Compares the whole list, so a second request to the main server would fail too.
    EXPECT_EQ(stub.pedidos(), QStringList{CaminhoNovidades});
    EXPECT_EQ(stub.cabecalho(0, "Accept"), QByteArray("application/json"));
    EXPECT_TRUE(alternativo.pedidos().isEmpty());
    // Joins the columns into one string for a single comparison. In SQL a null in any of them
    // would make the whole result null, so this also shows that none is.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select titulo || '|' || mensagem || '|' || prioridade || '|' || ativo || '|' || data_publicacao from news where id_news = 1"))),
              QStringLiteral("novo|m1|1|true|2025-01-02 03:04:05"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from news where id_news = 2 and not ativo")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from news where id_news = 50")), 1) << "items the maker deleted stay";
}

TEST_F(NovidadesTest, FalhaDoPrincipalUsaAlternativo)
{
    // The silent reply below is waited out in full, so a shorter limit keeps the test quick.
    GravarRegistroUsuario(ChaveTempoLimiteNovidades, QStringLiteral("500"));
    const QByteArray um = R"([{"id_news":7,"titulo":"t","mensagem":"","data_publicacao":"2025-01-02 03:04:05","prioridade":0,"ativo":true}])";
    alternativo.definir(QStringLiteral("/outra/rota"), RespostaStub::json(um));
    // Four kinds of failure: an HTTP 500, no answer, a dropped connection and a body cut off in
    // mid JSON. Each must lead to the fallback.
    for (const RespostaStub &principal : {RespostaStub::json("{}", 500), RespostaStub::silencio(), RespostaStub::queda(), RespostaStub::json("[{\"id_news\":")}) {
        // Emptied in each round, so that item 7 can only come from the download just made.
        ExecutarComando(QStringLiteral("delete from news"));
        stub.definir(CaminhoNovidades, principal);
        BaixarNovidades();
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from news where id_news = 7")), 1);
    }
    // The request log runs on across the rounds: one fallback request for each of the four
    // failures.
    EXPECT_EQ(alternativo.pedidos().size(), 4);
}

TEST_F(NovidadesTest, FonteRuimNaoGravaNadaNemPara)
{
    ExecutarComando(QStringLiteral("insert into news (id_news, titulo, data_publicacao) values (1, 'antes', localtimestamp)"));
    GravarRegistroUsuario(ChaveTempoLimiteNovidades, QStringLiteral("300"));
    stub.definir(CaminhoNovidades, RespostaStub::silencio());
    // The fallback does answer, but with text that is not JSON, so neither source yields a list.
    alternativo.definir(QStringLiteral("/outra/rota"), RespostaStub::json("não é json"));
    QElapsedTimer relogio;
    relogio.start();
    BaixarNovidades();
    // The limit of 300 is in milliseconds; the bound leaves ample room for a slow machine.
    EXPECT_LT(relogio.elapsed(), 3000) << "each server waits at most its time limit";
    // Joins all titles, so one comparison proves that the old row is unchanged and that no row was
    // added.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(titulo, ',') from news"))), QStringLiteral("antes"));

    // a database failure on the second item leaves none of them
    ExecutarComando(QStringLiteral("alter table news add constraint news_teste check (titulo <> 'recusado')"));
    // Item 1 alone would succeed and rename the row to "mudou"; item 2 breaks the constraint. The
    // title must still be "antes", so the items are stored all together or not at all.
    stub.definir(CaminhoNovidades, RespostaStub::json(R"([{"id_news":1,"titulo":"mudou","data_publicacao":"2025-01-01 00:00:00"},)"
                                                      R"({"id_news":2,"titulo":"recusado","data_publicacao":"2025-01-01 00:00:00"}])"));
    BaixarNovidades();
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(titulo, ',') from news"))), QStringLiteral("antes"));
}

TEST_F(NovidadesTest, SemServidorConfiguradoNaoPede)
{
    GravarRegistroUsuario(ChaveServidorNovidades, QString());
    GravarRegistroUsuario(ChaveServidorAlternativoNovidades, QString());
    // Cleared settings yield no address at all, rather than a default one.
    EXPECT_TRUE(EnderecosNovidades().isEmpty());
    BaixarNovidades();
    EXPECT_TRUE(stub.pedidos().isEmpty());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from news")), 0);
}

TEST_F(NovidadesTest, ListaDoUsuario)
{
    // eleven unseen active items: priorities 0..2, dates spread over the last days
    for (int i = 1; i <= 11; ++i)
        ExecutarComando(QStringLiteral("insert into news (id_news, titulo, mensagem, data_publicacao, prioridade, ativo) "
                                       "values (:0, :1, '', localtimestamp - make_interval(days => :2), :3, true)"),
                        {i, QStringLiteral("n%1").arg(i), i, i % 3});
    // Both rows have priority 9 and would head the list if they were not filtered out: the first
    // for its age of 61 days, the second for being inactive.
    ExecutarComando(QStringLiteral("insert into news (id_news, titulo, data_publicacao, prioridade, ativo) values "
                                   "(20, 'velha', localtimestamp - interval '61 days', 9, true), "
                                   "(21, 'inativa', localtimestamp, 9, false)"));
    // Collects the ids in list order, since the order itself is under test.
    QList<int> ids;
    for (const TNewsItem &n : ListarNovidades(3)) ids << n.id;
    // priority 2: 2, 5, 8, 11; priority 1: 1, 4, 7, 10; priority 0: 3, 6, 9 (newest first)
    EXPECT_EQ(ids, (QList<int>{2, 5, 8, 11, 1, 4, 7, 10, 3, 6}));

    // The item comes first and the user second: user 3 dismisses item 2.
    EXPECT_TRUE(DispensarNovidade(2, 3));
    EXPECT_TRUE(DispensarNovidade(2, 3)) << "dismissing twice is harmless";
    ids.clear();
    for (const TNewsItem &n : ListarNovidades(3)) ids << n.id;
    // Item 2 is gone and item 9 moves into the free tenth place, so dismissed items are removed
    // before the list is cut.
    EXPECT_EQ(ids, (QList<int>{5, 8, 11, 1, 4, 7, 10, 3, 6, 9}));
    // value(0) gives a default item on an empty list, so a failure shows as a wrong id instead of
    // a crash.
    EXPECT_EQ(ListarNovidades(4).value(0).id, 2) << "another user still sees it";
    const TNewsItem primeiro = ListarNovidades(4).value(0);
    EXPECT_EQ(primeiro.titulo, QStringLiteral("n2"));
    EXPECT_EQ(primeiro.prioridade, 2);
}

TEST(ApresentacaoNovidades, TextosECores)
{
    // Tags are removed but their text stays, the outer blanks go, and the empty line between the
    // two text lines collapses into a single line break.
    EXPECT_EQ(TextoNovidade(QStringLiteral("  Veja a <b>nova</b> <a href=\"x\">tela</a>\r\n\r\nde pedidos  ")),
              QStringLiteral("Veja a nova tela\r\nde pedidos"));
    EXPECT_EQ(TextoNovidade(QStringLiteral("sem marcação")), QStringLiteral("sem marcação"));
    EXPECT_EQ(CorPrioridadeNovidade(0), QColor(0, 64, 128));
    EXPECT_EQ(CorPrioridadeNovidade(1), QColor(255, 165, 0));
    EXPECT_EQ(CorPrioridadeNovidade(2), QColor(255, 69, 69));
    // Priorities outside 0 to 2, above or below, share one grey.
    EXPECT_EQ(CorPrioridadeNovidade(3), QColor(160, 160, 160));
    EXPECT_EQ(CorPrioridadeNovidade(-1), QColor(160, 160, 160));
    // The day is padded to two digits and the month shortened to three letters, in Portuguese.
    EXPECT_EQ(DataNovidade(QDate(2025, 1, 5)), QStringLiteral("05 de jan"));
    EXPECT_EQ(DataNovidade(QDate(2025, 12, 31)), QStringLiteral("31 de dez"));
}

} // namespace
