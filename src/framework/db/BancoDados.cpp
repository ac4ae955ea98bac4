#include "framework/db/BancoDados.h"

#include "framework/core/Excecao.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QRandomGenerator>
#include <limits>
#include <libpq-fe.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The rows of a statement are kept by libpq in many small blocks, all freed at once when the
// statement is closed. By default the C library hands the freed top of the heap back to the
// system on every such free, and the next list takes it again page by page (with the
// program's threads, each return also flushes the address cache of every core): a list of a
// thousand wide rows paid more for that than for reading its rows. The process keeps up to
// 64 MiB of freed heap for the next statements instead; blocks of 32 MiB or more still come
// straight from the system and go back to it when freed.
void ReterMemoriaLiberadaBanco()
{
#if defined(__GLIBC__)
    static const bool feito = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        return true;
    }();
    (void)feito;
#endif
}

} // namespace

TBancoDados::TBancoDados(QString nomeConexao) : m_nome(std::move(nomeConexao))
{
    ReterMemoriaLiberadaBanco();
    if (!QSqlDatabase::contains(m_nome)) QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_nome);
}

TBancoDados::~TBancoDados()
{
    {
        QSqlDatabase db = qt();
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(m_nome);
}

// Every session: dates in the Brazilian order, and no JIT compiling of statements. The server
// compiles any statement costed above its threshold, and for the program's lists and reports
// (read in milliseconds, run again and again) the compiling costs more than it saves.
static const char *const kAjustesSessao = "set datestyle to ISO, DMY; set jit to off";

void TBancoDados::definirServico(const QString &servico) { m_servico = servico; }
void TBancoDados::definirParametrosConexao(const QString &parametros) { m_parametros = parametros; }

void TBancoDados::conectar()
{
    QSqlDatabase db = qt();
    if (db.isOpen()) db.close();
    m_preparados.limpar();
    m_pendente = nullptr;
    m_pg = nullptr;
    db.setConnectOptions(m_parametros.isEmpty() ? QStringLiteral("service=") + m_servico : m_parametros);
    if (!db.open()) {
        QString texto = db.lastError().driverText() + QLatin1Char('\n') + db.lastError().databaseText();
        // the text carries the driver's pattern so the exception display recognises it
        throw ErroBanco(QStringLiteral("could not connect to the server: ") + texto.trimmed());
    }
    // server notices ("already exists, skipping" ...) are not errors: keep them off stderr
    PQsetNoticeProcessor(pg(), [](void *, const char *) {}, nullptr);
    executarSimples(kAjustesSessao);
    reservarSessao(pg());
}

void TBancoDados::reservarSessao(PGconn *c)
{
    if (!m_comSessao) return;
    // the same number again after a reconnect; a new one when it is taken (never in practice)
    for (int tentativa = 0; tentativa < 20; ++tentativa) {
        if (m_sessao <= 0) m_sessao = int(QRandomGenerator::system()->bounded(1, std::numeric_limits<int>::max()));
        const QByteArray sql = "select pg_try_advisory_lock(" + QByteArray::number(ChaveSessoes) + ", " + QByteArray::number(m_sessao) + ")";
        PGresult *r = PQexec(c, sql.constData());
        const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
        const bool tomada = ok && PQgetvalue(r, 0, 0)[0] == 't';
        QString erro = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
        PQclear(r);
        if (!ok) {
            if (PQstatus(c) == CONNECTION_BAD) throw ErroConexaoPerdida(QStringLiteral("No response from the backend: ") + erro);
            throw ErroBanco(erro, {}, QString::fromLatin1(sql));
        }
        if (tomada) return;
        m_sessao = 0;
    }
    throw ErroBanco(QStringLiteral("Não foi possível identificar a sessão no banco de dados."));
}

int TBancoDados::sessao()
{
    pg();
    return m_sessao;
}

void TBancoDados::desconectar()
{
    QSqlDatabase db = qt();
    if (db.isOpen()) db.close();
    m_preparados.limpar();
    m_pendente = nullptr;
    m_pg = nullptr;
}

void TBancoDados::definirPendente(std::function<void(PGconn *)> receber)
{
    receberPendente();
    m_pendente = std::move(receber);
}

void TBancoDados::receberPendente()
{
    if (!m_pendente) return;
    const std::function<void(PGconn *)> receber = std::move(m_pendente);
    m_pendente = nullptr;
    if (m_pg) receber(m_pg);
}

bool TBancoDados::conectado() const { return qt().isOpen(); }

PGconn *TBancoDados::pg()
{
    // an answer still on its way goes to whoever asked for it before the link serves another
    if (m_pendente) receberPendente();
    // every statement asks: the handle of a live link without the driver's lookup
    if (m_pg && PQstatus(m_pg) == CONNECTION_OK) return m_pg;
    m_pg = nullptr;
    QSqlDatabase db = qt();
    if (!db.isOpen()) conectar();
    db = qt();
    QVariant h = db.driver()->handle();
    PGconn *c = h.isValid() ? *static_cast<PGconn *const *>(h.constData()) : nullptr;
    if (!c) throw ErroConexaoPerdida(QStringLiteral("No response from the backend"));
    if (PQstatus(c) == CONNECTION_BAD) {
        PQreset(c);
        m_preparados.limpar();   // a new session: it holds none of them
        m_pendente = nullptr;
        if (PQstatus(c) == CONNECTION_BAD)
            throw ErroConexaoPerdida(QStringLiteral("No response from the backend: ") + QString::fromUtf8(PQerrorMessage(c)).trimmed());
        PQclear(PQexec(c, kAjustesSessao));
        reservarSessao(c);
    }
    m_pg = c;
    return c;
}

bool TBancoDados::emTransacao()
{
    if (!conectado()) return false;
    PGTransactionStatusType s = PQtransactionStatus(pg());
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

void TBancoDados::executarSimples(const char *sql)
{
    PGconn *c = pg();
    PGresult *r = PQexec(c, sql);
    ExecStatusType st = PQresultStatus(r);
    QString erro = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    QString estado = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_SQLSTATE));
    PQclear(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        if (PQstatus(c) == CONNECTION_BAD)
            throw ErroConexaoPerdida(QStringLiteral("No response from the backend: ") + erro, estado);
        throw ErroBanco(erro, estado, QString::fromUtf8(sql));
    }
}

void TBancoDados::iniciarTransacao() { executarSimples("begin"); }
void TBancoDados::confirmarTransacao()
{
    // A transaction that already failed would end in a silent rollback on "commit":
    // roll it back and report the failure instead of a success.
    if (PQtransactionStatus(pg()) == PQTRANS_INERROR) {
        executarSimples("rollback");
        throw ErroBanco(QStringLiteral("A transação foi desfeita por um erro anterior."), QStringLiteral("25P02"));
    }
    executarSimples("commit");
}
void TBancoDados::cancelarTransacao() { executarSimples("rollback"); }

QString TBancoDados::parametro(const char *nome)
{
    PGconn *c = pg();
    QString n = QString::fromLatin1(nome);
    if (n == QLatin1String("host")) return QString::fromUtf8(PQhost(c));
    if (n == QLatin1String("port")) return QString::fromUtf8(PQport(c));
    if (n == QLatin1String("dbname")) return QString::fromUtf8(PQdb(c));
    if (n == QLatin1String("user")) return QString::fromUtf8(PQuser(c));
    return {};
}

QString TBancoDados::parametrosAtuais(const QStringList &sem)
{
    PQconninfoOption *opcoes = PQconninfo(pg());
    if (!opcoes) throw ErroBanco(QStringLiteral("Sem memória para ler os parâmetros da conexão."));
    QStringList partes;
    for (PQconninfoOption *o = opcoes; o->keyword; ++o) {
        const QString chave = QString::fromLatin1(o->keyword);
        if (!o->val || !*o->val || chave == QLatin1String("password") || chave == QLatin1String("service") || sem.contains(chave))
            continue;
        QString valor = QString::fromUtf8(o->val);
        valor.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
        partes << chave + QLatin1String("='") + valor + QLatin1Char('\'');
    }
    PQconninfoFree(opcoes);
    return partes.join(QLatin1Char(' '));
}
