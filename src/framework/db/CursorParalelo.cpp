/*
 * Runs a query on a second connection in a worker thread and passes its batches to the reader
 * through a bounded queue. abrir exports the caller's snapshot and starts the worker, which takes
 * up that snapshot, so both connections see the same data. The worker fills the queue in Estado
 * while proximo empties it, both under one mutex and one condition variable. fechar cancels the
 * worker and joins it, and it also runs before a reopening and at destruction.
 */
#include "framework/db/CursorParalelo.h"

#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/LeituraConexaoPropria.h"

#include <QRegularExpression>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>

// Shared by reader and worker; every field below the mutex is read and written with it held once
// the worker runs.
struct TCursorParalelo::Estado {
    std::mutex trava;
    std::condition_variable mudou;
    std::deque<TLoteServidor> lotes;
    std::exception_ptr erro;
    bool fim = false;        // the worker is done (every batch handed over, or an error)
    bool cancelado = false;  // the reader wants no more
};

namespace {

// batches fetched ahead of the reader at most
constexpr std::size_t kLotesAdiantados = 4;

void TrabalharCursorParalelo(const std::shared_ptr<TCursorParalelo::Estado> &e, const QString &parametros, const QString &snapshot,
                             const QString &sql, const QVariant &argumentos, int tamanhoLote, const QStringList &preparacao)
{
    static std::atomic<int> conexoes = 0;
    try {
        // a helper of the caller's run, not a run of its own: no session number
        LerEmConexaoPropria(QStringLiteral("zv_cursor_paralelo_%1").arg(++conexoes), parametros, true, [&](TBancoDados &banco) {
            // PostgreSQL accepts a snapshot only in a repeatable read or serializable transaction
            // and before its first query, so these two statements come ahead of the preparation
            // and the cursor.
            TConsulta(QStringLiteral("set transaction isolation level repeatable read, read only"), &banco).executar();
            // the identifier came from the server and was checked: no value can be bound here
            TConsulta(QStringLiteral("set transaction snapshot '") + snapshot + u'\'', &banco).executar();
            for (const QString &p : preparacao) TConsulta(p, &banco).executar();
            TCursorServidor cursor(sql, argumentos, tamanhoLote, &banco);
            cursor.abrir();
            for (;;) {
                TLoteServidor lote = cursor.buscarLote();
                // Taken before the batch is moved into the queue, since the moved-from batch would
                // count no rows.
                const bool ultimo = lote.quantidadeLinhas() < tamanhoLote;
                std::unique_lock<std::mutex> l(e->trava);
                // The fetch above runs without the lock, so the reader can take queued batches
                // meanwhile; with four waiting, the worker stops here until one is taken or the
                // reader cancels.
                e->mudou.wait(l, [&] { return e->cancelado || e->lotes.size() < kLotesAdiantados; });
                if (e->cancelado) break;
                e->lotes.push_back(std::move(lote));
                e->mudou.notify_all();
                if (ultimo) break;
            }
            cursor.fechar();
        });
    } catch (...) {
        std::lock_guard<std::mutex> l(e->trava);
        e->erro = std::current_exception();
    }
    std::lock_guard<std::mutex> l(e->trava);
    // Set after an error too, otherwise a reader waiting on an empty queue would never wake.
    e->fim = true;
    e->mudou.notify_all();
}

} // namespace

TCursorParalelo::TCursorParalelo(QString sql, QVariant argumentos, int tamanhoLote, TBancoDados *banco, QStringList preparacao)
    : m_sql(std::move(sql)), m_argumentos(std::move(argumentos)), m_tamanhoLote(tamanhoLote > 0 ? tamanhoLote : 1000), m_banco(banco),
      m_preparacao(std::move(preparacao))
{
}

TCursorParalelo::~TCursorParalelo() { fechar(); }

void TCursorParalelo::abrir()
{
    fechar();
    if (!m_banco) throw ErroBanco(QStringLiteral("Banco de dados não definido."));
    TConsulta exportar(QStringLiteral("select pg_export_snapshot()"), m_banco);
    exportar.executar();
    const QString snapshot = exportar.texto(0);
    static const QRegularExpression formato(QStringLiteral("^[0-9A-Fa-f-]{1,64}$"));
    // The identifier goes into the worker's SQL as plain text, so anything but hexadecimal digits
    // and hyphens is refused.
    if (!formato.match(snapshot).hasMatch()) throw ErroBanco(QStringLiteral("Identificador de snapshot inesperado: ") + snapshot);
    const QString parametros = m_banco->parametrosAtuais();
    m_estado = std::make_shared<Estado>();
    m_lote = TLoteServidor();
    m_comLote = false;
    m_fim = false;
    // The worker receives copies and the connection parameters, not m_banco: the caller's
    // connection stays with the caller's thread.
    m_worker = std::thread(TrabalharCursorParalelo, m_estado, parametros, snapshot, m_sql, m_argumentos, m_tamanhoLote, m_preparacao);
}

bool TCursorParalelo::proximo()
{
    if (m_fim || !m_estado) return false;
    if (m_comLote) {
        m_lote.proximo();
        if (!m_lote.eof()) return true;
    }
    // the next batch with rows, or the end
    for (;;) {
        std::unique_lock<std::mutex> l(m_estado->trava);
        m_estado->mudou.wait(l, [&] { return !m_estado->lotes.empty() || m_estado->fim; });
        // Queued batches are served before the end or an error is looked at, so rows fetched
        // before a failure are still read.
        if (m_estado->lotes.empty()) {
            // Set before the rethrow: the error is raised once, and later calls return false.
            m_fim = true;
            if (m_estado->erro) std::rethrow_exception(m_estado->erro);
            return false;
        }
        m_lote = std::move(m_estado->lotes.front());
        m_estado->lotes.pop_front();
        m_estado->mudou.notify_all();
        l.unlock();
        m_comLote = true;
        m_lote.primeiro();
        // An empty batch ends nothing by itself: 2000 rows in batches of 1000 give a third with no
        // rows, and the loop goes round to find fim set.
        if (!m_lote.eof()) return true;
    }
}

bool TCursorParalelo::proximoSemEspera()
{
    if (m_fim || !m_estado) return true;
    // The current row counts among the remaining ones, so a following row needs at least two.
    if (m_comLote && m_lote.restantes() > 1) return true;
    std::lock_guard<std::mutex> l(m_estado->trava);
    return !m_estado->lotes.empty() || m_estado->fim;
}

void TCursorParalelo::fechar() noexcept
{
    if (m_estado) {
        std::lock_guard<std::mutex> l(m_estado->trava);
        // The worker looks at this only after a fetch, so the join below can last as long as the
        // fetch under way.
        m_estado->cancelado = true;
        m_estado->mudou.notify_all();
    }
    if (m_worker.joinable()) m_worker.join();
    m_fim = true;
}
