#pragma once
// What every benchmark program (bench/bench_*.cpp) shares: its smoke mode and the exit code.
//
// Smoke mode: the argument --fumaca runs every case once, on its smallest size only, and
// asserts no timing; the program exits non-zero when a case failed (an exception, a statement
// the server refused, a SkipWithError). The tests run each program so through bench/fumaca.sh;
// scripts/bench.sh runs them without it, at their full sizes. A failed case also makes a full
// run exit non-zero.
//
// A program follows this shape (its cases are registered in main, once the mode is known):
//   int main(int argc, char **argv)
//   {
//       zvbench::LerArgumentos(argc, argv);            // before anything else reads argv
//       ... connect ...
//       for (int64_t n : zvbench::Tamanhos({10000, 1000000}))
//           zvbench::Caso("Caso", Funcao)->Arg(n);
//       int status = zvbench::Executar(argc, argv);
//       if (!zvbench::AlvoRazao("Nosso/1000", "Nosso/1000", "Libpq/1000", 1.5)) status = 1;
//       return zvbench::Concluir(status);              // prints the targets (see Alvos.h)
//   }
#include "Alvos.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>
#include <stdexcept>
#include <string>
#include <vector>

namespace zvbench {

inline bool g_fumaca = false;
inline std::atomic<int> g_falhas{0};

inline bool Fumaca() { return g_fumaca; }

// Takes --fumaca out of the arguments (Google Benchmark refuses arguments it does not know).
inline void LerArgumentos(int &argc, char **argv)
{
    if (argc > 0 && argv[0]) {
        g_programa = argv[0];
        const auto barra = g_programa.find_last_of('/');
        if (barra != std::string::npos) g_programa.erase(0, barra + 1);
    }
    int j = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fumaca") == 0)
            g_fumaca = true;
        else
            argv[j++] = argv[i];
    }
    argc = j;
    argv[argc] = nullptr;
}

// Whether the program's database is its own and is dropped after it (scripts/bench.sh sets
// ZV_BENCH_BANCO_DESCARTAVEL=1): the rows a program wrote by the million need no deleting then.
inline bool BancoDescartavel()
{
    const char *v = std::getenv("ZV_BENCH_BANCO_DESCARTAVEL");
    return v && std::strcmp(v, "1") == 0;
}

// The sizes a case runs at: all of them in ascending order, or the smallest alone in smoke mode.
inline std::vector<int64_t> Tamanhos(std::initializer_list<int64_t> tamanhos)
{
    if (g_fumaca && tamanhos.size() > 1) return {std::min(tamanhos)};
    std::vector<int64_t> v(tamanhos);
    std::sort(v.begin(), v.end());
    return v;
}

// Registers a case. An exception leaving it ends the case as an error (it is reported and
// counted) instead of ending the program halfway; in smoke mode the case runs one iteration.
template <class Funcao>
benchmark::internal::Benchmark *Registrar(const char *nome, Funcao funcao)
{
    auto *b = benchmark::RegisterBenchmark(nome, [funcao](benchmark::State &s) {
        try {
            funcao(s);
        } catch (const std::exception &e) {
            s.SkipWithError(e.what());
        } catch (...) {
            s.SkipWithError("exceção desconhecida");
        }
        if (s.error_occurred()) ++g_falhas;
    });
    if (g_fumaca) b->Iterations(1);
    return b;
}

// A case, its iterations counted on the clock rather than on the program's processor time: most
// cases wait on the server, and counted on processor time a case of 60 ms ran a thousand times
// (a minute) before its time was taken, where forty iterations tell the same.
template <class Funcao>
benchmark::internal::Benchmark *Caso(const char *nome, Funcao funcao)
{
    return Registrar(nome, funcao)->UseRealTime();
}

// A case that times itself (State::SetIterationTime), e.g. a part of each iteration.
template <class Funcao>
benchmark::internal::Benchmark *CasoTempoManual(const char *nome, Funcao funcao)
{
    return Registrar(nome, funcao)->UseManualTime();
}

// One piece of work of a case timed in turns (CasoEmTurnos): its name and one run of it; for a
// work that uses up its state (pending rows it approves, changed prices it saves), `antes` sets
// that state again before every run, untimed. `vezes` runs make one turn's time, their mean,
// each after its own `antes` (see CasoTamanhosEmTurnosIgualados).
struct Turno {
    std::string nome;
    std::function<void()> trabalho;
    std::function<void()> antes = {};
    int vezes = 1;
};

// Works of one size timed in turns: each iteration runs every one of them once, in an order that
// rotates, and times each apart. Whatever runs beside the program then weighs on all of them
// alike, where cases timed a minute apart can each meet another neighbour (a ratio of two
// works that last microseconds swung from 0.9 to 2.6 that way). Each work's seconds per
// iteration are kept under its own name and the size ("Nome/n", as a case's are) for the
// targets, and shown as the case's counters. `preparar` runs first, untimed, with the size; a
// turn's `antes` runs with the case's timer paused too.
template <class Preparar>
benchmark::internal::Benchmark *CasoEmTurnos(const char *nome, int64_t n, Preparar preparar, std::vector<Turno> turnos)
{
    return Caso(nome, [n, preparar, turnos](benchmark::State &s) {
               preparar(n);
               std::vector<std::vector<double>> segundos(turnos.size());
               size_t vez = 0;
               for (auto _ : s) {
                   for (size_t k = 0; k < turnos.size(); ++k) {
                       const size_t i = (vez + k) % turnos.size();
                       double soma = 0;
                       for (int r = 0; r < turnos[i].vezes; ++r) {
                           if (turnos[i].antes) {
                               s.PauseTiming();
                               turnos[i].antes();
                               s.ResumeTiming();
                           }
                           const auto t0 = std::chrono::steady_clock::now();
                           turnos[i].trabalho();
                           soma += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                       }
                       segundos[i].push_back(soma / turnos[i].vezes);
                   }
                   ++vez;
               }
               if (s.iterations() <= 0) return;
               for (size_t i = 0; i < turnos.size(); ++i) {
                   const double porVez = Mediana(segundos[i]);
                   g_tempos[turnos[i].nome + "/" + std::to_string(n)] = porVez;
                   g_segundosPorIteracao[turnos[i].nome + "/" + std::to_string(n)] = segundos[i];
                   s.counters[turnos[i].nome] = benchmark::Counter(porVez);
               }
               // every two works' ratio iteration by iteration (an iteration's runs lie
               // seconds apart, the case's first and last minutes apart), its median:
               // AlvoRazaoPareada
               for (size_t i = 0; i < turnos.size(); ++i)
                   for (size_t j = 0; j < turnos.size(); ++j) {
                       if (i == j) continue;
                       g_razoesPareadas[turnos[i].nome + "/" + std::to_string(n) + "|" + turnos[j].nome + "/" + std::to_string(n)] =
                           MedianaDasRazoes(segundos[i], segundos[j]);
                   }
           })
        ->Arg(n);
}

// Sizes of one work timed in turns (CasoEmTurnos), for a work that uses up its state (approves
// the pending rows, saves the changed prices): every size prepared first (`preparar(n)`, in the
// order given), then each a turn named "nome_<n>" running `trabalho(n)`, with `restaurar(n)`
// before every run of it, untimed, the first runs below included. The sizes take turns, so
// restaurar must set all a run finds (the rows the other sizes wrote or removed too), not only
// undo its own run. The case stands at the largest size, so a target reads
// "nome_<n>/<largest>" (NomeTurnoTamanho). Every size but the last prepared runs once untimed
// after the preparing: its data, written before the larger sizes', is read back into memory as
// the last one's still is. `outros` are more works timed in the same turns (a baseline of the
// largest size), named as given; `igualados`: see CasoTamanhosEmTurnosIgualados.
template <class Preparar, class Trabalho>
benchmark::internal::Benchmark *CasoTamanhosEmTurnosRestaurados(const char *nome, const std::vector<int64_t> &tamanhos, Preparar preparar,
                                                                std::function<void(int64_t)> restaurar, Trabalho trabalho,
                                                                std::vector<Turno> outros = {}, bool igualados = false)
{
    const int64_t maior = *std::max_element(tamanhos.begin(), tamanhos.end());
    std::vector<Turno> turnos;
    for (int64_t n : tamanhos) {
        Turno t{std::string(nome) + "_" + std::to_string(n), [trabalho, n] { trabalho(n); }};
        if (restaurar) t.antes = [restaurar, n] { restaurar(n); };
        if (igualados && n > 0 && maior % n == 0) t.vezes = int(maior / n);
        turnos.push_back(std::move(t));
    }
    for (Turno &t : outros) turnos.push_back(std::move(t));
    return CasoEmTurnos(nome, maior,
                        [preparar, restaurar, trabalho, tamanhos](int64_t) {
                            for (int64_t n : tamanhos) preparar(n);
                            for (size_t i = 0; i + 1 < tamanhos.size(); ++i) {
                                if (restaurar) restaurar(tamanhos[i]);
                                trabalho(tamanhos[i]);
                            }
                        },
                        std::move(turnos));
}

// The same, every size's turn as long as the largest's: a size that divides the largest runs
// largest / n times a turn (each run after its own restaurar), its time their mean. For a target
// on how a work grows with its size in a busy run: a neighbour's burst of a second or two falls
// within a run in proportion to its length, so with one run a turn the shorter size's median
// could leave out the bursts that the longer's took in (the ECF import, linear, about 1.9x alone
// and 2.4x-2.5x in runs of every program); turns of the same length meet them alike.
template <class Preparar, class Trabalho>
benchmark::internal::Benchmark *CasoTamanhosEmTurnosIgualados(const char *nome, const std::vector<int64_t> &tamanhos, Preparar preparar,
                                                              std::function<void(int64_t)> restaurar, Trabalho trabalho)
{
    return CasoTamanhosEmTurnosRestaurados(nome, tamanhos, preparar, std::move(restaurar), trabalho, {}, true);
}

// Which part of its data the next run of a size takes, for turns of equal length over parts
// apart (CasoTamanhosEmTurnosIgualados): the largest size's data cut into maior / n parts, taken
// one after another, so that a turn of the smaller size works once over the same rows as a run
// of the largest, and not largest / n times over the same few rows (which the cache then keeps
// and a save may find already as it writes them).
// `trabalho` tells apart works of one size that take their parts each in its own order.
inline int ProximaParte(int64_t n, int64_t maior, int trabalho = 0)
{
    static std::map<std::pair<int, int64_t>, int64_t> proximas;
    const int64_t partes = n > 0 && maior >= n ? maior / n : 1;
    return int(proximas[{trabalho, n}]++ % partes);
}

// The same for a work that leaves its state as it found it: nothing restored between runs.
template <class Preparar, class Trabalho>
benchmark::internal::Benchmark *CasoTamanhosEmTurnos(const char *nome, const std::vector<int64_t> &tamanhos, Preparar preparar, Trabalho trabalho,
                                                     std::vector<Turno> outros = {})
{
    return CasoTamanhosEmTurnosRestaurados(nome, tamanhos, preparar, {}, trabalho, std::move(outros));
}

inline std::string NomeTurnoTamanho(const char *nome, int64_t n, int64_t maior)
{
    return std::string(nome) + "_" + std::to_string(n) + "/" + std::to_string(maior);
}

// The fiscal files of a month of 10 000 and of 100 000 invoices timed in turns, in one iteration
// of some twenty seconds (timed as cases apart, the smaller two seconds minutes before the
// larger, what ran beside each decided the ratio): `preparar(n)` generates a month, `gerar(n)`
// writes its file and answers its lines. AlvoArquivoFiscal states the target.
template <class Preparar, class Gerar>
benchmark::internal::Benchmark *CasoArquivoFiscalEmTurnos(Preparar preparar, Gerar gerar)
{
    return CasoTamanhosEmTurnos("gerar", Tamanhos({10000, 100000}), preparar,
                                [gerar](int64_t n) {
                                    if (gerar(n) <= 0) throw std::runtime_error("arquivo vazio");
                                })
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
}

// The larger file at most 11x the smaller; false when missed or not measured.
inline bool AlvoArquivoFiscal()
{
    return AlvoRazao("gerar 100000 / 10000", NomeTurnoTamanho("gerar", 100000, 100000), NomeTurnoTamanho("gerar", 10000, 100000), 11);
}

// A case whose iterations are not fixed runs for at least kTempoMinimo seconds on the clock
// (--benchmark_min_time on the command line takes its place).
inline constexpr const char *kTempoMinimo = "--benchmark_min_time=2";

// Runs the registered cases with Google Benchmark's own arguments. Returns the program's exit
// code: 0, or 1 when a case failed or (smoke mode) none ran, 2 for an unknown argument.
inline int Executar(int argc, char **argv)
{
    std::vector<char *> args(argv, argv + argc);
    if (std::none_of(args.begin(), args.end(), [](const char *a) { return a && std::strncmp(a, "--benchmark_min_time", 20) == 0; }))
        args.insert(args.begin() + std::min<std::ptrdiff_t>(argc, 1), const_cast<char *>(kTempoMinimo));
    argc = int(args.size());
    args.push_back(nullptr);
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    ReporterAlvos reporter;
    const size_t rodados = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (g_falhas > 0) {
        std::fprintf(stderr, "%d caso(s) falharam\n", g_falhas.load());
        return 1;
    }
    if (g_fumaca && rodados == 0) {
        std::fprintf(stderr, "nenhum caso rodou\n");
        return 1;
    }
    return 0;
}

} // namespace zvbench
