/*
 * Runs a watcher thread that sleeps on a condition variable until the deadline or the destructor's
 * signal, whichever comes first. Both threads share one Estado, and the destructor joins the
 * watcher before freeing the cancel handle, which PQcancel may still be using.
 */
#include "framework/db/LimiteTempoConexao.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <libpq-fe.h>
#include <mutex>
#include <thread>

struct TLimiteTempoConexao::Estado {
    PGcancel *cancelamento = nullptr;
    std::mutex trava;
    std::condition_variable aviso;
    bool parar = false;
    std::atomic<bool> esgotado{false};
    std::thread vigia;
};

TLimiteTempoConexao::TLimiteTempoConexao(PGconn *conexao, int limiteMs) : m(std::make_unique<Estado>())
{
    m->cancelamento = conexao ? PQgetCancel(conexao) : nullptr;
    // Without a handle or a positive limit no thread starts, and esgotado() stays false.
    if (!m->cancelamento || limiteMs <= 0) return;
    const auto prazo = std::chrono::steady_clock::now() + std::chrono::milliseconds(limiteMs);
    m->vigia = std::thread([e = m.get(), prazo] {
        std::unique_lock<std::mutex> l(e->trava);
        // The predicate is tested under the lock, so a stop signalled before the wait began is
        // still seen.
        if (e->aviso.wait_until(l, prazo, [e] { return e->parar; })) return;
        // marked before the request: the statement's error may come back before PQcancel does
        e->esgotado = true;
        char erro[256];
        PQcancel(e->cancelamento, erro, int(sizeof erro));
    });
}

TLimiteTempoConexao::~TLimiteTempoConexao()
{
    {
        std::lock_guard<std::mutex> l(m->trava);
        m->parar = true;
    }
    m->aviso.notify_all();
    if (m->vigia.joinable()) m->vigia.join();
    if (m->cancelamento) PQfreeCancel(m->cancelamento);
}

bool TLimiteTempoConexao::esgotado() const { return m->esgotado; }
