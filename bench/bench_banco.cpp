// Overhead of our database layer over bare libpq on the same connection:
// each benchmark of ours runs beside the same statement sent through libpq directly.
// Reads party 1 of the demo data.
// Target: a statement repeated through the query layer (which prepares it on the link from its
// second run on) at most 1.1x the same statement prepared once by hand and executed through
// libpq (PQprepare, then PQexecPrepared in the loop), measured in alternated blocks of 200
// calls each (Alternado_SelecionarValor, the median of the blocks' ratios: the load of a shared
// machine falls on both alike). The separate cases and the unprepared libpq ones (PQexecParams,
// parsed and planned on every run) are shown beside it for reference.
//
//   bench_banco [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, every case once with no timing asserted; exits non-zero when a case
// fails (see fumaca.h). The tests run it so through bench/fumaca.sh.
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/BancoDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>
#include <stdexcept>

namespace {

PGconn *pg() { return TControleTransacao::ObterDatabase()->pg(); }

void Nosso_SelecionarValor(benchmark::State &s)
{
    for (auto _ : s) benchmark::DoNotOptimize(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), 1));
}

void Libpq_SelecionarValor(benchmark::State &s)
{
    const char *v[1] = {"1"};
    for (auto _ : s) {
        PGresult *r = PQexecParams(pg(), "select pardes from par where parcod = $1", 1, nullptr, v, nullptr, nullptr, 0);
        if (Falhou(s, r, PGRES_TUPLES_OK)) break;
        benchmark::DoNotOptimize(PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : nullptr);
        PQclear(r);
    }
}

// The same statement prepared once by hand: the least a client can send for it.
void Libpq_PreparadoSelecionarValor(benchmark::State &s)
{
    const char *v[1] = {"1"};
    PGresult *p = PQprepare(pg(), "bench_selecionar_valor", "select pardes from par where parcod = $1", 1, nullptr);
    if (Falhou(s, p, PGRES_COMMAND_OK)) return;
    PQclear(p);
    for (auto _ : s) {
        PGresult *r = PQexecPrepared(pg(), "bench_selecionar_valor", 1, v, nullptr, nullptr, 0);
        if (Falhou(s, r, PGRES_TUPLES_OK)) break;
        benchmark::DoNotOptimize(PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : nullptr);
        PQclear(r);
    }
    PQclear(PQexec(pg(), "deallocate bench_selecionar_valor"));
}

// The target's own measure: blocks of the two alternated, so a shared machine's load falls on
// both alike; the counter razao is the median of the blocks' ratios.
void Alternado_SelecionarValor(benchmark::State &s)
{
    constexpr int kBloco = 200;
    const char *v[1] = {"1"};
    PGresult *p = PQprepare(pg(), "bench_alternado", "select pardes from par where parcod = $1", 1, nullptr);
    if (Falhou(s, p, PGRES_COMMAND_OK)) return;
    PQclear(p);
    std::vector<double> razoes;
    for (auto _ : s) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kBloco; ++i) benchmark::DoNotOptimize(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), 1));
        const auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < kBloco; ++i) {
            PGresult *r = PQexecPrepared(pg(), "bench_alternado", 1, v, nullptr, nullptr, 0);
            if (Falhou(s, r, PGRES_TUPLES_OK)) return;
            benchmark::DoNotOptimize(PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : nullptr);
            PQclear(r);
        }
        const auto t2 = std::chrono::steady_clock::now();
        const double libpq = std::chrono::duration<double>(t2 - t1).count();
        if (libpq > 0) razoes.push_back(std::chrono::duration<double>(t1 - t0).count() / libpq);
    }
    PQclear(PQexec(pg(), "deallocate bench_alternado"));
    if (razoes.empty()) return;
    std::nth_element(razoes.begin(), razoes.begin() + std::ptrdiff_t(razoes.size() / 2), razoes.end());
    s.counters["razao"] = razoes[razoes.size() / 2];
}

void Nosso_ExisteRegistro(benchmark::State &s)
{
    for (auto _ : s) benchmark::DoNotOptimize(ExisteRegistro(QStringLiteral("select 1 from par where parcod = :0"), 1));
}

void Libpq_ExisteRegistro(benchmark::State &s)
{
    const char *v[1] = {"1"};
    for (auto _ : s) {
        PGresult *r = PQexecParams(pg(), "select 1 from par where parcod = $1", 1, nullptr, v, nullptr, nullptr, 0);
        if (Falhou(s, r, PGRES_TUPLES_OK)) break;
        benchmark::DoNotOptimize(PQntuples(r));
        PQclear(r);
    }
}

void Nosso_TransacaoVazia(benchmark::State &s)
{
    int dono = 0;
    for (auto _ : s) {
        TControleTransacao::IniciarTransacao(&dono);
        TControleTransacao::ConfirmarTransacao(&dono);
    }
}

void Libpq_TransacaoVazia(benchmark::State &s)
{
    for (auto _ : s) {
        PGresult *r = PQexec(pg(), "begin");
        if (Falhou(s, r, PGRES_COMMAND_OK)) break;
        PQclear(r);
        r = PQexec(pg(), "commit");
        if (Falhou(s, r, PGRES_COMMAND_OK)) break;
        PQclear(r);
    }
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        // the cases measure a party that exists
        if (!ExisteRegistro(QStringLiteral("select 1 from par where parcod = :0"), 1))
            throw std::runtime_error("a parte 1 não existe: carregue os dados de demonstração (zorvane --carregar-demo)");
        zvbench::Caso("Nosso_SelecionarValor", Nosso_SelecionarValor);
        zvbench::Caso("Libpq_SelecionarValor", Libpq_SelecionarValor);
        zvbench::Caso("Libpq_PreparadoSelecionarValor", Libpq_PreparadoSelecionarValor);
        zvbench::Caso("Alternado_SelecionarValor", Alternado_SelecionarValor)->Iterations(zvbench::Fumaca() ? 1 : 200);
        zvbench::Caso("Nosso_ExisteRegistro", Nosso_ExisteRegistro);
        zvbench::Caso("Libpq_ExisteRegistro", Libpq_ExisteRegistro);
        zvbench::Caso("Nosso_TransacaoVazia", Nosso_TransacaoVazia);
        zvbench::Caso("Libpq_TransacaoVazia", Libpq_TransacaoVazia);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::Alvo("SelecionarValor repetido / libpq preparado (alternados)",
                           zvbench::Contador("Alternado_SelecionarValor", "razao"), 1.1))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_banco: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
