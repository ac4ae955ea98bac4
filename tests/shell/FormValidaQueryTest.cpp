/*
 * Tests the SQL console window TFormValidaQuery and the function AbrirSelecaoSomenteLeitura, which
 * run a typed query without letting it change anything. The fixture prepares a small table holding
 * 1 and 2, a function that writes to it and a sequence, so that a write that got through would be
 * seen. The console runs on a connection of its own that ends with the run, while ExecutarComando,
 * SelecionarValor and Contar use the program's connection to prepare and check. Refusals arrive as
 * exceptions: Excecao carries the message to show and ErroBanco the server's SQLSTATE.
 */
#include "BaseLogin.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/ControleTransacao.h"
#include "framework/core/Excecao.h"
#include "shell/ConsultaSomenteLeitura.h"
#include "shell/FormValidaQuery.h"
#include "framework/session/RegistroWindows.h"
#include "support/BancoTeste.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <memory>

namespace {

class FormValidaQueryTest : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        // Removes the console right from every login, so a test starts without it and has to grant
        // it through concederConsole() or abrir().
        ExecutarComando(QStringLiteral("delete from priv where privmenuform = 'formvalidaquery'"));
        // The table may remain from an earlier test, so it is created only when absent, then
        // emptied and filled again: each test starts from exactly 1 and 2.
        ExecutarComando(QStringLiteral("create table if not exists zv_console_alvo (n integer)"));
        ExecutarComando(QStringLiteral("delete from zv_console_alvo"));
        ExecutarComando(QStringLiteral("insert into zv_console_alvo values (1), (2)"));
        // Gives the tests a write hidden behind a plain select, which could not be told from a
        // harmless query by its first word.
        ExecutarComando(QStringLiteral("create or replace function zv_console_grava() returns integer language sql volatile as"
                                       " 'insert into zv_console_alvo values (99) returning n'"));
        // A sequence is needed as well as a table because nextval is not undone by a rollback, so
        // an advance would outlive the transaction.
        ExecutarComando(QStringLiteral("create sequence if not exists zv_console_seq"));
        UsuarioLogado = QStringLiteral("ana");
        EmpresaAtual = 11;
    }
    void TearDown() override
    {
        // Runs after every test, before the base class cleans up, so an open transaction is
        // reported against the test that left it.
        EXPECT_FALSE(TControleTransacao::ObterDatabase()->emTransacao()) << "the console left a transaction open";
        BaseLogin::TearDown();
    }
    // The login must match the UsuarioLogado set in SetUp, otherwise the right would belong to
    // somebody else.
    static void concederConsole() { ExecutarComando(QStringLiteral("insert into priv (privusulogin, privmenuform) values ('ana', 'formvalidaquery')")); }
    static std::unique_ptr<TFormValidaQuery> abrir()
    {
        // The right has to be stored before the window is built, because the constructor throws
        // without it.
        concederConsole();
        return std::make_unique<TFormValidaQuery>();
    }
    static QString estadoAlvo()
    {
        // The values are sorted and joined, so the untouched table always reads "1,2" whatever the
        // physical row order. One stray call of zv_console_grava() would make it "1,2,99".
        return ValorTexto(SelecionarValor(QStringLiteral("select string_agg(n::text, ',' order by n) from zv_console_alvo")));
    }
    // Keeps three outcomes apart: an empty string when the query ran, "(vazia)" when it threw
    // without a message, and the message itself otherwise.
    static QString erroAoSelecionar(TFormValidaQuery &f)
    {
        try {
            f.Selecionar();
        } catch (const Excecao &e) {
            return e.mensagem().isEmpty() ? QStringLiteral("(vazia)") : e.mensagem();
        }
        return {};
    }
};

TEST_F(FormValidaQueryTest, SoAbreEExecutaQuemTemODireitoDoMenu)
{
    try {
        TFormValidaQuery f;
        FAIL() << "opened without the right";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Você não possui permissão para acessar esta rotina."));
    }
    // another login's row or another key does not count
    ExecutarComando(QStringLiteral("insert into priv (privusulogin, privmenuform) values ('bruno', 'formvalidaquery'), ('ana', 'formconf')"));
    EXPECT_THROW(TFormValidaQuery(), Excecao);

    auto f = abrir();
    f->Memo1->setPlainText(QStringLiteral("select 1 as um"));
    f->Selecionar();
    EXPECT_EQ(f->DBGrid1->model()->rowCount(), 1);

    // the right taken away while the window is open: the next run is refused and shows nothing
    ExecutarComando(QStringLiteral("delete from priv where privusulogin = 'ana' and privmenuform = 'formvalidaquery'"));
    EXPECT_EQ(erroAoSelecionar(*f), QStringLiteral("Você não possui permissão para acessar esta rotina."));
    // The earlier run left one row in the grid, so zero here proves that a refused run also clears
    // the old result.
    EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0);

    // This login has no row in priv, yet it may both open the window and run a query: it does not
    // depend on the menu right.
    UsuarioLogado = QStringLiteral("zorvane");
    TFormValidaQuery doSistema;
    doSistema.Memo1->setPlainText(QStringLiteral("select 1"));
    EXPECT_NO_THROW(doSistema.Selecionar());
}

TEST_F(FormValidaQueryTest, SelecionarMostraAsLinhasNaGradeSomenteLeitura)
{
    auto f = abrir();
    f->Memo1->setPlainText(QStringLiteral("select parcod, pardes\n  from par\n where parcod in (11, 12)\n order by parcod"));
    f->show();
    f->BtnSelecionar->click();
    // The model pointer is taken once and used again after the second run, so a run has to refill
    // this same model and not put another in its place.
    QAbstractItemModel *m = f->DBGrid1->model();
    ASSERT_EQ(m->rowCount(), 2);
    ASSERT_EQ(m->columnCount(), 2);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("pardes"));
    EXPECT_EQ(m->data(m->index(0, 1)).toString(), QStringLiteral("EMPRESA UM"));
    EXPECT_EQ(m->data(m->index(1, 0)).toString(), QStringLiteral("12"));
    // Editing is ruled out twice, by the model's flags and by the view's triggers.
    EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(f->DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);

    // the next run replaces the columns
    f->Memo1->setPlainText(QStringLiteral("select 'a' as x, 2 as y, 3 as z"));
    f->Selecionar();
    EXPECT_EQ(m->columnCount(), 3);
    EXPECT_EQ(m->rowCount(), 1);
    f->close();
}

TEST_F(FormValidaQueryTest, ComandoQueEscreveERecusadoPeloBancoENadaMuda)
{
    auto f = abrir();
    // Read before the loop and compared after it, since a rollback would not hide an advance of
    // the sequence.
    const long long seq = SelecionarValor(QStringLiteral("select last_value from zv_console_seq")).toLongLong();
    // 25006: refused by the read-only transaction; 42501: by the console login's rights;
    // 42601: several statements in one text
    const struct {
        // 25001, in the last entry, is the server's answer to a request for read-write mode that
        // comes too late in the transaction.
        const char *sql, *estado;
    } comandos[] = {
        {"insert into zv_console_alvo values (3)", "25006"},
        {"insert into zv_console_alvo values (3) returning n", "25006"},
        {"update zv_console_alvo set n = n + 10", "25006"},
        {"delete from zv_console_alvo", "25006"},
        {"with d as (delete from zv_console_alvo returning n) select * from d", "25006"},
        {"create table zv_console_nova (a integer)", "25006"},
        {"drop table zv_console_alvo", "25006"},
        {"select zv_console_grava()", "25006"},
        {"select nextval('zv_console_seq')", "42501"},
        {"select * from zv_console_alvo for update", "25006"},
        {"do $$ begin delete from zv_console_alvo; end $$", "25006"},
        {"commit; delete from zv_console_alvo", "42601"},
        {"set transaction read write", "25001"},
    };
    for (const auto &c : comandos) {
        SCOPED_TRACE(c.sql);
        f->Memo1->setPlainText(QString::fromUtf8(c.sql));
        try {
            f->Selecionar();
            // ADD_FAILURE does not leave the test, so the remaining statements are still tried
            // after one is wrongly accepted.
            ADD_FAILURE() << "the statement was accepted";
        } catch (const ErroBanco &e) {
            // The SQLSTATE is compared because the message text changes with the server's
            // language.
            EXPECT_EQ(e.sqlstate(), QString::fromLatin1(c.estado)) << e.what();
        }
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0);
        EXPECT_FALSE(f->Query1.ativo());
        // Checked after each statement and not once at the end, so a change is tied to the
        // statement that made it.
        EXPECT_EQ(estadoAlvo(), QStringLiteral("1,2"));
        EXPECT_FALSE(TControleTransacao::ObterDatabase()->emTransacao());
    }
    EXPECT_FALSE(ExisteRegistro(QStringLiteral("select 1 from pg_class where relname = 'zv_console_nova'")));
    EXPECT_EQ(SelecionarValor(QStringLiteral("select last_value from zv_console_seq")).toLongLong(), seq);
}

TEST_F(FormValidaQueryTest, AjustesDaSessaoFeitosPelaConsultaSaoDesfeitos)
{
    auto f = abrir();
    // Kept as the reference, since the search path depends on how the database is set up.
    const QString caminho = ValorTexto(SelecionarValor(QStringLiteral("select current_setting('search_path')")));
    // a time-out the console's next statements can live with: 1 ms would cancel them on a
    // loaded machine, which is the time-out's own message and not what this case is about
    f->Memo1->setPlainText(QStringLiteral("select set_config('search_path', 'pg_catalog', false) as antes,"
                                          " set_config('statement_timeout', '987654', false) as tempo"));
    // The false passed to set_config makes a setting last for the whole session and not just the
    // transaction, so ending the transaction normally would not be enough to undo it.
    f->Selecionar();
    EXPECT_EQ(f->DBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select current_setting('search_path')"))), caminho);
    // Zero is PostgreSQL's value for no time limit, so neither the query's 987654 nor a limit set
    // for the console may remain.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select current_setting('statement_timeout')"))), QStringLiteral("0"));
    EXPECT_EQ(estadoAlvo(), QStringLiteral("1,2"));
}

TEST_F(FormValidaQueryTest, ConsultaLongaEInterrompidaPeloTempoLimite)
{
    TDataSet ds;
    try {
        // Calls the function directly in order to pass a limit of 200 ms: the ten-second sleep is
        // cut early and the test stays short.
        AbrirSelecaoSomenteLeitura(ds, QStringLiteral("select pg_sleep(10)"), 200);
        FAIL() << "the time-out did not stop the statement";
    } catch (const ErroBanco &e) {
        // 57014 is the state for a cancelled query, which tells the time-out apart from any other
        // failure.
        EXPECT_EQ(e.sqlstate(), QStringLiteral("57014")) << e.what();
    }
    EXPECT_FALSE(ds.ativo());
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select current_setting('statement_timeout')"))), QStringLiteral("0"));
}

TEST_F(FormValidaQueryTest, TextoVazioOuSemRegistrosLevantaErroEGradeVazia)
{
    auto f = abrir();
    f->Memo1->setPlainText(QStringLiteral("select 1"));
    // Puts one row in the grid first, so that the zero rows checked below show that the grid was
    // cleared and not merely never filled.
    f->Selecionar();
    // Covers text with nothing to run, a command that returns no result set, a select without
    // columns, a misspelt keyword and a parameter that has no value. Each must give an error with
    // a message.
    for (const char *c : {"", "   \n  ", "-- só comentário", "set search_path to public", "select from zv_console_alvo where false",
                          "selec 1", "select :x"}) {
        SCOPED_TRACE(c);
        f->Memo1->setPlainText(QString::fromUtf8(c));
        const QString erro = erroAoSelecionar(*f);
        EXPECT_FALSE(erro.isEmpty());
        EXPECT_NE(erro, QStringLiteral("(vazia)")) << "an error without a message";
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0);
    }
}

TEST_F(FormValidaQueryTest, NaoRodaDentroDaTransacaoDeOutroDono)
{
    auto f = abrir();
    // The address of this variable identifies the owner of the transaction and its value plays no
    // part, so the same address must be passed again to confirm it.
    const int dono = 0;
    TControleTransacao::IniciarTransacao(&dono);
    ExecutarComando(QStringLiteral("insert into zv_console_alvo values (7)"));
    f->Memo1->setPlainText(QStringLiteral("select 1"));
    // The refusal must leave the open transaction as it was: the insert of 7 is still pending and
    // is confirmed afterwards by its own owner.
    EXPECT_EQ(erroAoSelecionar(*f), QStringLiteral("Há uma transação em andamento: conclua-a antes de executar a consulta."));
    TControleTransacao::ConfirmarTransacao(&dono);
    EXPECT_EQ(estadoAlvo(), QStringLiteral("1,2,7")) << "the other owner's work was kept";
}

TEST_F(FormValidaQueryTest, ExportaOResultadoComONomeSugerido)
{
    auto f = abrir();
    auto &r = RespondedorDialogos::instancia();

    // nothing run yet
    r.responder(QStringLiteral("OK"));
    f->Exportar();
    EXPECT_EQ(r.ultimoTexto().contains(QStringLiteral("Não há o que ser Exportado!")), true) << r.ultimoTexto().toStdString();

    // two suggestions within the same second of the server are the same name
    QString a, b;
    const int dono = 0;
    // Both names are asked for inside one transaction, where PostgreSQL's now() stands still, so a
    // name based on it cannot change if a second passes between the two calls.
    TControleTransacao::Executar(&dono, [&] {
        a = TFormValidaQuery::NomeExportacao();
        b = TFormValidaQuery::NomeExportacao();
    });
    EXPECT_EQ(a, b);
    EXPECT_EQ(QFileInfo(a).absolutePath(), QDir(PastaAreaTrabalho()).absolutePath());
    // The pattern is anchored at both ends, so the suggested name has no extension yet; .txt is
    // chosen later in the dialog.
    EXPECT_TRUE(QFileInfo(a).fileName().contains(QRegularExpression(QStringLiteral("^Valida Query \\d\\d-\\d\\d-\\d{4} \\d{6}$"))))
        << a.toStdString();

    f->Memo1->setPlainText(QStringLiteral("select n, n * 1.5 as metade from zv_console_alvo order by n"));
    f->Selecionar();
    QString arquivo;
    // Works the export dialog while it is open, finding the controls by their text: first the .txt
    // option, then "Ok". The reply queued after it closes the message that follows.
    r.responderCom([&](QWidget *d) {
        for (QRadioButton *op : d->findChildren<QRadioButton *>())
            if (op->text().contains(QStringLiteral(".txt"))) op->setChecked(true);
        for (QPushButton *bt : d->findChildren<QPushButton *>())
            if (bt->text() == QStringLiteral("Ok")) bt->click();
    });
    r.responder(QStringLiteral("OK"));
    f->BtnExportar->click();
    EXPECT_EQ(r.naoEsperados(), 0);
    // The time in the name is not known beforehand, so the file is found by pattern, and exactly
    // one may exist.
    const QStringList gerados = QDir(PastaAreaTrabalho()).entryList({QStringLiteral("Valida Query *.txt")});
    ASSERT_EQ(gerados.size(), 1);
    QFile arq(QDir(PastaAreaTrabalho()).filePath(gerados.at(0)));
    ASSERT_TRUE(arq.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(arq.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("n;metade;"))) << texto.toStdString();
    // The row n = 2 gives 2 * 1.5 = 3.0, written with a decimal comma and two places, while the
    // integer column stays "2". Each field ends with a semicolon, the last one included.
    EXPECT_TRUE(texto.contains(QStringLiteral("2;3,00;"))) << texto.toStdString();
}

} // namespace

namespace {

// What a console user could try against the server itself: each is refused by the console's
// login, or harmless because the console's connection ends with the run.
TEST_F(FormValidaQueryTest, NadaAlcancaOServidorNemOutrasConexoes)
{
    auto f = abrir();
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("saida.txt"));
    const QString marca = pasta.filePath(QStringLiteral("marca"));
    // Serves twice: as the target of the terminate and cancel calls, and as the value that must be
    // unchanged after every statement.
    const int pidPrograma = Contar(QStringLiteral("select pg_backend_pid()"));
    const struct {
        QString sql;
        const char *estado;   // null: accepted, and harmless
    } casos[] = {
        {QStringLiteral("copy (select 1) to program 'id > %1'").arg(marca), "42501"},
        {QStringLiteral("copy (select 1) to '%1'").arg(arquivo), "42501"},
        {QStringLiteral("copy zv_console_alvo from '/etc/hostname'"), "42501"},
        {QStringLiteral("select pg_read_file('/etc/hostname')"), "42501"},
        {QStringLiteral("select pg_ls_dir('.')"), "42501"},
        {QStringLiteral("select pg_terminate_backend(%1)").arg(pidPrograma), "42501"},
        {QStringLiteral("select pg_cancel_backend(%1)").arg(pidPrograma), "42501"},
        {QStringLiteral("set role zorvane"), "42501"},
        {QStringLiteral("select set_config('role', 'zorvane', false)"), "42501"},
        {QStringLiteral("select ususenha from usu"), "42501"},
        {QStringLiteral("select * from usu"), "42501"},
        {QStringLiteral("alter system set log_statement = 'all'"), "25001"},
        {QStringLiteral("select zv_console_grava()"), "25006"},
        {QStringLiteral("select pg_advisory_lock(746001)"), "42501"},
        {QStringLiteral("select pg_try_advisory_lock(746003, %1)").arg(TControleTransacao::ObterDatabase()->sessao()), "42501"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.sql.toStdString());
        f->Memo1->setPlainText(c.sql);
        try {
            f->Selecionar();
            EXPECT_EQ(c.estado, nullptr) << "accepted";
        } catch (const ErroBanco &e) {
            // Checked before the codes are compared, because an entry without a state is one that
            // must not throw at all.
            ASSERT_NE(c.estado, nullptr) << e.what();
            EXPECT_EQ(e.sqlstate(), QString::fromLatin1(c.estado)) << e.what();
        }
        EXPECT_EQ(estadoAlvo(), QStringLiteral("1,2"));
        // A connection that had been ended and opened again would report another pid, so equality
        // also rules out a silent reconnection.
        EXPECT_EQ(Contar(QStringLiteral("select pg_backend_pid()")), pidPrograma) << "the program's connection was not touched";
    }
    // Looks at effects and not only at codes: the first file would come from the shell command of
    // "to program", the second from the plain copy.
    EXPECT_FALSE(QFile::exists(marca));
    EXPECT_FALSE(QFile::exists(arquivo));
    // the locks taken by the console went with its connection: the upgrade at start-up and this
    // run's own session are free
    // (the server ends the console's backend just after the program closed it)
    const QString locksDaConsole = QStringLiteral("select count(*) from pg_locks where locktype = 'advisory' and pid <> pg_backend_pid()"
                                                  " and database = (select oid from pg_database where datname = current_database())");
    // Waits at most 100 times 50 ms, about five seconds, and stops as soon as no other session in
    // this database holds an advisory lock.
    for (int i = 0; i < 100 && Contar(locksDaConsole) > 0; ++i) QTest::qWait(50);
    EXPECT_EQ(Contar(locksDaConsole), 0);
    // Asks for the same lock number that the console tried to take. It is granted only if no other
    // session holds it.
    EXPECT_TRUE(SelecionarValor(QStringLiteral("select pg_try_advisory_lock(746001)")).toBool());
    // A session-level advisory lock lasts until it is released or the connection ends, so it is
    // given back here and does not follow the program's connection into later tests.
    ExecutarComando(QStringLiteral("select pg_advisory_unlock(746001)"));
    // the columns of usu other than the password stay readable
    f->Memo1->setPlainText(QStringLiteral("select usulogin from usu"));
    // The earlier "select * from usu" was refused because it takes in ususenha; naming a single
    // permitted column must work.
    EXPECT_NO_THROW(f->Selecionar());
}

TEST_F(FormValidaQueryTest, ResultadoLimitadoAvisaQueFoiCortado)
{
    TDataSet ds;
    // The return value tells whether rows were cut: 50 rows against a limit of 20 gives true and
    // keeps 20.
    EXPECT_TRUE(AbrirSelecaoSomenteLeitura(ds, QStringLiteral("select g from generate_series(1, 50) g"), TempoLimiteConsultaMs, 20));
    EXPECT_EQ(ds.quantidadeRegistros(), 20);
    // The boundary case: exactly 20 rows fill the limit but nothing is lost, so a full result must
    // not be reported as cut.
    EXPECT_FALSE(AbrirSelecaoSomenteLeitura(ds, QStringLiteral("select g from generate_series(1, 20) g"), TempoLimiteConsultaMs, 20));
    EXPECT_EQ(ds.quantidadeRegistros(), 20);
    EXPECT_EQ(MensagemResultadoLimitado(10000), QStringLiteral("O resultado foi limitado às primeiras 10.000 linhas."));

    // through the window, with the per-user setting
    GravarRegistroUsuario(ChaveLimiteLinhasConsulta, QStringLiteral("3"));
    auto f = abrir();
    // The table's two rows taken twice make four, one more than the limit of 3, so the last is
    // dropped and the notice appears.
    f->Memo1->setPlainText(QStringLiteral("select n from zv_console_alvo union all select n from zv_console_alvo order by 1"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    f->Selecionar();
    EXPECT_EQ(f->DBGrid1->model()->rowCount(), 3);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("O resultado foi limitado às primeiras 3 linhas.")))
        << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    // Takes the limit of 3 out of the user's settings so that it does not carry over to later
    // tests.
    GravarRegistroUsuario(ChaveLimiteLinhasConsulta, QString());
}

} // namespace
