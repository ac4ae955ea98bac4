#include "shell/Migrador.h"

#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/core/Excecao.h"
#include "framework/db/FiltroSQL.h"
#include "shell/ColunasSecretas.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <functional>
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

// The console's login reads every table of the program: granted again on each upgrade, so
// tables of new migrations are covered, and on a server where the login was created after the
// first upgrade.
constexpr const char *kLeituraConsole = R"SQL(
grant usage on schema public to zorvane_consulta;
grant select on all tables in schema public to zorvane_consulta;
alter default privileges in schema public grant select on tables to zorvane_consulta;
)SQL";

// ColunasSecretas as two text arrays, the tables and their columns, for "unnest(:0, :1)".
QVariantList segredosSQL()
{
    QStringList tabelas, colunas;
    for (const QString &c : ColunasSecretas) {
        const int ponto = c.lastIndexOf(QLatin1Char('.'));
        tabelas << c.left(ponto);
        colunas << c.mid(ponto + 1);
    }
    return {ArrayTextosSQL(tabelas), ArrayTextosSQL(colunas)};
}

// The secret columns that exist, with their table's oid.
const QString SqlSegredos = QStringLiteral(
    "(select a.attrelid, a.attnum, a.attname from unnest(:0::text[], :1::text[]) s (tabela, coluna)"
    "   join pg_attribute a on a.attrelid = to_regclass(s.tabela) and a.attname = s.coluna and not a.attisdropped)");

// The tables holding a secret that the console's login may read whole, each with its other
// columns (the table as the server quotes it, the columns quoted).
const QString SqlTabelasComSegredo = QStringLiteral(
    "select t.oid::regclass::text as tabela, string_agg(quote_ident(a.attname), ', ' order by a.attnum) as colunas"
    "  from pg_class t join pg_attribute a on a.attrelid = t.oid and a.attnum > 0 and not a.attisdropped"
    " where t.oid in (select attrelid from %1 s) and has_table_privilege('zorvane_consulta', t.oid, 'select')"
    "   and (a.attrelid, a.attnum) not in (select attrelid, attnum from %1 s)"
    " group by t.oid").arg(SqlSegredos);

// Whether the console's login exists and was never granted its reading, or can read a secret
// (a database granted by an older program).
const QString SqlLeituraConsolePendente = QStringLiteral(
    "select case when exists (select from pg_roles where rolname = 'zorvane_consulta')"
    "   then not has_table_privilege('zorvane_consulta', 'zv_migracao', 'select')"
    "        or exists (select from %1 s where has_column_privilege('zorvane_consulta', s.attrelid, s.attnum, 'select'))"
    "   else false end").arg(SqlSegredos);

// The reading of the console's login, every secret column withheld; nothing where the login
// does not exist.
void concederLeituraConsole(TBancoDados *banco)
{
    TConsulta papel(QStringLiteral("select exists (select from pg_roles where rolname = 'zorvane_consulta')"), banco);
    papel.abrir();
    if (!papel.valor(0).toBool()) return;
    executarScript(banco, QByteArray(kLeituraConsole), QStringLiteral("leitura da consulta"));
    TConsulta tabelas(SqlTabelasComSegredo, banco);
    tabelas.definirParametros(segredosSQL());
    tabelas.abrir();
    for (tabelas.primeiro(); !tabelas.eof(); tabelas.proximo()) {
        // names the server quoted, of the tables of the fixed list of secret columns
        const QString tabela = tabelas.texto(QStringLiteral("tabela"));
        executarScript(banco,
                       (QStringLiteral("revoke select on ") + tabela + QStringLiteral(" from zorvane_consulta; grant select (")
                        + tabelas.texto(QStringLiteral("colunas")) + QStringLiteral(") on ") + tabela + QStringLiteral(" to zorvane_consulta;"))
                           .toUtf8(),
                       QStringLiteral("leitura da consulta"));
    }
}

// Holds the migrator's lock for a scope: upgrades and the demo load of one database run one
// at a time, whichever workstation or script starts them.
class TravaMigracao {
public:
    explicit TravaMigracao(TBancoDados *banco) : m_banco(banco) { TConsulta(QString::fromLatin1(kTrava), m_banco).abrir(); }
    ~TravaMigracao()
    {
        try {
            TConsulta(QString::fromLatin1(kDestrava), m_banco).abrir();
        } catch (...) {
        }
    }
    TravaMigracao(const TravaMigracao &) = delete;
    TravaMigracao &operator=(const TravaMigracao &) = delete;

private:
    TBancoDados *m_banco;
};

// Runs a script in a transaction of its own.
void executarEmTransacao(TBancoDados *banco, const std::function<void()> &passo)
{
    banco->iniciarTransacao();
    try {
        passo();
        banco->confirmarTransacao();
    } catch (...) {
        if (banco->emTransacao()) banco->cancelarTransacao();
        throw;
    }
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
    TravaMigracao trava(m_banco);
    garantirTabelaVersao();
    const QStringList conhecidas = migracoesConhecidas();
    const QStringList aplicadas = migracoesAplicadas();
    for (const QString &a : aplicadas)
        if (!conhecidas.contains(a))
            throw Excecao(QStringLiteral("O banco de dados foi atualizado por uma versão mais nova do Zorvane (%1). "
                                         "Atualize o Zorvane para continuar.").arg(a));
    bool mudou = false;
    for (const QString &m : conhecidas) {
        if (aplicadas.contains(m)) continue;
        mudou = true;
        executarEmTransacao(m_banco, [&] {
            executarScript(m_banco, lerRecurso(QStringLiteral(":/db/migrations/") + m), m);
            TConsulta reg(QStringLiteral("insert into zv_migracao (migracao) values (:0)"), m_banco);
            reg.definirParametros(m);
            reg.executar();
        });
    }
    if (aplicarFuncoes()) mudou = true;
    // granting touches every table's catalog row, which every connection then reloads: only
    // when the schema changed, or the console's login was never granted or can read a secret
    TConsulta pendente(SqlLeituraConsolePendente, m_banco);
    pendente.definirParametros(segredosSQL());
    pendente.abrir();
    if (mudou || pendente.valor(0).toBool()) executarEmTransacao(m_banco, [&] { concederLeituraConsole(m_banco); });
}

bool TMigrador::aplicarFuncoes()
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
    if (!atual.eof() && atual.valor(0).toString() == hash) return false;
    executarEmTransacao(m_banco, [&] {
        for (int i = 0; i < nomes.size(); ++i) executarScript(m_banco, textos[i], nomes[i]);
        TConsulta(QStringLiteral("delete from zv_funcoes"), m_banco).executar();
        TConsulta ins(QStringLiteral("insert into zv_funcoes (hash) values (:0)"), m_banco);
        ins.definirParametros(hash);
        ins.executar();
    });
    return true;
}

bool TMigrador::carregarDemonstracao()
{
    // checked again under the lock: of two first runs at once, the second finds the data the
    // first loaded
    TravaMigracao trava(m_banco);
    TConsulta q(QStringLiteral("select count(*) from emp"), m_banco);
    q.abrir();
    if (q.valor(0).toLongLong() > 0) return false;
    const QStringList nomes = arquivos(QStringLiteral(":/db/demo"));
    executarEmTransacao(m_banco, [&] {
        for (const QString &n : nomes) executarScript(m_banco, lerRecurso(QStringLiteral(":/db/demo/") + n), n);
    });
    return true;
}
