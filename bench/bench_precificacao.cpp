// The wholesale price formation at the pricing manager's sizes:
//  - the selection of one department (5 000 products x 10 books) over a catalogue of 300 000
//    products costs at most 1.5x the same over 30 000 (the product list is read in pages and
//    every filter is bound, so the catalogue's size should hardly count); each catalogue lives
//    in tables of its own (pro, uve, est, preco in schema bench_precificacao_<n>, read through a
//    connection of its own), and the two are timed in the same turns;
//  - saving 20 000 changed rows (price row, stock row, supplier rule) costs at most 3x their bare
//    UPDATE statements in one transaction, and grows from 2 000 to 20 000 rows at most 1.1x as
//    much as the bare statements of the same rows in one set, their growth counted at least as
//    the rows' 10x (linear; the target was "20 000 at most 11x 2 000", a figure of the machine
//    too: see docs/desempenho.md);
//  - the instant Ctrl+F8 over the 50 000 pairs of the selection costs at most 2x the bare UPDATE
//    of those rows, the two timed in the same turns.
// The products, books and prices are generated (codes from 398000001, books 39800 to 39809 of
// the demo's company 1) and stay in the database; run it on a database of its own
// (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_precificacao [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "EsquemaPorTamanho.h"
#include "fumaca.h"
#include "PrecosNusEmConjunto.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "pricing/formation/AtualizacaoInstantaneaPreco.h"
#include "pricing/formation/GravacaoPrecificacao.h"
#include "pricing/formation/SelecaoPrecificacao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int PrimeiroProduto = 398000000, Empresa = 1, Departamento = 398, Livros = 10, PrimeiroLivro = 39800;
std::map<std::pair<std::string, int>, double> g_tempos;   // (case, size) -> seconds per call
int g_catalogo = 0, g_departamento = 0;

int departamentoPara(int catalogo) { return catalogo >= 30000 ? 5000 : catalogo / 6; }

// The catalogue of "PRODUTO PRECO nnnnnnnnnn", one stock packaging and one stock row of the
// company each; its first products form the department, priced in the ten books. Writes the
// tables the search path names first: the program's, or a size's own (EsquemaPorTamanho.h).
void EscreverCatalogo(int catalogo, int existentes)
{
    const int departamento = departamentoPara(catalogo);
    ExecutarComando(QStringLiteral("insert into depp (deppcod, deppdes) values (398, 'DEPTO BENCH PRECO') on conflict do nothing"));
    for (int l = 0; l < Livros; ++l)
        ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpsta, lpempparcod) values (:0, :1, 'SP', 'A', :2) on conflict do nothing"),
                        {PrimeiroLivro + l, QStringLiteral("LIVRO BENCH %1").arg(l), Empresa});
    if (existentes < catalogo) {
        const QVariantList faixa{PrimeiroProduto + existentes + 1, PrimeiroProduto + catalogo};
        // the department's products written with it (an update of every product fires pro's row
        // triggers a second time: a minute over 300 000)
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proncm, prodeppcod) select g, 'PRODUTO PRECO ' || lpad(cast(g as varchar), 10, '0'), "
                                       "'10063021', case when g <= :0 then 398 end "
                                       "from generate_series(cast(:1 as integer), cast(:2 as integer)) g on conflict do nothing"),
                        {PrimeiroProduto + departamento, faixa[0], faixa[1]});
        ExecutarComando(QStringLiteral("select setval('uve_uvecod_seq', greatest((select max(uvecod) from public.uve), (select max(uvecod) from uve), "
                                       "(select last_value from uve_uvecod_seq)))"));
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvedes, uveun, uvemult, uvedispven, uvetipo) select g, 'UNIDADE', 'UN', 1, 'S', 'P' "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g"),
                        faixa);
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estvlnfultentr, estvlfreteultentr, estcustoreal) "
                                       "select :0, g, 10, 1, 11 from generate_series(cast(:1 as integer), cast(:2 as integer)) g on conflict do nothing"),
                        QVariantList{Empresa, faixa[0], faixa[1]});
    }
    // the products written before (a smaller catalogue's department) take this one's
    ExecutarComando(QStringLiteral("update pro set prodeppcod = case when procod <= :0 then 398 else null end where procod > :1 and procod <= :2 "
                                   "and prodeppcod is distinct from case when procod <= :0 then 398 else null end"),
                    {PrimeiroProduto + departamento, PrimeiroProduto, PrimeiroProduto + std::min(existentes, catalogo)});
    ExecutarComando(QStringLiteral("delete from preco where precolpcod between :0 and :1"), {PrimeiroLivro, PrimeiroLivro + Livros - 1});
    ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precovlvendafuturo, precomargideal) "
                                   "select l, p, 10, 11, 20 from generate_series(cast(:0 as integer), cast(:1 as integer)) l, "
                                   "generate_series(cast(:2 as integer), cast(:3 as integer)) p"),
                    {PrimeiroLivro, PrimeiroLivro + Livros - 1, PrimeiroProduto + 1, PrimeiroProduto + departamento});
}

// The catalogue in the program's tables, for the saves and the instant changes (GerarTabelas).
void Gerar(int catalogo)
{
    const int departamento = departamentoPara(catalogo);
    if (g_catalogo >= catalogo && g_departamento == departamento) return;
    const int existentes = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from pro where procod > :0 and procod <= :1"),
                                                        {PrimeiroProduto, PrimeiroProduto + 1000000}));
    EscreverCatalogo(catalogo, existentes);
    for (const char *t : {"pro", "uve", "est", "preco"}) ExecutarComando(QStringLiteral("vacuum analyze ") + QString::fromLatin1(t));
    g_catalogo = catalogo;
    g_departamento = departamento;
}

// The program's tables as the saves and the instant changes have been measured on: a catalogue
// of 300 000 products (the department of 5 000 priced in the ten books).
void GerarTabelas() { Gerar(zvbench::Fumaca() ? 3000 : 300000); }

TFiltrosPrecificacao filtros()
{
    TFiltrosPrecificacao f;
    f.departamento = Departamento;
    for (int l = 0; l < Livros; ++l) f.livros << PrimeiroLivro + l;
    return f;
}

void Registrar(benchmark::State &s, const char *caso, int n, double total)
{
    if (s.iterations() > 0) g_tempos[{caso, n}] = total / double(s.iterations());
}

// The whole department: its count, every page of products and their price rows.
void SelecionarDepartamento(int64_t catalogo)
{
    const TFiltrosPrecificacao f = filtros();
    const int n = ContarProdutosPrecificacao(f, Empresa);
    size_t linhas = 0;
    for (int desde = 0; desde < n; desde += 500) {
        QList<int> codigos;
        for (const auto &p : LerProdutosPrecificacao(f, Empresa, 500, desde)) codigos << p.procod;
        linhas += LerPrecosPrecificacao(f, codigos).size();
    }
    if (linhas != size_t(departamentoPara(int(catalogo))) * Livros) throw std::runtime_error("seleção incompleta");
}

// Each catalogue size in tables of its own (pro, uve, est, preco) with a connection of its own,
// so that the sizes' selections are timed in the same turns (EsquemaPorTamanho.h).
std::unique_ptr<EsquemasPorTamanho> g_catalogos;

// The rows of the products from the (desde + 1)-th on, ten books each, the first `quantidade`.
std::vector<TLinhaPrecificacao> linhasAlteradas(int quantidade, int desde = 0)
{
    const TFiltrosPrecificacao f = filtros();
    QList<int> codigos;
    for (int i = 1; i <= (quantidade + Livros - 1) / Livros; ++i) codigos << PrimeiroProduto + desde + i;
    std::vector<TLinhaPrecificacao> r = LerPrecosPrecificacao(f, codigos);
    if (int(r.size()) > quantidade) r.resize(size_t(quantidade));
    return r;
}

std::map<int, std::vector<TLinhaPrecificacao>> g_gravar;   // size -> the rows one save writes
int64_t g_maiorGravar = 0;                                   // the largest save's rows

// The next n rows of the largest save's (fumaca.h, ProximaParte) read again with their future
// price changed: ten saves of 2 000 rows write the rows of one save of 20 000. A row still at
// the price another size saved would be left untouched by the save, so every run reads again.
void LinhasAlteradas(int64_t n)
{
    // the rows of the run before freed first, not after the new ones are read: their memory
    // would go back to the system just before the timed save (fumaca.h, CasoTamanhosEmTurnosRestaurados)
    g_gravar.erase(int(n));
    auto &linhas = g_gravar[int(n)];
    const int produtos = int((n + Livros - 1) / Livros);
    linhas = linhasAlteradas(int(n), zvbench::ProximaParte(n, g_maiorGravar) * produtos);
    for (auto &l : linhas) l.precovlvendafuturo += Decimal(1);
}

// The same rows for the bare statements in one set (PrecosNusEmConjunto.h), their own parts
// of the largest save's rows taken in turn (fumaca.h, ProximaParte).
std::map<int, std::vector<TLinhaPrecificacao>> g_nus;

void LinhasNus(int64_t n)
{
    g_nus.erase(int(n));
    auto &linhas = g_nus[int(n)];
    const int produtos = int((n + Livros - 1) / Livros);
    linhas = linhasAlteradas(int(n), zvbench::ProximaParte(n, g_maiorGravar, 1) * produtos);
    for (auto &l : linhas) l.precovlvendafuturo += Decimal(1);
}

void GravarNus(int64_t n)
{
    GravarPrecosNusEmConjunto(g_nus.at(int(n)));
}

void Gravar(int64_t n)
{
    static const int dono = 0;
    if (GravarPrecificacao(&dono, g_gravar.at(int(n)), 1).alterados != n) throw std::runtime_error("gravação incompleta");
}

// The same rows by bare statements: the price row, the stock row once per product, the rule.
void GravarBruto(benchmark::State &s)
{
    GerarTabelas();
    auto linhas = linhasAlteradas(int(s.range(0)));
    double total = 0;
    for (auto _ : s) {
        const auto t0 = std::chrono::steady_clock::now();
        ExecutarComando(QStringLiteral("begin"));
        int anterior = 0;
        for (auto &l : linhas) {
            l.precovlvendafuturo += Decimal(1);
            ExecutarComando(QStringLiteral("update preco set precovlvendafuturo = :0, precoalthorario = now(), precoaltusuparcod = 1 "
                                           "where precolpcod = :1 and precoprocod = :2"),
                            {QVariant::fromValue(l.precovlvendafuturo), l.lpcod, l.procod});
            if (l.procod == anterior) continue;
            anterior = l.procod;
            ExecutarComando(QStringLiteral("update est set estvlnfultentr = :0, estcustoreal = :1 where estprocod = :2 and estempparcod = :3"),
                            {QVariant::fromValue(l.estvlnfultentr), QVariant::fromValue(l.estcustoreal), l.procod, Empresa});
            ExecutarComando(QStringLiteral("update fpe set fpefrete = 10 where fpeforparcod = 0 and fpeprocod = :0 and fpeempparcod = :1"),
                            {l.procod, Empresa});
        }
        ExecutarComando(QStringLiteral("commit"));
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    Registrar(s, "gravar bruto", int(s.range(0)), total);
}

// Every future price of the books raised, untimed, before each instant change and its bare
// UPDATE, so that both write every pair.
void ElevarFuturos()
{
    ExecutarComando(QStringLiteral("update preco set precovlvendafuturo = precovlvendafuturo + 1 where precolpcod between :0 and :1"),
                    {PrimeiroLivro, PrimeiroLivro + Livros - 1});
}

// Ctrl+F8 over the department's pairs of the ten books and the bare UPDATE of those rows, timed
// in the same turns (as cases apart, three runs each a minute apart, the ratio went from 1.13x to
// 2.08x between runs).
std::vector<zvbench::Turno> TurnosInstantaneo()
{
    const TFiltroSQL pares = ConsultaParesPrecificacao(filtros(), Empresa);
    return {{"Instantaneo",
             [pares] {
                 static const int dono = 0;
                 AtribuirFuturoAoAtual(&dono, pares, 1);
             },
             ElevarFuturos},
            {"InstantaneoBruto",
             [] {
                 ExecutarComando(QStringLiteral("update preco set precovlvendaatual = precovlvendafuturo, precoalthorario = now(), precoaltusuparcod = 1 "
                                                "where precolpcod between :0 and :1 and precoprocod in (select procod from pro where prodeppcod = 398)"),
                                 {PrimeiroLivro, PrimeiroLivro + Livros - 1});
             },
             ElevarFuturos}};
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
        // the department's selection over each catalogue, the sizes in the same turns, nine of
        // them: timed as cases apart, three selections of each size minutes apart, the ratio went
        // from 1.21x to 1.49x between runs with what ran beside each
        g_catalogos = std::make_unique<EsquemasPorTamanho>(QStringLiteral("bench_precificacao"), QStringList{"pro", "uve", "est", "preco"});
        const std::vector<int64_t> catalogos = zvbench::Fumaca() ? std::vector<int64_t>{3000} : std::vector<int64_t>{30000, 300000};
        std::vector<zvbench::Turno> selecoes;
        for (int64_t n : catalogos)
            selecoes.push_back({"Selecao_" + std::to_string(n), [n] { SelecionarDepartamento(n); }, [n] { g_catalogos->usar(n); }});
        zvbench::CasoEmTurnos("Selecoes", catalogos.back(),
                              [catalogos](int64_t) {
                                  for (int64_t n : catalogos) {
                                      g_catalogos->criar(n, [](int64_t c) { EscreverCatalogo(int(c), 0); });
                                      // its pages read once, as a window's first selection
                                      g_catalogos->usar(n);
                                      SelecionarDepartamento(n);
                                  }
                              },
                              std::move(selecoes))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(zvbench::Fumaca() ? 1 : 9);
        const std::vector<int64_t> gravar = zvbench::Tamanhos({200, 2000, 20000});
        // once: one row a statement, 20 000 rows take over a minute, and saving is a small
        // fraction of it
        for (int64_t n : gravar) zvbench::Caso("GravarBruto", GravarBruto)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(1);
        // The saves of 2 000 and 20 000 rows timed in turns (fumaca.h), eleven of each: timed as
        // cases apart, the larger after the smaller, the ratio measured what the earlier saves
        // left behind and what ran beside them. The turns are of equal length, each smaller save
        // on rows of its own (ten saves of 2 000 rows write the rows of the save of 20 000 once):
        // with one save of 2 000 rows a turn the ratio went from 7.78x to 12.39x between runs, and
        // with ten saves of the same 2 000 rows it measured the cache (14.07x). Beside them, in
        // the same turns, the bare statements of the same rows in one set (PrecosNusEmConjunto.h):
        // the target is how the save grows over how they grow. The save of 200 rows is left to
        // the bare statements one by one: no target reads it.
        const std::vector<int64_t> turnos = zvbench::Tamanhos({2000, 20000});
        g_maiorGravar = turnos.back();
        std::vector<zvbench::Turno> nus;
        for (int64_t n : turnos)
            nus.push_back({"GravarNu_" + std::to_string(n), [n] { GravarNus(n); }, [n] { LinhasNus(n); }, int(turnos.back() / n)});
        zvbench::CasoTamanhosEmTurnosRestaurados(
            "Gravar", turnos, [](int64_t) { GerarTabelas(); }, LinhasAlteradas, Gravar, std::move(nus), true)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(zvbench::Fumaca() ? 1 : 11);
        for (int64_t n : zvbench::Tamanhos({3000, 30000}))
            zvbench::CasoEmTurnos("Instantaneos", n, [](int64_t c) {
                GerarTabelas();
                Gerar(int(c));
            }, TurnosInstantaneo())
                ->Unit(benchmark::kMillisecond)
                ->Iterations(zvbench::Fumaca() ? 1 : 7);
        status = zvbench::Executar(argc, argv);
        TControleTransacao::DefinirDatabase(banco.banco());
        g_catalogos.reset();
        zvbench::AlvoRazaoPareada("seleção de um departamento: catálogo de 300 000 / 30 000", "Selecao_300000/300000", "Selecao_30000/300000", 1.5);
        const double gravar20000 = zvbench::Tempo(zvbench::NomeTurnoTamanho("Gravar", 20000, 20000));
        const double bruto20000 = Tempo("gravar bruto", 20000);
        zvbench::Alvo("gravar 20 000 linhas / comandos simples", gravar20000 > 0 && bruto20000 > 0 ? gravar20000 / bruto20000 : -1, 3.0);
        AlvoGravarPrecosLinear();
        zvbench::AlvoRazaoPareada("Ctrl+F8 em 50 000 pares / UPDATE simples", "Instantaneo/30000", "InstantaneoBruto/30000", 2.0);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_precificacao: %s\n", e.what());
        status = 1;
    }
    g_catalogos.reset();
    return zvbench::Concluir(status);
}
