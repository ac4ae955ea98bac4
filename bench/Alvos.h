#pragma once
// The one way every benchmark program reports its targets. Each case's real time per iteration
// is kept as Google Benchmark reports it (Tempo); after the run the program states each target
// as a measured figure against its limit (Alvo, or AlvoRazao for the ratio of two cases' times)
// and ends with Concluir, which prints the program's table (case, target, measured, ok / MISS)
// and appends the same rows to the file named by ZV_BENCH_RELATORIO, one line each, separated
// by tabs: program, case, limit, measured, ok | MISS | sem medida. scripts/bench.sh gathers them
// into one table. Smoke mode (--fumaca) records no target: no timing is asserted there.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstddef>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace zvbench {

inline bool Fumaca();   // fumaca.h

struct LinhaAlvo {
    std::string caso;
    double limite = 0;
    double medido = 0;     // negative: not measured (a case did not run)
};

inline std::string g_programa = "bench";
inline std::map<std::string, double> g_tempos;   // case (with its arguments) -> seconds per iteration
inline std::map<std::string, double> g_itens;    // case -> units of work per iteration (Itens)
inline std::map<std::string, std::map<std::string, double>> g_contadores;   // case -> its counters
inline std::vector<LinhaAlvo> g_alvos;
// "A|B" -> the median of A's time over B's in each iteration of a case timed in turns
// (fumaca.h, CasoEmTurnos), A and B named as in g_tempos
inline std::map<std::string, double> g_razoesPareadas;
// every iteration's seconds of a work timed in turns, in order, named as in g_tempos
inline std::map<std::string, std::vector<double>> g_segundosPorIteracao;

// The units of work (rows listed, items written) one iteration of a case did: a target per unit
// then compares TempoPorItem. Call at the end of the case with the total over its iterations.
inline void Itens(benchmark::State &s, double total)
{
    if (s.iterations() > 0) s.counters["itens"] = benchmark::Counter(total / double(s.iterations()));
}

// Keeps each case's time while the console shows the run as usual.
class ReporterAlvos : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            if (r.error_occurred || r.iterations <= 0) continue;
            const bool media = r.run_type == Run::RT_Aggregate && r.aggregate_name == "mean";
            if (r.run_type != Run::RT_Iteration && !media) continue;
            // "Caso/arg", without the iterations or repetitions a case fixes
            std::string nome = r.run_name.function_name;
            if (!r.run_name.args.empty()) nome += "/" + r.run_name.args;
            g_tempos[nome] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            if (const auto it = r.counters.find("itens"); it != r.counters.end()) g_itens[nome] = it->second.value;
            for (const auto &[chave, contador] : r.counters) g_contadores[nome][chave] = contador.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// Seconds per iteration of a case that ran ("Caso/arg": its name and arguments); 0 otherwise.
inline double Tempo(const std::string &caso)
{
    const auto it = g_tempos.find(caso);
    return it == g_tempos.end() ? 0.0 : it->second;
}

// Seconds per unit of work of a case that reported its units (Itens); 0 otherwise.
inline double TempoPorItem(const std::string &caso)
{
    const auto it = g_itens.find(caso);
    return it == g_itens.end() || it->second <= 0 ? 0.0 : Tempo(caso) / it->second;
}

// A counter a case reported (s.counters["razao"] ...); 0 when the case did not run.
inline double Contador(const std::string &caso, const std::string &nome)
{
    const auto it = g_contadores.find(caso);
    if (it == g_contadores.end()) return 0.0;
    const auto c = it->second.find(nome);
    return c == it->second.end() ? 0.0 : c->second;
}

// One target: the measured figure (a ratio) must not pass its limit. A measure of 0 or less
// means the cases behind it did not run. Answers whether the target was met (true when not
// measured, and always in smoke mode).
inline bool Alvo(const std::string &caso, double medido, double limite)
{
    if (Fumaca()) return true;
    g_alvos.push_back({caso, limite, medido > 0 ? medido : -1});
    return medido <= 0 || medido <= limite;
}

inline double RazaoPareada(const std::string &numerador, const std::string &denominador);   // below

// The ratio of two cases' times against its limit. Two works timed in the same turns give their
// ratio turn by turn (RazaoPareada): the ratio of their medians could take each from other
// minutes of a busy run.
inline bool AlvoRazao(const std::string &caso, const std::string &numerador, const std::string &denominador, double limite)
{
    if (const double pareada = RazaoPareada(numerador, denominador); pareada > 0) return Alvo(caso, pareada, limite);
    const double a = Tempo(numerador), b = Tempo(denominador);
    return Alvo(caso, a > 0 && b > 0 ? a / b : -1, limite);
}

// The ratio of two works timed in the same turns, taken iteration by iteration and its median:
// a load that changes over the case's minutes weighs on both runs of an iteration, where the
// two works' medians can each come from other minutes (the ECF import, one run: 2.61x by its
// medians, 1.93x by its iterations).
inline double RazaoPareada(const std::string &numerador, const std::string &denominador)
{
    const auto it = g_razoesPareadas.find(numerador + "|" + denominador);
    return it == g_razoesPareadas.end() ? -1 : it->second;
}
inline bool AlvoRazaoPareada(const std::string &caso, const std::string &numerador, const std::string &denominador, double limite)
{
    return Alvo(caso, RazaoPareada(numerador, denominador), limite);
}
// The median of a work's runs (the mean of the middle two for an even count): one run that met
// a neighbour's burst, or a checkpoint, moves it no more than any other run.
inline double Mediana(std::vector<double> v)
{
    if (v.empty()) return 0;
    const size_t m = v.size() / 2;
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(m), v.end());
    if (v.size() % 2) return v[m];
    const double alto = v[m];
    return (*std::max_element(v.begin(), v.begin() + std::ptrdiff_t(m)) + alto) / 2;
}

// The median of a[k] / b[k] over the runs both series have: two works timed in the same turns
// compared turn by turn (0 when no run has both).
inline double MedianaDasRazoes(const std::vector<double> &a, const std::vector<double> &b)
{
    std::vector<double> razoes;
    for (size_t k = 0; k < a.size() && k < b.size(); ++k)
        if (b[k] > 0) razoes.push_back(a[k] / b[k]);
    return Mediana(razoes);
}

// How a work grows from a smaller size to a larger one against how its bare statements grow
// between the same sizes, all four timed in the same turns: each iteration's
// (maior / menor) / (maiorNu / menorNu), their median; 1.0 grows as the bare statements do. For
// linearity on a machine whose cost per row itself grows with the rows one statement handles
// (the processor's caches), where the bare ratio of the sizes measures the machine as much as the
// work; an iteration's four runs lie seconds apart, so what runs beside them weighs on all four.
// `nuMinimo`: the bare statements' growth taken at least as this, where the limit was set on a
// machine that grew them so much and a machine that grows them less must not ask the work for more.
inline bool AlvoCrescimentoSobreNus(const std::string &caso, const std::string &maior, const std::string &menor, const std::string &maiorNu,
                                    const std::string &menorNu, double limite, double nuMinimo = 0)
{
    const auto serie = [](const std::string &nome) {
        const auto it = g_segundosPorIteracao.find(nome);
        return it == g_segundosPorIteracao.end() ? std::vector<double>{} : it->second;
    };
    const std::vector<double> a = serie(maior), b = serie(menor), c = serie(maiorNu), d = serie(menorNu);
    std::vector<double> razoes;
    for (size_t k = 0; k < a.size() && k < b.size() && k < c.size() && k < d.size(); ++k)
        if (b[k] > 0 && c[k] > 0 && d[k] > 0) razoes.push_back((a[k] / b[k]) / std::max(c[k] / d[k], nuMinimo));
    return Alvo(caso, razoes.empty() ? -1 : Mediana(razoes), limite);
}
// How the cost grows: the time per unit at the larger size against the time per unit at the
// smaller one (1.0: linear) must not pass the limit.
// The ratio of two cases' times per unit of work against its limit.
inline bool AlvoRazaoPorItem(const std::string &caso, const std::string &numerador, const std::string &denominador,
                             double limite)
{
    const double a = TempoPorItem(numerador), b = TempoPorItem(denominador);
    return Alvo(caso, a > 0 && b > 0 ? a / b : -1, limite);
}

// Two sizes timed in the same turns give the ratio turn by turn, as AlvoRazao does.
inline bool AlvoLinear(const std::string &caso, const std::string &menor, double nMenor, const std::string &maior,
                       double nMaior, double limite)
{
    if (const double pareada = RazaoPareada(maior, menor); pareada > 0) return Alvo(caso, pareada * nMenor / nMaior, limite);
    const double a = Tempo(menor), b = Tempo(maior);
    return Alvo(caso, a > 0 && b > 0 ? (b / nMaior) / (a / nMenor) : -1, limite);
}

inline const char *Situacao(const LinhaAlvo &l) { return l.medido < 0 ? "sem medida" : l.medido <= l.limite ? "ok" : "MISS"; }

// Prints the targets, writes them to ZV_BENCH_RELATORIO, and answers the program's exit code:
// the status given, or 1 when a target was missed.
inline int Concluir(int status)
{
    if (Fumaca()) return status;
    bool falta = false;
    std::FILE *arquivo = nullptr;
    if (const char *caminho = std::getenv("ZV_BENCH_RELATORIO"); caminho && *caminho) arquivo = std::fopen(caminho, "a");
    std::printf("\nAlvos de %s:\n", g_programa.c_str());
    for (const LinhaAlvo &l : g_alvos) {
        const char *sit = Situacao(l);
        if (l.medido >= 0 && l.medido > l.limite) falta = true;
        if (l.medido < 0) std::printf("  %-48s <= %-8.2f %-8s %s\n", l.caso.c_str(), l.limite, "-", sit);
        else std::printf("  %-48s <= %-8.2f %-8.2f %s\n", l.caso.c_str(), l.limite, l.medido, sit);
        if (arquivo) std::fprintf(arquivo, "%s\t%s\t%.2f\t%.2f\t%s\n", g_programa.c_str(), l.caso.c_str(), l.limite, l.medido, sit);
    }
    if (g_alvos.empty()) {
        std::printf("  (nenhum alvo medido)\n");
        if (arquivo) std::fprintf(arquivo, "%s\t-\t-\t-\tsem alvo\n", g_programa.c_str());
    }
    if (arquivo) std::fclose(arquivo);
    std::fflush(stdout);
    return falta ? 1 : status;
}

} // namespace zvbench
