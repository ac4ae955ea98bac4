// A barcode read in the blind conference entry, looked up among 10 000 and 1 000 000 sale
// packagings: the packaging is found through the barcode index, so a million packagings
// should cost at most twice ten thousand. The bare index probe is the reference.
//
// The two sizes are timed in turns (zvbench::CasoTamanhosEmTurnos), the median of thousands of
// readings each: timed as cases minutes apart, what ran beside each decided the ratio (0.96x in
// one run, 2.16x in the next). Each size has tables of its own, so the smaller looks among
// 10 000 packagings indeed: the products, packagings, stock and the loading's order of a size
// stand in a schema of their own reached through a connection of the size (EsquemaPorTamanho.h).
// The bare probe runs in the same turns, at the larger size.
//
//   bench_codbar_conferencia [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "CargaNotas.h"
#include "EsquemaPorTamanho.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "logistics/conference/LancamentoConfCega.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kEmpresaCodBar = 9891;
constexpr int kProdutoBase = 97000000;
constexpr int kCarregamento = 98910001;

QString CodigoBarras(int64_t i) { return QStringLiteral("0789%1").arg(i, 9, 10, QLatin1Char('0')); }

// The sizes' tables and connections (EsquemaPorTamanho.h), and the readings made at each.
std::unique_ptr<EsquemasPorTamanho> g_esquemas;
std::map<int64_t, int64_t> g_lidas;

TConfCegaAtual Conferencia()
{
    TConfCegaAtual c;
    c.Empresa = kEmpresaCodBar;
    c.PorCarregamento = true;
    c.Carregamento = kCarregamento;
    return c;
}

void Usar(int64_t n) { g_esquemas->usar(n); }

// The size's own tables, then n products of one packaging each (the packaging's code is the
// product's), with their barcodes and stock; one loading whose order holds every hundredth of them.
void PrepararEmbalagens(int64_t n)
{
    if (g_esquemas->existe(n)) return;
    g_esquemas->criar(n, [](int64_t n) {
        // (the size's indexes built again after the load, CargaNotas.h)
        EmTransacao([&] {
            CarregarComIndicesRefeitos(QStringLiteral("pro"), [&] {
                ExecutarComando(QStringLiteral("insert into pro (procod, prodes) select :0 + g, 'PRODUTO ' || g from generate_series(1, :1) g"),
                                {kProdutoBase, qlonglong(n)});
            });
            CarregarComIndicesRefeitos(QStringLiteral("uve"), [&] {
                ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod, uvedes, uvecodbar, uvedispven) "
                                               "select :0 + g, :1 + g, 'UN', '0789' || lpad(g::text, 9, '0'), 'S' from generate_series(1, :2) g"),
                                {kProdutoBase, kProdutoBase, qlonglong(n)});
            });
        });
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estdispven) select :0, :1 + g, 'S' from generate_series(1, :2) g"),
                        {kEmpresaCodBar, kProdutoBase, qlonglong(n)});
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcarcod, pvsta) values (98910001, :0, :1, 'MP')"),
                        {kEmpresaCodBar, kCarregamento});
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate) "
                                       "select 98910001, :0, :1 + g, :2 + g, 5, 5 from generate_series(1, :3, 100) g"),
                        {kEmpresaCodBar, kProdutoBase, kProdutoBase, qlonglong(n)});
    });
}

// One reading at the size: a product of the loading, a different one each time.
int64_t ProximoCodigo(int64_t n) { return 1 + (g_lidas[n]++ * 100) % n; }

void BuscarProduto(int64_t n)
{
    if (!BuscarProdutoConferencia(Conferencia(), CodigoBarras(ProximoCodigo(n))))
        throw std::runtime_error("barcode of the loading not found");
}

void IndiceCodBar(int64_t n)
{
    benchmark::DoNotOptimize(
        SelecionarValor(QStringLiteral("select uveprocod from uve where uvecodbar = :0 limit 1"), CodigoBarras(ProximoCodigo(n))));
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        g_esquemas = std::make_unique<EsquemasPorTamanho>(QStringLiteral("bench_codbar"), QStringList{"pro", "uve", "est", "pv", "pvi"});
        const std::vector<int64_t> tamanhos = zvbench::Tamanhos({10000, 1000000});
        const int64_t maior = tamanhos.back();
        zvbench::CasoTamanhosEmTurnosRestaurados("Nosso_BuscarProdutoConferencia", tamanhos, PrepararEmbalagens, Usar, BuscarProduto,
                                                 {{"Libpq_IndiceCodBar", [maior] { IndiceCodBar(maior); }, [maior] { Usar(maior); }}})
            ->Unit(benchmark::kMicrosecond);
        status = zvbench::Executar(argc, argv);
        TControleTransacao::DefinirDatabase(banco.banco());
        if (!zvbench::AlvoRazao("busca em 1 000 000 / em 10 000 embalagens",
                                zvbench::NomeTurnoTamanho("Nosso_BuscarProdutoConferencia", 1000000, 1000000),
                                zvbench::NomeTurnoTamanho("Nosso_BuscarProdutoConferencia", 10000, 1000000), 2.0))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_codbar_conferencia: %s\n", e.what());
        status = 1;
    }
    g_esquemas.reset();
    return zvbench::Concluir(status);
}
