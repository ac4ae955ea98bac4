#pragma once
// A time limit enforced from the workstation: a thread of its own waits for it and then asks
// the server to cancel whatever the connection runs (PQcancel), so the limit holds whatever a
// statement does to the server's own time-out. It runs from construction to destruction; once
// destroyed, nothing more is cancelled.
#include <memory>

struct pg_conn;
typedef struct pg_conn PGconn;

class TLimiteTempoConexao {
public:
    TLimiteTempoConexao(PGconn *conexao, int limiteMs);
    ~TLimiteTempoConexao();
    TLimiteTempoConexao(const TLimiteTempoConexao &) = delete;
    TLimiteTempoConexao &operator=(const TLimiteTempoConexao &) = delete;

    // Whether the limit passed and the cancel request was sent to the server.
    bool esgotado() const;

private:
    struct Estado;
    std::unique_ptr<Estado> m;
};
