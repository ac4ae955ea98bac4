#include "framework/db/ComandosPreparados.h"

#include "framework/db/ParametrosSQL.h"
#include "framework/db/PlanoPorValores.h"

#include <QMutex>
#include <QSet>
#include <atomic>
#include <libpq-fe.h>

namespace {

// The texts planned with their values (server form), for every connection of the program.
QMutex g_travaPlanoPorValores;
QSet<QByteArray> g_textosPlanoPorValores;
std::atomic<bool> g_haPlanoPorValores{false};

// The same text with other parameter types (a binary value where text was) is another statement.
// A text never holds a NUL, so the plain text (all types left to the server, the usual case,
// kept without a copy) and a text with its types appended never meet.
QByteArray chave(const QByteArray &sql, int n, const Oid *tipos)
{
    bool tipados = false;
    for (int i = 0; i < n && tipos; ++i) tipados = tipados || tipos[i] != 0;
    if (!tipados) return sql;
    QByteArray k = sql;
    k.append('\0');
    k.append(reinterpret_cast<const char *>(tipos), qsizetype(n) * qsizetype(sizeof(Oid)));
    return k;
}

QByteArray estado(const PGresult *r) { return r ? QByteArray(PQresultErrorField(r, PG_DIAG_SQLSTATE)) : QByteArray(); }

bool falhou(const PGresult *r)
{
    const ExecStatusType st = PQresultStatus(r);
    return st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK;
}

// The session can still run a command (no transaction block in error).
bool aceitaComando(PGconn *c)
{
    const PGTransactionStatusType t = PQtransactionStatus(c);
    return t == PQTRANS_IDLE || t == PQTRANS_INTRANS;
}

} // namespace

void PlanejarComValores(const QString &sql)
{
    const QByteArray texto = ConverterParametros(sql).sql.toUtf8();
    QMutexLocker trava(&g_travaPlanoPorValores);
    g_textosPlanoPorValores.insert(texto);
    g_haPlanoPorValores = true;
}

bool PlanejadoComValores(const QByteArray &textoServidor)
{
    if (!g_haPlanoPorValores) return false;
    QMutexLocker trava(&g_travaPlanoPorValores);
    return g_textosPlanoPorValores.contains(textoServidor);
}

void TComandosPreparados::limpar()
{
    m_preparados.clear();
    m_vistos.clear();
    m_conexao = nullptr;
    m_pid = 0;
}

void TComandosPreparados::conferirSessao(PGconn *c)
{
    const int pid = PQbackendPID(c);
    if (c == m_conexao && pid == m_pid) return;
    limpar();
    m_conexao = c;
    m_pid = pid;
}

bool TComandosPreparados::abrirEspaco(PGconn *c)
{
    if (m_preparados.size() < MaximoPreparados) return true;
    if (!aceitaComando(c)) return false;
    auto velho = m_preparados.begin();
    for (auto it = m_preparados.begin(); it != m_preparados.end(); ++it)
        if (it->uso < velho->uso) velho = it;
    // the name is ours ("zv_" and a number), never the user's text
    const QByteArray sql = "deallocate " + velho->nome;
    PGresult *r = PQexec(c, sql.constData());
    const bool ok = !falhou(r);
    PQclear(r);
    if (ok) m_preparados.erase(velho);
    return ok;
}

PGresult *TComandosPreparados::executar(PGconn *c, const QByteArray &sql, int n, const Oid *tipos,
                                        const char *const *valores, const int *tamanhos, const int *formatos)
{
    conferirSessao(c);
    if (PlanejadoComValores(sql)) return PQexecParams(c, sql.constData(), n, tipos, valores, tamanhos, formatos, 0);
    const QByteArray k = chave(sql, n, tipos);
    auto it = m_preparados.find(k);
    if (it == m_preparados.end()) {
        int &vezes = m_vistos[k];
        if (++vezes < 2 || !abrirEspaco(c)) {
            if (m_vistos.size() > MaximoVistos) m_vistos.clear();
            return PQexecParams(c, sql.constData(), n, tipos, valores, tamanhos, formatos, 0);
        }
        m_vistos.remove(k);
        const QByteArray nome = "zv_" + QByteArray::number(++m_sequencia);
        PGresult *p = PQprepare(c, nome.constData(), sql.constData(), n, tipos);
        if (falhou(p)) return p;   // the statement's own fault (syntax, types, aborted transaction)
        PQclear(p);
        it = m_preparados.insert(k, Preparado{nome, 0});
    }
    it->uso = ++m_relogio;
    const QByteArray nome = it->nome;
    PGresult *r = PQexecPrepared(c, nome.constData(), n, valores, tamanhos, formatos, 0);
    if (!falhou(r)) return r;
    // The session lost the statement behind our back (DEALLOCATE, DISCARD) or its plan no longer
    // fits a table that changed: forget it; outside a transaction block the text runs again unnamed,
    // inside one the block is already failed and the error goes to the caller.
    const QByteArray e = estado(r);
    if (e != "26000" && e != "0A000") return r;
    m_preparados.remove(k);
    if (e == "0A000" && aceitaComando(c)) PQclear(PQexec(c, ("deallocate " + nome).constData()));
    if (PQtransactionStatus(c) != PQTRANS_IDLE) return r;
    PQclear(r);
    return PQexecParams(c, sql.constData(), n, tipos, valores, tamanhos, formatos, 0);
}
