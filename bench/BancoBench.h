#pragma once
// The benchmarks' database: the connection of the service "zorvane" (PGSERVICEFILE), which is
// the transaction controller's database while this object lives.
#include "framework/db/BancoDados.h"
#include "framework/db/ControleTransacao.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <memory>
#include <stdexcept>
#include <string>

class BancoBench {
public:
    BancoBench() : m_banco(std::make_unique<TBancoDados>())
    {
        m_banco->definirServico(QStringLiteral("zorvane"));
        m_banco->conectar();
        TControleTransacao::DefinirDatabase(m_banco.get());
    }
    ~BancoBench() { TControleTransacao::DefinirDatabase(nullptr); }
    BancoBench(const BancoBench &) = delete;
    BancoBench &operator=(const BancoBench &) = delete;

    TBancoDados *banco() const { return m_banco.get(); }

private:
    std::unique_ptr<TBancoDados> m_banco;
};

// A statement sent through libpq that did not give the expected status ends the case as an
// error with the server's message; the caller leaves its loop.
inline bool Falhou(benchmark::State &s, PGresult *r, ExecStatusType esperado)
{
    if (PQresultStatus(r) == esperado) return false;
    s.SkipWithError(PQresultErrorMessage(r));
    PQclear(r);
    return true;
}

// A statement sent through libpq in a work timed in turns (zvbench::CasoEmTurnos): a status
// other than the expected one raises the server's message, which ends the case as an error.
// The result of a statement sent through libpq in such a work: with another status than the
// expected one it is cleared and the server's message raised; the caller clears it otherwise.
inline PGresult *ResultadoNu(PGresult *r, ExecStatusType esperado)
{
    if (PQresultStatus(r) != esperado) {
        const std::string erro = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error(erro);
    }
    return r;
}

inline void ExecutarNu(PGconn *c, const std::string &sql, ExecStatusType esperado = PGRES_COMMAND_OK)
{
    PQclear(ResultadoNu(PQexec(c, sql.c_str()), esperado));
}
