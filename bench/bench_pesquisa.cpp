// The search dialog over the parties: its first page must take the same time over 1 000 000
// parties as over 10 000. Each case runs at both sizes; targets: the ratio 1 000 000 / 10 000
// of the first page and of the rare search at most 1.5x (the same time, within the noise of a
// shared machine).
//   primeira pagina  the listing as the dialog opens it (name order, "%"): the name index;
//   busca rara       two words of a party's name typed in the name column, found in a few
//                    rows at any size: the trigram index;
//   busca comum      two common words ("MARIA JOSE", 1% of the table): its cost follows the
//                    number of matching rows, so it grows with the table; shown for reference.
//
// The rows are generated into "par" with names made of a first name, a second name, a surname
// and a number (codes from 50 000 101 on), plus twenty distinctive ones (50 000 001 to 50 000 020).
// A party is never deleted (the database refuses it), so the generated rows grow with the
// sizes: the larger size adds what it lacks to the rows of the smaller one, and they stay in
// the database. Run it on a database of its own (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_pesquisa [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, every case once on the 10 000 rows only, no timing asserted and no
// ratio; exits non-zero when a case fails (see fumaca.h). The tests run it so through
// bench/fumaca.sh.
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/BancoDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/data/DataSet.h"
#include "framework/search/FormL.h"
#include "framework/crud/BarraStatus.h"
#include "framework/core/Excecao.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>

namespace {

int g_linhas = -1;                                          // generated rows in "par"; -1: not counted yet
std::map<std::pair<std::string, int>, double> g_tempos;   // (case, rows) -> seconds per search

constexpr int PrimeiroCodigo = 50000000;                   // the distinctive rows follow it
constexpr int PrimeiroGerado = PrimeiroCodigo + 100;       // the generated rows follow it
constexpr int MaximoLinhas = 10000000;

// The lookup SQL of a party code edit, as the windows write it.
const QString SqlLista = QStringLiteral("select parcod, pardes as Descricao, parfan as Fantasia from par where pardes like :0 order by pardes");

void GerarPartes(int linhas)
{
    if (g_linhas < 0)
        g_linhas = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from par where parcod > :0 and parcod <= :1"),
                                                {PrimeiroGerado, PrimeiroGerado + MaximoLinhas}));
    if (g_linhas == linhas) return;
    if (g_linhas > linhas)
        throw Excecao(QStringLiteral("O banco já tem %1 partes geradas, mais que as %2 deste caso: as partes não se excluem, "
                                     "rode o benchmark num banco novo, com os tamanhos em ordem crescente.")
                          .arg(g_linhas)
                          .arg(linhas));
    ExecutarComando(QStringLiteral(
                        "insert into par (parcod, pardes, parfan) "
                        "select :0 + i, "
                        "  (array['MARIA','ANA','JOAO','PEDRO','PAULO','LUCAS','CARLA','RITA','JOSE','MARCOS'])[1 + i % 10] || ' ' || "
                        "  (array['JOSE','LUIZ','CLARA','HELENA','AUGUSTO','VITOR','ALICE','SOFIA','RAFAEL','BRUNO'])[1 + (i / 10) % 10] || ' ' || "
                        "  (array['SILVA','SOUZA','COSTA','SANTOS','OLIVEIRA','PEREIRA','LIMA','CARVALHO','FERREIRA','ALMEIDA',"
                        "         'RIBEIRO','GOMES','MARTINS','ROCHA','DIAS'])[1 + (i / 100) % 15] || ' ' || i, "
                        "  'FANTASIA ' || i "
                        "from generate_series(cast(:1 as integer), cast(:2 as integer)) as g(i)"),
                    {PrimeiroGerado, g_linhas + 1, linhas});
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan) select :0 + k, 'COMERCIAL ZORVANE NORTE ' || k, 'ZN' "
                                   "from generate_series(1, 20) as g(k) on conflict (parcod) do nothing"),
                    PrimeiroCodigo);
    ExecutarComando(QStringLiteral("vacuum analyze par"));
    g_linhas = linhas;
}

// The dialog as PesquisarCodigo leaves it before it is shown: the list SQL with its limit,
// "%" bound, opened, the name column selected.
struct Dialogo {
    TFormL form;
    Dialogo()
    {
        form.QueryLoc->definirSQL(SqlLista + QStringLiteral(" limit 50;"));
        form.QueryLoc->definirParametro(0, QStringLiteral("%"));
        AbrirTabela(*form.QueryLoc);
        QList<TColunaGrade> colunas;
        for (const char *campo : {"parcod", "descricao", "fantasia"}) {
            TColunaGrade c;
            c.campo = QString::fromLatin1(campo);
            colunas << c;
        }
        form.definirColunas(colunas);
        form.selecionarColuna(1);
    }
};

void Registrar(benchmark::State &s, const char *caso, double total)
{
    if (s.iterations() > 0) g_tempos[{caso, int(s.range(0))}] = total / double(s.iterations());
}

void PrimeiraPagina(benchmark::State &s)
{
    GerarPartes(int(s.range(0)));
    Dialogo d;
    double total = 0;
    for (auto _ : s) {
        const auto t0 = std::chrono::steady_clock::now();
        d.form.QueryLoc->fechar();
        d.form.QueryLoc->definirParametro(0, QStringLiteral("%"));
        AbrirTabela(*d.form.QueryLoc);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(d.form.QueryLoc->quantidadeRegistros());
    }
    s.counters["linhas"] = d.form.QueryLoc->quantidadeRegistros();
    Registrar(s, "primeira pagina", total);
}

void Buscar(benchmark::State &s, const char *caso, const QString (&textos)[2])
{
    GerarPartes(int(s.range(0)));
    Dialogo d;
    // two texts in turn, so every search runs (the dialog skips a repeated one)
    int k = 0;
    double total = 0;
    for (auto _ : s) {
        d.form.StatusBar1->definirTextoPainel(1, textos[k++ % 2]);
        const auto t0 = std::chrono::steady_clock::now();
        d.form.ExecutarBusca(true);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(d.form.QueryLoc->quantidadeRegistros());
    }
    s.counters["linhas"] = d.form.QueryLoc->quantidadeRegistros();
    Registrar(s, caso, total);
}

void BuscaRara(benchmark::State &s)
{
    static const QString textos[2] = {QStringLiteral("ZORVANE NORTE"), QStringLiteral("ZORVANE NORT")};
    Buscar(s, "busca rara", textos);
}

void BuscaComum(benchmark::State &s)
{
    static const QString textos[2] = {QStringLiteral("MARIA JOSE"), QStringLiteral("ANA LUIZ")};
    Buscar(s, "busca comum", textos);
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        // All cases at one size, then at the next (the rows grow once per size).
        for (int64_t linhas : zvbench::Tamanhos({10000, 1000000})) {
            zvbench::Caso("PrimeiraPagina", PrimeiraPagina)->Arg(linhas)->Unit(benchmark::kMillisecond);
            zvbench::Caso("BuscaRara", BuscaRara)->Arg(linhas)->Unit(benchmark::kMillisecond);
            zvbench::Caso("BuscaComum", BuscaComum)->Arg(linhas)->Unit(benchmark::kMillisecond);
        }
        status = zvbench::Executar(argc, argv);
        for (const char *caso : {"primeira pagina", "busca rara"}) {
            const auto a = g_tempos.find({caso, 10000}), b = g_tempos.find({caso, 1000000});
            const bool medido = a != g_tempos.end() && b != g_tempos.end() && a->second > 0;
            if (!zvbench::Alvo(std::string(caso) + ", 1 000 000 / 10 000 partes", medido ? b->second / a->second : -1, 1.5)) status = 1;
        }
        if (!zvbench::Fumaca()) {
            const auto a = g_tempos.find({"busca comum", 10000}), b = g_tempos.find({"busca comum", 1000000});
            if (a != g_tempos.end() && b != g_tempos.end() && a->second > 0)
                std::printf("(informação) busca comum, 1 000 000 / 10 000 partes: %.2f\n", b->second / a->second);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_pesquisa: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
