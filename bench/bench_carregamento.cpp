// Loadings: the next number of a company and the totals of a loading must cost little more
// than the plain queries they wrap.
//   proximo numero  f_proximo_carnum (the company's lock, then its highest number + 1) over
//                   1 000 and 100 000 loadings of the company, against the bare indexed
//                   "select max(carnum)": at most 2x;
//   totais          the totals SELECT of a loading (orders, value, weight, volume rounded to
//                   even, deliveries) over 50 and 500 orders of two items each, against the
//                   bare aggregates of the same rows: at most 2x.
// The rows are generated for companies 39001 and 39002 and stay in the database; run it on a
// database of its own (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_carregamento [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "logistics/loadings/TotaisCarregamento.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr int EmpresaNumeros = 39001;
constexpr int EmpresaTotais = 39002;
constexpr int PrimeiroPedido = 39000000;

void GerarCarregamentos(int quantidade)
{
    const int existentes = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from car where carempparcod = :0"), EmpresaNumeros));
    if (existentes >= quantidade) return;
    ExecutarComando(QStringLiteral("insert into car (carempparcod, carnum, carsta) select :0, n, 'FT' "
                                   "from generate_series(cast(:1 as integer), cast(:2 as integer)) as g(n)"),
                    {EmpresaNumeros, existentes + 1, quantidade});
    ExecutarComando(QStringLiteral("vacuum analyze car"));
}

// A loading of the company with the orders, each with two items of the bench's product.
int GerarCarregamentoComPedidos(int pedidos)
{
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnftopnfcod) values (39001, 'VE') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into pro (procod) values (39001) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod, uvepesobruto, uvevolume) values (39001, 1, 2.5, 0.25), "
                                   "(39001, 2, 12, 1.5) on conflict do nothing"));
    const int car = ValorInteiro(SelecionarValor(QStringLiteral("insert into car (carempparcod, carnum, carsta) "
                                                                "values (:0, f_proximo_carnum(:0), 'MT') returning carcod"),
                                                 {EmpresaTotais, EmpresaTotais}));
    const int primeiro = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(max(pvcod), :0) + 1 from pv where pvcod >= :0"),
                                                      {PrimeiroPedido, PrimeiroPedido}));
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcarcod, pvopnfcod, pvsta, pvvltotalatecar) "
                                   "select :0 + i, :1, :2, 39001, 'MT', 100 + i from generate_series(0, :3 - 1) as g(i)"),
                    {primeiro, EmpresaTotais, car, pedidos});
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeatecar, pvivlven) "
                                   "select pvcod, pvempparcod, 39001, u, 10, 10, 5 from pv, generate_series(1, 2) as g(u) where pvcarcod = :0"),
                    car);
    ExecutarComando(QStringLiteral("vacuum analyze pv"));
    ExecutarComando(QStringLiteral("vacuum analyze pvi"));
    return car;
}

// The function and its bare statement over the same rows, timed in turns (fumaca.h): each call
// lasts microseconds, and timed as cases apart their ratio followed what ran beside.
void CasoNumeros(int64_t n)
{
    zvbench::CasoEmTurnos("Numeros", n, [](int64_t q) { GerarCarregamentos(int(q)); },
                          {{"MaximoPuro",
                            [] {
                                benchmark::DoNotOptimize(
                                    SelecionarValor(QStringLiteral("select max(carnum) from car where carempparcod = :0"), EmpresaNumeros));
                            }},
                           {"ProximoNumero",
                            [] { benchmark::DoNotOptimize(SelecionarValor(QStringLiteral("select f_proximo_carnum(:0)"), EmpresaNumeros)); }}})
        ->Unit(benchmark::kMicrosecond);
}

std::map<int, int> g_carregamentos;   // orders -> loading

int Carregamento(int pedidos)
{
    auto it = g_carregamentos.find(pedidos);
    if (it == g_carregamentos.end()) it = g_carregamentos.emplace(pedidos, GerarCarregamentoComPedidos(pedidos)).first;
    return it->second;
}

void CasoTotais(int64_t n)
{
    auto car = std::make_shared<int>(0);
    zvbench::CasoEmTurnos("TotaisCarregamento", n, [car](int64_t q) { *car = Carregamento(int(q)); },
                          {{"AgregadoPuro",
                            [car] {
                                benchmark::DoNotOptimize(SelecionarValor(
                                    QStringLiteral("select (select count(*) from pv where pvcarcod = :0 and pvempparcod = :1), "
                                                   "(select sum(uvepesobruto * pviqtdeatecar) from pv join pvi on pvipvcod = pvcod "
                                                   " join uve on uveprocod = pviprocod and uvecod = pviuvecod "
                                                   " where pvcarcod = :0 and pvempparcod = :1)"),
                                    {*car, EmpresaTotais, *car, EmpresaTotais}));
                            }},
                           {"Totais", [car] { benchmark::DoNotOptimize(LerTotaisCarregamento(*car, EmpresaTotais).Qtde); }}})
        ->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        for (int64_t n : zvbench::Tamanhos({1000, 100000})) CasoNumeros(n);
        for (int64_t n : zvbench::Tamanhos({50, 500})) CasoTotais(n);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("proximo numero / max puro, 100 000 carreg.", "ProximoNumero/100000", "MaximoPuro/100000", 2.0)) status = 1;
        if (!zvbench::AlvoRazao("totais / agregado puro, 500 pedidos", "Totais/500", "AgregadoPuro/500", 2.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_carregamento: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
