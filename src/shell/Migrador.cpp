#include "shell/Migrador.h"

#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/core/Excecao.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <libpq-fe.h>

namespace {

// Serialises upgrades of one database between workstations starting at once.
constexpr const char *kTrava = "select pg_advisory_lock(746001)";
constexpr const char *kDestrava = "select pg_advisory_unlock(746001)";

QStringList arquivos(const QString &pasta)
{
    QDir d(pasta);
    QStringList l = d.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    return l;
}

QByteArray lerRecurso(const QString &caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) throw Excecao(QStringLiteral("Arquivo de atualização não encontrado: ") + caminho);
    return f.readAll();
}

// Runs a whole script (several statements) in one call.
void executarScript(TBancoDados *banco, const QByteArray &sql, const QString &nome)
{
    PGconn *c = banco->pg();
    PGresult *r = PQexec(c, sql.constData());
    ExecStatusType st = PQresultStatus(r);
    QString erro = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    PQclear(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY)
        throw ErroBanco(QStringLiteral("Problema na atualização do banco de dados (%1)! %2").arg(nome, erro));
}

} // namespace

TMigrador::TMigrador(TBancoDados *banco) : m_banco(banco) {}

QStringList TMigrador::migracoesConhecidas() const { return arquivos(QStringLiteral(":/db/migrations")); }

void TMigrador::garantirTabelaVersao()
{
    TConsulta q(QStringLiteral("create table if not exists zv_migracao ("
                               " migracao text primary key,"
                               " aplicada_em timestamp not null default now())"),
                m_banco);
    q.executar();
    TConsulta f(QStringLiteral("create table if not exists zv_funcoes (hash text not null)"), m_banco);
    f.executar();
}

QStringList TMigrador::migracoesAplicadas()
{
    TConsulta existe(QStringLiteral("select to_regclass('zv_migracao') is not null"), m_banco);
    existe.abrir();
    if (!existe.valor(0).toBool()) return {};
    TConsulta q(QStringLiteral("select migracao from zv_migracao order by migracao"), m_banco);
    q.abrir();
    QStringList r;
    for (q.primeiro(); !q.eof(); q.proximo()) r << q.valor(0).toString();
    return r;
}

QStringList TMigrador::migracoesPendentes()
{
    QStringList aplicadas = migracoesAplicadas();
    QStringList r;
    for (const QString &m : migracoesConhecidas())
        if (!aplicadas.contains(m)) r << m;
    return r;
}

void TMigrador::atualizar()
{
    TConsulta trava(QString::fromLatin1(kTrava), m_banco);
    trava.abrir();
    try {
        garantirTabelaVersao();
        const QStringList conhecidas = migracoesConhecidas();
        const QStringList aplicadas = migracoesAplicadas();
        for (const QString &a : aplicadas)
            if (!conhecidas.contains(a))
                throw Excecao(QStringLiteral("O banco de dados foi atualizado por uma versão mais nova do Zorvane (%1). "
                                             "Atualize o Zorvane para continuar.").arg(a));
        for (const QString &m : conhecidas) {
            if (aplicadas.contains(m)) continue;
            m_banco->iniciarTransacao();
            try {
                executarScript(m_banco, lerRecurso(QStringLiteral(":/db/migrations/") + m), m);
                TConsulta reg(QStringLiteral("insert into zv_migracao (migracao) values (:0)"), m_banco);
                reg.definirParametros(m);
                reg.executar();
                m_banco->confirmarTransacao();
            } catch (...) {
                if (m_banco->emTransacao()) m_banco->cancelarTransacao();
                throw;
            }
        }
        aplicarFuncoes();
    } catch (...) {
        TConsulta(QString::fromLatin1(kDestrava), m_banco).abrir();
        throw;
    }
    TConsulta destrava(QString::fromLatin1(kDestrava), m_banco);
    destrava.abrir();
}

void TMigrador::aplicarFuncoes()
{
    const QStringList nomes = arquivos(QStringLiteral(":/db/functions"));
    QCryptographicHash h(QCryptographicHash::Sha256);
    QList<QByteArray> textos;
    for (const QString &n : nomes) {
        textos << lerRecurso(QStringLiteral(":/db/functions/") + n);
        h.addData(n.toUtf8());
        h.addData(textos.back());
    }
    const QString hash = QString::fromLatin1(h.result().toHex());
    TConsulta atual(QStringLiteral("select hash from zv_funcoes limit 1"), m_banco);
    atual.abrir();
    if (!atual.eof() && atual.valor(0).toString() == hash) return;
    m_banco->iniciarTransacao();
    try {
        for (int i = 0; i < nomes.size(); ++i) executarScript(m_banco, textos[i], nomes[i]);
        TConsulta(QStringLiteral("delete from zv_funcoes"), m_banco).executar();
        TConsulta ins(QStringLiteral("insert into zv_funcoes (hash) values (:0)"), m_banco);
        ins.definirParametros(hash);
        ins.executar();
        m_banco->confirmarTransacao();
    } catch (...) {
        if (m_banco->emTransacao()) m_banco->cancelarTransacao();
        throw;
    }
}

bool TMigrador::carregarDemonstracao()
{
    TConsulta q(QStringLiteral("select count(*) from emp"), m_banco);
    q.abrir();
    if (q.valor(0).toLongLong() > 0) return false;
    const QStringList nomes = arquivos(QStringLiteral(":/db/demo"));
    m_banco->iniciarTransacao();
    try {
        for (const QString &n : nomes) executarScript(m_banco, lerRecurso(QStringLiteral(":/db/demo/") + n), n);
        m_banco->confirmarTransacao();
    } catch (...) {
        if (m_banco->emTransacao()) m_banco->cancelarTransacao();
        throw;
    }
    return true;
}
