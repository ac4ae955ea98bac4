// A cursor read by a worker on a connection of its own, in the snapshot of the caller's
// transaction: every row in order across its batches, as the server's text; the rows another
// connection committed after the caller's snapshot stay unseen; a statement that fails raises
// in the reader; a reader may stop early. The same reads on the
// caller's own connection (TCursorServidor), also asking for each next batch ahead: another
// statement on the connection meanwhile, an error in a later batch, a close with a batch on its
// way. Whether the next read would wait, for both.
#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/CursorParalelo.h"
#include "framework/db/CursorServidor.h"
#include "support/BancoTeste.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

class CursorParaleloTest : public TesteComBanco {
protected:
    // the caller's read: REPEATABLE READ, its snapshot taken
    std::unique_ptr<TBancoDados> leitura()
    {
        auto b = BancoTeste::novaConexao(QStringLiteral("leitura_paralela"));
        b->iniciarTransacao();
        TConsulta(QStringLiteral("set transaction isolation level repeatable read, read only"), b.get()).executar();
        TConsulta(QStringLiteral("select 1"), b.get()).executar();
        return b;
    }
};

// Reads up to the server's error, which must be of that state; answers the rows before it.
template <class Cursor>
int LinhasAteErro(Cursor &c, const QString &estado)
{
    int lidas = 0;
    try {
        while (c.proximo()) ++lidas;
        ADD_FAILURE() << "no error";
    } catch (const ErroBanco &e) {
        EXPECT_EQ(e.sqlstate(), estado);
    }
    return lidas;
}

const QString kSerie = QStringLiteral("select n, case when n % 3 = 0 then null else 'linha ' || n end from generate_series(1, cast(:0 as integer)) as g(n)"
                                      " order by n");

TEST_F(CursorParaleloTest, LinhasEmOrdemPorLotes)
{
    auto b = leitura();
    for (const int linhas : {0, 1, 3, 10}) {
        SCOPED_TRACE(linhas);
        TCursorParalelo c(kSerie, QVariant(QVariantList{linhas}), 3, b.get());
        TCursorServidor s(kSerie, QVariant(QVariantList{linhas}), 3, b.get());
        TCursorServidor a(kSerie, QVariant(QVariantList{linhas}), 3, b.get());
        a.adiantarLotes();
        c.abrir();
        s.abrir();
        a.abrir();
        int lidas = 0;
        while (c.proximo()) {
            // the fetches of s come between a's batch asked for ahead and its arrival
            ASSERT_TRUE(s.proximo());
            ASSERT_TRUE(a.proximo());
            EXPECT_EQ(a.texto(1).toByteArray(), c.texto(1).toByteArray());
            EXPECT_EQ(a.nulo(1), c.nulo(1));
            ++lidas;
            EXPECT_EQ(c.inteiro(0), lidas);
            EXPECT_EQ(c.texto(0).toByteArray(), QByteArray::number(lidas));
            EXPECT_EQ(c.nulo(1), lidas % 3 == 0);
            EXPECT_EQ(c.texto(1).toByteArray(), lidas % 3 == 0 ? QByteArray() : "linha " + QByteArray::number(lidas));
            EXPECT_EQ(s.texto(1).toByteArray(), c.texto(1).toByteArray());
            EXPECT_EQ(s.nulo(1), c.nulo(1));
        }
        EXPECT_FALSE(s.proximo());
        EXPECT_FALSE(a.proximo());
        a.fechar();
        EXPECT_EQ(lidas, linhas);
        EXPECT_FALSE(c.proximo());
        s.fechar();
    }
    b->cancelarTransacao();
}

TEST_F(CursorParaleloTest, LeNoSnapshotDoChamador)
{
    ExecutarComando(QStringLiteral("create table cursor_paralelo_teste (n integer)"));
    ExecutarComando(QStringLiteral("insert into cursor_paralelo_teste select generate_series(1, 5)"));
    auto b = leitura();
    // committed by another connection after the caller's snapshot
    ExecutarComando(QStringLiteral("insert into cursor_paralelo_teste select generate_series(6, 9)"));
    TCursorParalelo c(QStringLiteral("select n from cursor_paralelo_teste order by n"), QVariant(), 2, b.get());
    c.abrir();
    QList<int> vistos;
    while (c.proximo()) vistos << c.inteiro(0);
    EXPECT_EQ(vistos, (QList<int>{1, 2, 3, 4, 5}));
    b->cancelarTransacao();
}

TEST_F(CursorParaleloTest, ErroChegaAoLeitorEFimAntecipado)
{
    auto b = leitura();
    {
        // the third row divides by zero: the rows before it, then the server's error
        TCursorParalelo c(QStringLiteral("select 10 / (3 - n) from generate_series(1, 5) as g(n)"), QVariant(), 1, b.get());
        c.abrir();
        EXPECT_EQ(LinhasAteErro(c, QStringLiteral("22012")), 2);
    }
    {
        // a reader that stops after one row of many
        TCursorParalelo c(kSerie, QVariant(QVariantList{100000}), 100, b.get());
        c.abrir();
        ASSERT_TRUE(c.proximo());
        c.fechar();
        EXPECT_FALSE(c.proximo());
    }
    // the caller's transaction goes on
    TConsulta depois(QStringLiteral("select 1"), b.get());
    EXPECT_NO_THROW(depois.abrir());
    b->cancelarTransacao();
}

// A batch asked for ahead is on its way while the reader writes the rows before it: a statement
// of someone else on the connection (a timer of the main window) first takes it for the cursor.
TEST_F(CursorParaleloTest, LoteAdiantadoEOutroComandoNaConexao)
{
    auto b = leitura();
    TCursorServidor a(kSerie, QVariant(QVariantList{10}), 4, b.get());
    a.adiantarLotes();
    a.abrir();
    // the first batch was asked for as the cursor opened: it arrives without a read
    QElapsedTimer espera;
    espera.start();
    while (!a.loteChegou() && espera.elapsed() < 10000) QThread::msleep(1);
    EXPECT_TRUE(a.loteChegou());
    QList<int> vistos;
    for (int i = 0; i < 2 && a.proximo(); ++i) vistos << a.inteiro(0);
    TConsulta outra(QStringLiteral("select 42"), b.get());
    outra.abrir();
    EXPECT_EQ(outra.valor(0).toInt(), 42);
    while (a.proximo()) {
        vistos << a.inteiro(0);
        // once more in the middle of the next batch
        if (vistos.size() == 6) { EXPECT_NO_THROW(TConsulta(QStringLiteral("select 1"), b.get()).executar()); }
    }
    EXPECT_EQ(vistos, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    a.fechar();
    b->cancelarTransacao();
}

TEST_F(CursorParaleloTest, LoteAdiantadoComErroEFechadoNoCaminho)
{
    {
        // the third row divides by zero: its batch was asked for while the second was read
        auto b = leitura();
        TCursorServidor a(QStringLiteral("select 10 / (3 - n) from generate_series(1, 5) as g(n)"), QVariant(), 1, b.get());
        a.adiantarLotes();
        a.abrir();
        EXPECT_EQ(LinhasAteErro(a, QStringLiteral("22012")), 2);
        b->cancelarTransacao();
    }
    {
        // closed after one row, the next batch on its way: the transaction goes on
        auto b = leitura();
        TCursorServidor a(kSerie, QVariant(QVariantList{100000}), 100, b.get());
        a.adiantarLotes();
        a.abrir();
        ASSERT_TRUE(a.proximo());
        a.fechar();
        EXPECT_FALSE(a.proximo());
        TConsulta depois(QStringLiteral("select 1"), b.get());
        EXPECT_NO_THROW(depois.abrir());
        b->cancelarTransacao();
    }
}

// The next read answers without waiting when its row is in the batch at hand, when the batch
// asked for ahead (or handed over by the worker) is here, or at the end; a cursor that does not
// ask ahead waits at the end of each full batch.
TEST_F(CursorParaleloTest, ProximoSemEspera)
{
    auto b = leitura();
    const auto esperar = [](auto &c) {
        QElapsedTimer espera;
        espera.start();
        while (!c.proximoSemEspera() && espera.elapsed() < 10000) QThread::msleep(1);
        return c.proximoSemEspera();
    };
    {
        TCursorServidor a(kSerie, QVariant(QVariantList{10}), 4, b.get());
        a.adiantarLotes();
        a.abrir();
        QList<int> vistos;
        for (;;) {
            // inside a batch, and after the last row of the short last one
            if (!vistos.isEmpty() && vistos.size() % 4 != 0) {
                EXPECT_TRUE(a.proximoSemEspera()) << vistos.size();
            }
            ASSERT_TRUE(esperar(a)) << vistos.size();
            if (!a.proximo()) break;
            vistos << a.inteiro(0);
        }
        EXPECT_EQ(vistos, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_TRUE(a.proximoSemEspera());
        a.fechar();
    }
    {
        TCursorServidor s(kSerie, QVariant(QVariantList{5}), 4, b.get());
        s.abrir();
        EXPECT_FALSE(s.proximoSemEspera());
        ASSERT_TRUE(s.proximo());
        EXPECT_TRUE(s.proximoSemEspera());
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(s.proximo());
        EXPECT_FALSE(s.proximoSemEspera());
        ASSERT_TRUE(s.proximo());
        EXPECT_TRUE(s.proximoSemEspera());
        EXPECT_FALSE(s.proximo());
        EXPECT_TRUE(s.proximoSemEspera());
        s.fechar();
    }
    {
        TCursorParalelo c(kSerie, QVariant(QVariantList{10}), 4, b.get());
        c.abrir();
        int lidas = 0;
        while (esperar(c) && c.proximo()) EXPECT_EQ(c.inteiro(0), ++lidas);
        EXPECT_EQ(lidas, 10);
        EXPECT_TRUE(c.proximoSemEspera());
    }
    b->cancelarTransacao();
}

} // namespace
