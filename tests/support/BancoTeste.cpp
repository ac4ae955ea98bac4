/*
 * Creates the program's database on the first call to principal and keeps its connection and name
 * in two globals that the other functions share. Functions that need the clone call principal
 * first, so they work in any order. Creating and dropping it go through a short-lived connection
 * to the postgres database, since a database cannot be dropped from a connection to itself.
 */
#include "support/BancoTeste.h"

#include "framework/db/Consulta.h"
#include "framework/db/ControleTransacao.h"
#include "framework/core/Excecao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

std::unique_ptr<TBancoDados> g_principal;
// Outlives g_principal: apagar still needs the name after the connection is gone.
QString g_nome;

// A variable set to an empty value counts as unset and gives the default.
QString env(const char *n, const char *padrao)
{
    QByteArray v = qgetenv(n);
    return v.isEmpty() ? QString::fromLatin1(padrao) : QString::fromLocal8Bit(v);
}

QString modelo() { return env("ZV_TEST_TEMPLATE", "zorvane_modelo"); }

} // namespace

// Settings left empty are omitted, so libpq applies its own defaults. Values go in unquoted and
// criarArquivoServico splits the result at spaces, so none of them may contain a space.
QString BancoTeste::parametrosConexao(const QString &banco)
{
    QString p = QStringLiteral("dbname=") + banco;
    QString host = env("ZV_TEST_PGHOST", "");
    if (!host.isEmpty()) p += QStringLiteral(" host=") + host;
    QString porta = env("ZV_TEST_PGPORT", "");
    if (!porta.isEmpty()) p += QStringLiteral(" port=") + porta;
    QString usuario = env("ZV_TEST_PGUSER", "");
    if (!usuario.isEmpty()) p += QStringLiteral(" user=") + usuario;
    return p;
}

TBancoDados *BancoTeste::principal()
{
    if (g_principal) return g_principal.get();
    // Checked before connecting: without a host, libpq would pick its default server and the clone
    // would be created there.
    if (qEnvironmentVariableIsEmpty("ZV_TEST_PGHOST"))
        throw Excecao(QStringLiteral("ZV_TEST_PGHOST não definido: rode os testes por scripts/test.sh"));
    // Process 4321 with random part 77 gives zvt_4321_77; the random part makes a clash with a
    // clone left by an earlier process of the same pid unlikely.
    g_nome = QStringLiteral("zvt_%1_%2").arg(QCoreApplication::applicationPid()).arg(QRandomGenerator::global()->generate() % 100000);
    {
        TBancoDados admin(QStringLiteral("zv_teste_admin"));
        admin.definirParametrosConexao(parametrosConexao(QStringLiteral("postgres")));
        admin.conectar();
        // identifiers cannot be parameters: the name is built here from digits only. The
        // template is small (about 18 MB), so copying its files costs less than writing it
        // through the WAL (the default strategy): see docs/compilacao.md
        TConsulta q(QStringLiteral("create database %1 template %2 strategy file_copy").arg(g_nome, modelo()), &admin);
        q.executar();
    }
    g_principal = std::make_unique<TBancoDados>(QStringLiteral("dbqim"));
    g_principal->definirParametrosConexao(parametrosConexao(g_nome));
    g_principal->conectar();
    // Hands over a plain pointer while g_principal keeps ownership, which is why apagar clears it
    // before the reset.
    TControleTransacao::DefinirDatabase(g_principal.get());
    return g_principal.get();
}

std::unique_ptr<TBancoDados> BancoTeste::novaConexao(const QString &nome)
{
    principal();
    auto b = std::make_unique<TBancoDados>(nome);
    b->definirParametrosConexao(parametrosConexao(g_nome));
    b->conectar();
    return b;
}

QString BancoTeste::nomeBanco()
{
    principal();
    return g_nome;
}

QString BancoTeste::criarArquivoServico()
{
    principal();
    // Static, so the folder lasts until the program ends: libpq reads the service file again at
    // each connection made through a service.
    static QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("pg_service.conf"));
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw Excecao(QStringLiteral("sem arquivo de serviço"));
    QString linhas;
    for (const char *servico : {"zorvane", "zorvane_ext"}) {
        linhas += QStringLiteral("[%1]\n").arg(QString::fromLatin1(servico));
        // Turns "dbname=x host=y" into one keyword=value line each, the form a service file
        // section takes.
        for (const QString &par : parametrosConexao(g_nome).split(u' ')) linhas += par + u'\n';
    }
    f.write(linhas.toUtf8());
    f.close();
    qputenv("PGSERVICEFILE", caminho.toLocal8Bit());
    return caminho;
}

void BancoTeste::apagar()
{
    if (!g_principal) return;
    TControleTransacao::DefinirDatabase(nullptr);
    g_principal.reset();
    try {
        TBancoDados admin(QStringLiteral("zv_teste_admin"));
        admin.definirParametrosConexao(parametrosConexao(QStringLiteral("postgres")));
        admin.conectar();
        // Force ends sessions still open on the clone, such as those from novaConexao, which would
        // otherwise make the drop fail.
        TConsulta q(QStringLiteral("drop database if exists %1 with (force)").arg(g_nome), &admin);
        q.executar();
    } catch (...) {
        // the throwaway cluster goes away with the run anyway
    }
}

bool BancoTeste::aguardarBloqueio(const std::atomic<int> &pid, int limiteMs)
{
    // A connection of its own, because the sessions under test are busy holding or awaiting the
    // lock. It opens before the clock starts, so connecting does not use up the limit.
    auto observador = novaConexao(QStringLiteral("observador_bloqueio"));
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < limiteMs) {
        // While the pid is still 0 there is no backend to look for, so the loop just sleeps and
        // tries again.
        if (pid != 0) {
            TConsulta q(QStringLiteral("select count(*) from pg_stat_activity where pid = :0 and wait_event_type = 'Lock'"), observador.get());
            q.definirParametros(pid.load());
            q.abrir();
            if (q.valor(0).toLongLong() > 0) return true;
        }
        QThread::msleep(5);
    }
    return false;
}
