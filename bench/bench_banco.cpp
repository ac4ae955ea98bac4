// Overhead of our database layer over bare libpq on the same connection:
// each benchmark of ours runs beside the same statement sent through libpq directly.
#include "framework/db/BancoDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <memory>

namespace {

std::unique_ptr<TBancoDados> g_banco;

PGconn *pg() { return g_banco->pg(); }

void Nosso_SelecionarValor(benchmark::State &s)
{
    for (auto _ : s) benchmark::DoNotOptimize(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), 1));
}

void Libpq_SelecionarValor(benchmark::State &s)
{
    const char *v[1] = {"1"};
    for (auto _ : s) {
        PGresult *r = PQexecParams(pg(), "select pardes from par where parcod = $1", 1, nullptr, v, nullptr, nullptr, 0);
        benchmark::DoNotOptimize(PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : nullptr);
        PQclear(r);
    }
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
        PQclear(PQexec(pg(), "begin"));
        PQclear(PQexec(pg(), "commit"));
    }
}

BENCHMARK(Nosso_SelecionarValor);
BENCHMARK(Libpq_SelecionarValor);
BENCHMARK(Nosso_ExisteRegistro);
BENCHMARK(Libpq_ExisteRegistro);
BENCHMARK(Nosso_TransacaoVazia);
BENCHMARK(Libpq_TransacaoVazia);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    g_banco = std::make_unique<TBancoDados>();
    g_banco->definirServico(QStringLiteral("zorvane"));
    g_banco->conectar();
    TControleTransacao::DefinirDatabase(g_banco.get());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TControleTransacao::DefinirDatabase(nullptr);
    g_banco.reset();
    return 0;
}
