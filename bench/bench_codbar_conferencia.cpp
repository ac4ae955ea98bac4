// A barcode read in the blind conference entry, looked up among 10 000 and 1 000 000 sale
// packagings: the packaging is found through the barcode index, so a million packagings
// should cost at most twice ten thousand. The bare index probe is the reference.
//
//   bench_codbar_conferencia [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "logistics/conference/LancamentoConfCega.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kEmpresaCodBar = 9891;
constexpr int kProdutoBase = 97000000;
int64_t g_embalagens = -1;
TConfCegaAtual g_conferencia;

QString CodigoBarras(int64_t i) { return QStringLiteral("0789%1").arg(i, 9, 10, QLatin1Char('0')); }

// n products of one packaging each (the packaging's code is the product's), with their barcodes; one loading whose order holds every
// hundredth of them.
void PrepararEmbalagens(int64_t n)
{
    if (g_embalagens == n) return;
    ExecutarComando(QStringLiteral("delete from pvi where pvipvempparcod = :0"), kEmpresaCodBar);
    ExecutarComando(QStringLiteral("delete from pv where pvempparcod = :0"), kEmpresaCodBar);
    ExecutarComando(QStringLiteral("delete from uve where uveprocod > :0 and uveprocod <= :1"), {kProdutoBase, kProdutoBase + 2000000});
    ExecutarComando(QStringLiteral("delete from est where estempparcod = :0"), kEmpresaCodBar);
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes) select :0 + g, 'PRODUTO ' || g from generate_series(1, :1) g "
                                   "on conflict do nothing"),
                    {kProdutoBase, qlonglong(n)});
    ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod, uvedes, uvecodbar, uvedispven) "
                                   "select :0 + g, :1 + g, 'UN', '0789' || lpad(g::text, 9, '0'), 'S' from generate_series(1, :2) g"),
                    {kProdutoBase, kProdutoBase, qlonglong(n)});
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estdispven) select :0, :1 + g, 'S' "
                                   "from generate_series(1, :2) g on conflict do nothing"),
                    {kEmpresaCodBar, kProdutoBase, qlonglong(n)});
    const int carregamento = 98910001;
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcarcod, pvsta) values (98910001, :0, :1, 'MP')"),
                    {kEmpresaCodBar, carregamento});
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate) "
                                   "select 98910001, :0, :1 + g, :2 + g, 5, 5 from generate_series(1, :3, 100) g"),
                    {kEmpresaCodBar, kProdutoBase, kProdutoBase, qlonglong(n)});
    ExecutarComando(QStringLiteral("analyze uve"));
    ExecutarComando(QStringLiteral("analyze pvi"));
    g_conferencia.Empresa = kEmpresaCodBar;
    g_conferencia.PorCarregamento = true;
    g_conferencia.Carregamento = carregamento;
    g_embalagens = n;
}

void Nosso_BuscarProdutoConferencia(benchmark::State &s)
{
    PrepararEmbalagens(s.range(0));
    int64_t k = 0;
    for (auto _ : s) {
        // a product of the loading, a different one each reading
        const int64_t g = 1 + (k++ * 100) % s.range(0);
        if (!BuscarProdutoConferencia(g_conferencia, CodigoBarras(g))) {
            s.SkipWithError("barcode of the loading not found");
            break;
        }
    }
}

void Libpq_IndiceCodBar(benchmark::State &s)
{
    PrepararEmbalagens(s.range(0));
    int64_t k = 0;
    for (auto _ : s) {
        const int64_t g = 1 + (k++ * 100) % s.range(0);
        benchmark::DoNotOptimize(SelecionarValor(QStringLiteral("select uveprocod from uve where uvecodbar = :0 limit 1"), CodigoBarras(g)));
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
        for (int64_t n : zvbench::Tamanhos({10000, 1000000})) {
            zvbench::Caso("Nosso_BuscarProdutoConferencia", Nosso_BuscarProdutoConferencia)->Arg(n)->Unit(benchmark::kMicrosecond);
            zvbench::Caso("Libpq_IndiceCodBar", Libpq_IndiceCodBar)->Arg(n)->Unit(benchmark::kMicrosecond);
        }
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("busca em 1 000 000 / em 10 000 embalagens", "Nosso_BuscarProdutoConferencia/1000000", "Nosso_BuscarProdutoConferencia/10000", 2.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_codbar_conferencia: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
