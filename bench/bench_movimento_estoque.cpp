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
//   - the movement takes no global lock: eight sessions scale its throughput as they scale the
//     bare pairs' in the same minutes; the bare pairs' scaling over the movement's at most 1.15.
//     This was "8 sessions give at least 4x the throughput of one" (one session's throughput
//     over eight's at most 0.25), but that is the machine's figure, not the movement's: the bare
//     pairs themselves gave 4.6x on a quiet 8-core machine and 3.4x-3.7x with other work on it,
//     and the movement followed them (0.18x to 0.29x). 1.15 is 4.6 / 4, the old target's margin
//     on the machine where it was met; the old figure is still printed, for comparison.
//     The bare pairs' scaling counts at most as 4.6x: on a machine that gives them more (5.07x
//     beside a movement of 4.46x in a run of every program), the movement is not asked for more
//     than the old target's 4x with that margin. A global lock still puts the movement near 1x.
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

// Movements or bare pairs per second of `sessoes` sessions, from the seconds of their turn
// (0 when it did not run).
double Vazao(const char *turno, int sessoes)
{
    const double segundos = zvbench::Tempo(std::string(turno) + "_" + std::to_string(sessoes) + "/8");
    return segundos > 0 ? sessoes * g_movimentos / segundos : 0;
}

// The bare pairs' scaling on a quiet 8-core machine, where the limit of 1.15 was set (4.6 / 4).
constexpr double kEscalaMaquinaQuieta = 4.6;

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
        // one session and eight, the movements and the bare pairs, timed in turns nine times
        // (zvbench::CasoEmTurnos): a round of a second or two measured once swung with the machine,
        // and with three turns one bare round of one session twice as slow as the others (2.78 s
        // against 1.36 s for the movements, 1.65 s alone) made the median and a scaling of 1.67x;
        // with five the turns' median went from 0.84x to 1.15x between runs
        std::vector<zvbench::Turno> turnos;
        for (const int sessoes : {1, 8})
            for (const bool nus : {false, true})
                turnos.push_back({std::string(nus ? "Movimento_ComandosNus_" : "Movimento_Funcao_") + std::to_string(sessoes),
                                  [sessoes, nus] { Rodada(sessoes, nus); }});
        zvbench::CasoEmTurnos("Movimentos", 8, [](int64_t) {}, turnos)->Unit(benchmark::kMillisecond)->Iterations(zvbench::Fumaca() ? 1 : 9);
        status = zvbench::Executar(argc, argv);
        ExecutarComando(QStringLiteral("delete from estmv where estmvprocod between :0 and :1"),
                        QVariantList{kPrimeiroProduto, kPrimeiroProduto + kProdutos - 1});
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_movimento_estoque: %s\n", e.what());
        return 1;
    }
    // the scaling target (8 sessions give at least 4x the throughput of one) is stated as its
    // inverse, so that every target reads "at most": one session's throughput over eight's <= 0.25
    const double vazao1 = Vazao("Movimento_Funcao", 1), vazao8 = Vazao("Movimento_Funcao", 8);
    const double nus1 = Vazao("Movimento_ComandosNus", 1), nus8 = Vazao("Movimento_ComandosNus", 8);
    if (!zvbench::Alvo("movimento / update + insert nus", vazao1 > 0 && nus1 > 0 ? nus1 / vazao1 : -1, 2.0)) status = 1;
    // the scaling of eight sessions is the machine's (free cores, the log's writer): the
    // movement's is judged against the bare pairs' of the same minutes
    const bool medidas = vazao1 > 0 && vazao8 > 0 && nus1 > 0 && nus8 > 0;
    // taken turn by turn (the four rounds of a turn lie seconds apart), the median of the turns:
    // (nus8 / nus1) / (vazao8 / vazao1) is, in seconds, (movement 8 / movement 1) over (bare 8 /
    // bare 1); by the medians of each round apart it gave 1.17x and 1.67x in two runs. The bare
    // pairs' scaling counts at most as kEscalaMaquinaQuieta: eight sessions post eight times the
    // movements of one, so their seconds grow at least 8 / 4.6 times
    if (!zvbench::AlvoCrescimentoSobreNus("vazão de 8 sessões / de 1: comandos nus (até 4,6x) / movimento", "Movimento_Funcao_8/8",
                                          "Movimento_Funcao_1/8", "Movimento_ComandosNus_8/8", "Movimento_ComandosNus_1/8", 1.15,
                                          8 / kEscalaMaquinaQuieta))
        status = 1;
    if (!zvbench::Fumaca() && medidas)
        std::printf("8 sessões / 1: movimento %.2f, comandos nus %.2f (o que a máquina dá); 1 sessão / 8: %.2f\n",
                    vazao8 / vazao1, nus8 / nus1, vazao1 / vazao8);
    return zvbench::Concluir(status);
}
