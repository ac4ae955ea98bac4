// Stock movements under concurrent use: sessions posting movements (f_insert_estmv, each in
// its own transaction) over 1 000 products of one company, against the bare statements a
// movement needs (an UPDATE of the stock row and an INSERT of the movement row, sent together).
// Every session has its own connection; the movements of a session are spread over the
// products, so sessions meet on a row now and then, as stations do.
//
// The sessions commit without waiting for the log to reach the disk (synchronous_commit off,
// both sides alike): with the wait, every session queues on the one log flush and the scaling
// measured is the disk's (a shared virtual disk gave 2.4x for the bare pairs), not the locks'.
//
// Targets (checked after a full run, reported through bench/Alvos.h; the machine should be
// otherwise idle, since the scaling of eight sessions needs eight free cores):
//   - one f_insert_estmv costs at most 2x the bare UPDATE + INSERT pair of the same run;
//   - 8 sessions give at least 4x the throughput of one (the movement takes no global lock):
//     reported as one session's throughput over eight's, at most 0.25.
// scripts/bench.sh runs it after the others, with nothing beside it:
// bench.sh: sozinho
//
//   bench_movimento_estoque [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, a few movements per session, no target checked.
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kEmpresa = 1;
constexpr int kPrimeiroProduto = 97000001;
constexpr int kProdutos = 1000;
int g_movimentos = 10000;               // per session
double g_nus = 0;                       // s per bare pair, one session
std::map<int64_t, double> g_vazao;      // sessions -> movements per second
std::map<int64_t, double> g_vazaoNus;   // sessions -> bare pairs per second (the machine's own scaling)

void Preparar()
{
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes) select g, 'PRODUTO MOVIMENTO BENCH ' || g "
                                   "from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                    QVariantList{kPrimeiroProduto, kPrimeiroProduto + kProdutos - 1});
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde) select :0, g, 0 "
                                   "from generate_series(cast(:1 as integer), cast(:2 as integer)) g on conflict do nothing"),
                    QVariantList{kEmpresa, kPrimeiroProduto, kPrimeiroProduto + kProdutos - 1});
}

// The products a session posts to, in its order.
int Produto(int sessao, int i) { return kPrimeiroProduto + (sessao * 131 + i * 7919) % kProdutos; }

// One session: its own connection, n statements, each its own transaction.
void Sessao(int sessao, int n, bool nus, std::string &erro)
{
    PGconn *c = PQconnectdb("service=zorvane options='-c synchronous_commit=off'");
    if (PQstatus(c) != CONNECTION_OK) {
        erro = PQerrorMessage(c);
        PQfinish(c);
        return;
    }
    for (int i = 0; i < n && erro.empty(); ++i) {
        const std::string p = std::to_string(Produto(sessao, i));
        const std::string sql = nus
            ? "update est set estqtde = estqtde + 1 where estempparcod = 1 and estprocod = " + p
                  + "; insert into estmv (estmvprocod, estmvempparcod, estmvnatcod, estmvqtde, estmvuvemult, estmvestqtde, estmvesp, "
                    "estmvhistorico, estmvrotina, estmvdoccod, estmvcadusuparcod) values ("
                  + p + ", 1, 'E', 1, 1, 0, 'G', 'BENCH', 'BENCH', 0, null)"
            : "select f_insert_estmv(1, " + p + ", 0, 'UN', 'UN', 1, 'E', 'G', 1, 'BENCH', 'BENCH', 0, null)";
        PGresult *r = PQexec(c, sql.c_str());
        const ExecStatusType st = PQresultStatus(r);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) erro = PQresultErrorMessage(r);
        PQclear(r);
    }
    PQfinish(c);
}

// s taken by `sessoes` sessions posting g_movimentos each at once.
double Rodada(int sessoes, bool nus)
{
    std::vector<std::string> erros(static_cast<size_t>(sessoes));
    std::vector<std::thread> fios;
    const auto t = std::chrono::steady_clock::now();
    for (int s = 0; s < sessoes; ++s) fios.emplace_back(Sessao, s, g_movimentos, nus, std::ref(erros[size_t(s)]));
    for (auto &f : fios) f.join();
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
    for (const auto &e : erros)
        if (!e.empty()) throw std::runtime_error(e);
    return segundos;
}

void ComandosNus(benchmark::State &s)
{
    const int sessoes = int(s.range(0));
    for (auto _ : s) {
        const double segundos = Rodada(sessoes, true);
        g_vazaoNus[sessoes] = sessoes * g_movimentos / segundos;
        if (sessoes == 1) g_nus = segundos / g_movimentos;
    }
}

void Movimentos(benchmark::State &s)
{
    const int sessoes = int(s.range(0));
    for (auto _ : s) {
        const double segundos = Rodada(sessoes, false);
        g_vazao[sessoes] = sessoes * g_movimentos / segundos;
    }
    s.counters["movimentos_por_s"] = g_vazao[sessoes];
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        if (zvbench::Fumaca()) g_movimentos = 20;
        Preparar();
        // the rows and the connection path warmed once, so the first case timed pays no more
        // than the others
        {
            std::string erro;
            Sessao(0, zvbench::Fumaca() ? 1 : kProdutos, false, erro);
            if (!erro.empty()) throw std::runtime_error(erro);
        }
        zvbench::Caso("Movimento_Funcao", Movimentos)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
        zvbench::Caso("Movimento_ComandosNus", ComandosNus)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
        zvbench::Caso("Movimento_Funcao", Movimentos)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(1);
        zvbench::Caso("Movimento_ComandosNus", ComandosNus)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(1);
        status = zvbench::Executar(argc, argv);
        ExecutarComando(QStringLiteral("delete from estmv where estmvprocod between :0 and :1"),
                        QVariantList{kPrimeiroProduto, kPrimeiroProduto + kProdutos - 1});
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_movimento_estoque: %s\n", e.what());
        return 1;
    }
    // the scaling target (8 sessions give at least 4x the throughput of one) is stated as its
    // inverse, so that every target reads "at most": one session's throughput over eight's <= 0.25
    const bool custoMedido = g_nus > 0 && g_vazao.count(1);
    const bool escalaMedida = g_vazao.count(1) && g_vazao.count(8) && g_vazao[8] > 0;
    if (!zvbench::Alvo("movimento / update + insert nus", custoMedido ? (1.0 / g_vazao[1]) / g_nus : -1, 2.0)) status = 1;
    if (!zvbench::Alvo("vazão de 1 sessão / de 8 sessões", escalaMedida ? g_vazao[1] / g_vazao[8] : -1, 0.25)) status = 1;
    if (!zvbench::Fumaca() && g_vazaoNus.count(1) && g_vazaoNus.count(8))
        std::printf("comandos nus, 8 sessões / 1: %.2f (o que a máquina dá, para comparar)\n", g_vazaoNus[8] / g_vazaoNus[1]);
    return zvbench::Concluir(status);
}
