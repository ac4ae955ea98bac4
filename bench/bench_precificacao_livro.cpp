// The retail book pricing at a store's sizes:
//  - selecting a book of 50 000 products (one read, every filter bound, each row converted)
//    costs at most 1.5x its bare SELECT of the same pairs;
//  - saving 20 000 changed rows (price row with its markup and previous price, stock row,
//    supplier rule) in one transaction costs at most 3x their bare statements, and grows from
//    2 000 to 20 000 rows at most 1.1x as much as the bare statements of the same rows in one set,
//    their growth counted at least as the rows' 10x (linear; the target was "20 000 at most 11x
//    2 000", a figure of the machine too: see docs/desempenho.md).
// The products and the book are generated (codes from 398500001, book 39850 of the demo's
// company 1) and stay in the database; run it on a database of its own (scripts/bench.sh and
// bench/fumaca.sh create one).
// The bare statements of 20 000 rows take most of the run (60 000 statements, each one round
// trip, over a minute: run once), so it grows with the machine's load; the products are
// generated in seconds, and the save of 20 000 rows lasts seconds (five of them are timed,
// each on its rows read again and changed, untimed, just before).
//
//   bench_precificacao_livro [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "fumaca.h"
#include "PrecosNusEmConjunto.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "pricing/formation/PrecificacaoLivro.h"
#include "pricing/formation/SelecaoPrecificacao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int PrimeiroProduto = 398500000, Empresa = 1, Departamento = 3985, Livro = 39850;
std::map<std::pair<std::string, int>, double> g_tempos;   // (case, size) -> seconds per call
int g_produtos = 0;

// "PRODUTO VAREJO nnnnnnnnnn": one stock packaging, one stock row of the company with its last
// entry and one price row in the book with a markup each.
void Gerar(int produtos)
{
    if (g_produtos >= produtos) return;
    ExecutarComando(QStringLiteral("insert into depp (deppcod, deppdes) values (3985, 'DEPTO BENCH VAREJO') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpsta, lpempparcod) values (:0, 'LIVRO BENCH VAREJO', 'SP', 'A', :1) "
                                   "on conflict do nothing"),
                    {Livro, Empresa});
    const int existentes = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from pro where procod > :0 and procod <= :1"),
                                                        {PrimeiroProduto, PrimeiroProduto + 1000000}));
    if (existentes < produtos) {
        const QVariantList faixa{PrimeiroProduto + existentes + 1, PrimeiroProduto + produtos};
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proncm, prodeppcod) select g, 'PRODUTO VAREJO ' || lpad(cast(g as varchar), 10, '0'), "
                                       "'10063021', 3985 from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                        faixa);
        ExecutarComando(QStringLiteral("select setval('uve_uvecod_seq', greatest((select max(uvecod) from uve), (select last_value from uve_uvecod_seq)))"));
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvedes, uveun, uvemult, uvedispven, uvetipo) select g, 'UNIDADE', 'UN', 1, 'S', 'P' "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g"),
                        faixa);
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estvlnfultentr, estvlfreteultentr, estcustocompra, estcustoreal) "
                                       "select :0, g, 10, 1, 11, 11 from generate_series(cast(:1 as integer), cast(:2 as integer)) g on conflict do nothing"),
                        QVariantList{Empresa, faixa[0], faixa[1]});
        ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precovlvendafuturo, precomarkupideal) "
                                       "select :0, g, 14, 14, 30 from generate_series(cast(:1 as integer), cast(:2 as integer)) g on conflict do nothing"),
                        QVariantList{Livro, faixa[0], faixa[1]});
        for (const char *t : {"pro", "uve", "est", "preco"}) ExecutarComando(QStringLiteral("vacuum analyze ") + QString::fromLatin1(t));
    }
    g_produtos = produtos;
}

// the book and the department (as the user filters); with a count, n products only, from the
// (desde + 1)-th
TFiltrosPrecificacao filtros(int produtos = 0, int desde = 0)
{
    TFiltrosPrecificacao f;
    f.departamento = Departamento;
    f.livros = {Livro};
    for (int i = 1; i <= produtos; ++i) f.produtos << PrimeiroProduto + desde + i;
    return f;
}

void Registrar(benchmark::State &s, const char *caso, int n, double total)
{
    if (s.iterations() > 0) g_tempos[{caso, n}] = total / double(s.iterations());
}

// The book's selection and the bare SELECT of the same rows, timed in turns (fumaca.h): a
// second each, and timed as cases apart one slow read beside a busy neighbour decided.
std::vector<zvbench::Turno> TurnosSelecao(int n)
{
    return {{"Selecao", [n] {
                 TPrecificacaoLivro livro;
                 livro.Carregar(LerPrecosLivro(filtros()));   // the department holds the n products generated so far
                 if (int(livro.Linhas.size()) != n) throw std::runtime_error("seleção incompleta");
             }},
            {"SelecaoBruta", [n] {
                 auto q = AbrirConsulta(QStringLiteral("select p.*, e.*, pr.* from lp l join est e on e.estempparcod = l.lpempparcod "
                                                       "join pro p on p.procod = e.estprocod left join preco pr on pr.precolpcod = l.lpcod "
                                                       "and pr.precoprocod = p.procod where l.lpcod = :0 and p.prodeppcod = :1 order by p.prodes"),
                                        {Livro, Departamento});
                 int linhas = 0;
                 for (; !q->eof(); q->proximo()) ++linhas;
                 if (linhas != n) throw std::runtime_error("seleção incompleta");
             }}};
}

TPrecificacaoLivro livroCom(int quantidade, int desde = 0)
{
    TPrecificacaoLivro livro;
    livro.Carregar(LerPrecosLivro(filtros(quantidade, desde)));
    livro.Editando = true;
    return livro;
}

std::map<int, TPrecificacaoLivro> g_livros;   // size -> the book one save writes
int64_t g_maiorGravar = 0;                     // the largest save's products

// The book of the next n products of the largest save's (fumaca.h, ProximaParte) read again and
// every row's markup changed: ten saves of 2 000 rows write the rows of one save of 20 000. A
// row still at the markup another size saved would be left untouched by the save, so every run
// reads again.
void LivroAlterado(int64_t n)
{
    // the book of the run before freed first (fumaca.h, CasoTamanhosEmTurnosRestaurados)
    g_livros.erase(int(n));
    TPrecificacaoLivro &livro = g_livros[int(n)];
    livro = livroCom(int(n), zvbench::ProximaParte(n, g_maiorGravar) * int(n));
    for (int i = 0; i < int(livro.Linhas.size()); ++i)
        livro.Alterar(i, [](TLinhaPrecificacao &l) { l.precomarkupideal += Decimal(1); });
}

// The same rows for the bare statements in one set (PrecosNusEmConjunto.h), their own parts
// of the largest save's rows taken in turn (fumaca.h, ProximaParte).
std::map<int, std::vector<TLinhaPrecificacao>> g_nus;

void LinhasNus(int64_t n)
{
    g_nus.erase(int(n));
    auto &linhas = g_nus[int(n)];
    linhas = livroCom(int(n), zvbench::ProximaParte(n, g_maiorGravar, 1) * int(n)).Linhas;
    for (auto &l : linhas) l.precomarkupideal += Decimal(1);
}

void GravarNus(int64_t n)
{
    GravarPrecosNusEmConjunto(g_nus.at(int(n)));
}

void Gravar(int64_t n)
{
    static const int dono = 0;
    if (g_livros.at(int(n)).Gravar(&dono, 1).alterados != n) throw std::runtime_error("gravação incompleta");
}

// The same rows by bare statements in one transaction: the price row, the stock row, the rule.
void GravarBruto(benchmark::State &s)
{
    const int n = int(s.range(0));
    Gerar(zvbench::Fumaca() ? 2000 : 50000);
    TPrecificacaoLivro livro = livroCom(n);
    double total = 0;
    for (auto _ : s) {
        const auto t0 = std::chrono::steady_clock::now();
        ExecutarComando(QStringLiteral("begin"));
        for (auto &l : livro.Linhas) {
            l.precomarkupideal += Decimal(1);
            ExecutarComando(QStringLiteral("update preco set precomarkupideal = :0, precoalthorario = now(), precoaltusuparcod = 1 "
                                           "where precolpcod = :1 and precoprocod = :2"),
                            {QVariant::fromValue(l.precomarkupideal), l.lpcod, l.procod});
            ExecutarComando(QStringLiteral("update est set estvlnfultentr = :0, estcustoreal = :1 where estprocod = :2 and estempparcod = :3"),
                            {QVariant::fromValue(l.estvlnfultentr), QVariant::fromValue(l.estcustoreal), l.procod, Empresa});
            ExecutarComando(QStringLiteral("update fpe set fpefrete = 10 where fpeforparcod = 0 and fpeprocod = :0 and fpeempparcod = :1"),
                            {l.procod, Empresa});
        }
        ExecutarComando(QStringLiteral("commit"));
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    Registrar(s, "gravar bruto", n, total);
}

double Tempo(const char *caso, int n)
{
    const auto i = g_tempos.find({caso, n});
    return i == g_tempos.end() ? 0 : i->second;
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        for (int64_t n : zvbench::Tamanhos({500, 50000})) {
            zvbench::CasoEmTurnos("Selecoes", n, [](int64_t q) { Gerar(int(q)); }, TurnosSelecao(int(n)))
                ->Unit(benchmark::kMillisecond)
                // nine turns: the median of five moved from 1.16x to 1.58x between runs
                ->Iterations(zvbench::Fumaca() ? 1 : 9);
        }
        const std::vector<int64_t> gravar = zvbench::Tamanhos({200, 2000, 20000});
        // once: one row a statement, 20 000 rows take over a minute, and saving is a small
        // fraction of it
        for (int64_t n : gravar) zvbench::Caso("GravarBruto", GravarBruto)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(1);
        // The saves of 2 000 and 20 000 rows timed in turns (fumaca.h), nineteen of each: timed as
        // cases apart the ratio of the sizes swung with what ran beside them (eleven turns gave
        // 0.89x-1.13x from run to run, fifteen 0.93x-1.23x in the first minutes of runs of every
        // program, 1.05x alone). The turns are of
        // equal length, each smaller save on rows of its own, and beside them the bare statements
        // of the same rows in one set (PrecosNusEmConjunto.h), as in the wholesale formation's
        // benchmark: the target is how the save grows over how they grow (9.74x to 12.39x by
        // itself between runs with one save of 2 000 rows a turn).
        const std::vector<int64_t> turnos = zvbench::Tamanhos({2000, 20000});
        g_maiorGravar = turnos.back();
        std::vector<zvbench::Turno> nus;
        for (int64_t n : turnos)
            nus.push_back({"GravarNu_" + std::to_string(n), [n] { GravarNus(n); }, [n] { LinhasNus(n); }, int(turnos.back() / n)});
        zvbench::CasoTamanhosEmTurnosRestaurados(
            "Gravar", turnos, [](int64_t) { Gerar(zvbench::Fumaca() ? 2000 : 50000); }, LivroAlterado, Gravar, std::move(nus), true)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(zvbench::Fumaca() ? 1 : 19);
        status = zvbench::Executar(argc, argv);
        const double gravar20000 = zvbench::Tempo(zvbench::NomeTurnoTamanho("Gravar", 20000, 20000));
        const double bruto20000 = Tempo("gravar bruto", 20000);
        zvbench::AlvoRazao("seleção de um livro de 50 000 produtos / SELECT simples", "Selecao/50000", "SelecaoBruta/50000", 1.5);
        zvbench::Alvo("gravar 20 000 linhas / comandos simples", gravar20000 > 0 && bruto20000 > 0 ? gravar20000 / bruto20000 : -1, 3.0);
        AlvoGravarPrecosLinear();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_precificacao_livro: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
