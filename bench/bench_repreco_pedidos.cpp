// Repricing of open orders and the in-use probes of the pricing registers.
//  - AtualizarPrecosPedidos over n orders of 20 items costs at most 3x the bare UPDATEs of those
//    rows (one per item, one per order, in one transaction) at 5 000 orders, and 5 000 orders
//    at most 2.2x the time per order of 500 (linear).
//  - The in-use probes of a quantity-discount policy and of a promotion, over 2 000 000 order
//    items, cost at most 2x one indexed lookup of an order's first item.
// The rows are generated for company 39800 and stay in the database; run it on a database of
// its own (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_repreco_pedidos [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "pricing/promotions/AtualizacaoPrecosPedidos.h"
#include "pricing/promotions/RegrasDescQtde.h"
#include "pricing/promotions/RegrasPromocao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr int EmpresaRepreco = 39800;
constexpr int PrimeiroPedidoRepreco = 398000000;
constexpr int ItensPorPedido = 20;
int g_pedidosGerados = 0;
int g_itensProbe = 0;

void GerarBaseRepreco()
{
    for (const char *c :
         {"insert into regtrib (regtribcod) values (1) on conflict do nothing",
          "insert into par (parcod, pardes, parsit) values (39800, 'EMPRESA BENCH REPRECO', 'A'), (39801, 'CLIENTE BENCH REPRECO', 'A'), "
          "(39802, 'RCA BENCH REPRECO', 'A') on conflict do nothing",
          "insert into emp (empparcod, empregtribcod) values (39800, 1) on conflict do nothing",
          "insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercdesc, lpsta) values (39800, 'LIVRO BENCH REPRECO', 'SP', 39800, 0, 'A') "
          "on conflict do nothing",
          "insert into cli (cliparcod, clilpcod) values (39801, 39800) on conflict do nothing",
          "insert into rca (rcaparcod) values (39802) on conflict do nothing",
          "insert into tc (tccod, tcdes) values (39800, 'BOLETO BENCH') on conflict do nothing",
          "insert into plpg (plpgcod, plpgdes) values (39800, 'PLANO BENCH') on conflict do nothing",
          "insert into pp (ppcod, ppdes) values (39800, 'PLANO BENCH') on conflict do nothing",
          "insert into pro (procod, prodes) select g, 'PRODUTO REPRECO ' || g from generate_series(39800001, 39800020) g on conflict do nothing",
          "insert into uve (uvecod, uveprocod, uvemult, uvepercdifpreco, uvedispven) select g, g, 1, 0, 'S' "
          "from generate_series(39800001, 39800020) g on conflict do nothing",
          "insert into est (estempparcod, estprocod) select 39800, g from generate_series(39800001, 39800020) g on conflict do nothing",
          "insert into preco (precolpcod, precoprocod, precovlvendaatual) select 39800, g, 12 from generate_series(39800001, 39800020) g "
          "on conflict do nothing"})
        ExecutarComando(QString::fromLatin1(c));
}

// Orders up to `quantidade`, 20 items each; with `comSondas` the new items point to a
// quantity-discount policy and a promotion (those of the probes' items, GerarItensProbe), written
// with them instead of by an update of every item afterwards (pvi's row triggers a second time).
void GerarPedidosRepreco(int quantidade, bool comSondas = false)
{
    if (g_pedidosGerados >= quantidade) return;
    GerarBaseRepreco();
    const QVariantList faixa{PrimeiroPedidoRepreco + g_pedidosGerados + 1, PrimeiroPedidoRepreco + quantidade};
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod, pvrcaparcod, pvplpgcod, pvtccod, pvsta, pvdlanc, pvvlfrete) "
                                   "select g, 39800, 39801, 39802, 39800, 39800, 'AA', now(), 5 "
                                   "from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                    faixa);
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pvivlven, pvivltab, "
                                   "pvidescqtdecod, pvipromcod) "
                                   "select g, 39800, 39800000 + k, 39800000 + k, k, 2, 2, 10, 10, "
                                   "case when :0 then 1 + (k % 7) end, case when :1 then 1 + (g % 11) end "
                                   "from generate_series(cast(:2 as integer), cast(:3 as integer)) g cross join generate_series(1, 20) k "
                                   "on conflict do nothing"),
                    {comSondas, comSondas, faixa[0], faixa[1]});
    ExecutarComando(QStringLiteral("analyze pv"));
    ExecutarComando(QStringLiteral("analyze pvi"));
    g_pedidosGerados = quantidade;
}

QList<int> Pedidos(int n)
{
    QList<int> r;
    for (int i = 1; i <= n; ++i) r << PrimeiroPedidoRepreco + i;
    return r;
}

void Reprecar(benchmark::State &s)
{
    const int n = int(s.range(0));
    GerarPedidosRepreco(n);
    const QList<int> pedidos = Pedidos(n);
    for (auto _ : s) AtualizarPrecosPedidos(pedidos, EmpresaRepreco, 1, [](const QString &) {});
    zvbench::Itens(s, double(n) * double(s.iterations()));
}

// The rows and columns the repricing writes, by one bare UPDATE per item and one per order.
void UpdateBruto(benchmark::State &s)
{
    const int n = int(s.range(0));
    GerarPedidosRepreco(n);
    for (auto _ : s) {
        ExecutarComando(QStringLiteral("begin"));
        for (int p = 1; p <= n; ++p) {
            const int pedido = PrimeiroPedidoRepreco + p;
            for (int k = 1; k <= ItensPorPedido; ++k)
                ExecutarComando(QStringLiteral("update pvi set pvivltab = 12, pvivlven = 12, pvivv = 12, pvivvate = 12, pvi_val_vendido = 12, pvivltotal = 24, "
                                               "pvivlst = 0, pvivlipi = 0, pvipromcod = 0 "
                                               "where pvipvcod = :0 and pvipvempparcod = 39800 and pviseq = :1"),
                                {pedido, k});
            ExecutarComando(QStringLiteral("update pv set pvvt = 245, pvvtate = 245, pvvtatecar = 245 where pvcod = :0 and pvempparcod = 39800"), pedido);
        }
        ExecutarComando(QStringLiteral("commit"));
    }
    zvbench::Itens(s, double(n) * double(s.iterations()));
}

// 2 000 000 order items (smoke: the smallest size), none pointing to the probed policy or
// promotion, so each probe has to prove there is none.
void GerarItensProbe(int quantidade)
{
    if (g_itensProbe >= quantidade) return;
    GerarBaseRepreco();
    const int pedidos = quantidade / ItensPorPedido;
    // the repricing's orders (written before) take them by an update, the others at insert
    ExecutarComando(QStringLiteral("update pvi set pvidescqtdecod = 1 + (pviseq % 7), pvipromcod = 1 + (pvipvcod % 11) "
                                   "where pvipvempparcod = 39800 and pvidescqtdecod is null"));
    GerarPedidosRepreco(std::max(g_pedidosGerados, pedidos), true);
    ExecutarComando(QStringLiteral("analyze pvi"));
    g_itensProbe = quantidade;
}

// The probes and the bare indexed lookup they are held to, timed in turns (fumaca.h): each
// lasts microseconds, and timed as cases apart their ratio followed the neighbours.
std::vector<zvbench::Turno> TurnosSondas()
{
    return {{"LookupIndexado", [] {
                 benchmark::DoNotOptimize(ExisteRegistro(QStringLiteral("select pviseq from pvi where pvipvcod = :0 limit 1"), PrimeiroPedidoRepreco + 7));
             }},
            {"ProbePolitica", [] { benchmark::DoNotOptimize(ConsultarPoliticaUtilizada(398999).pedido); }},
            {"ProbePromocao", [] { benchmark::DoNotOptimize(PromocaoUtilizada(398999, QStringLiteral("A"))); }}};
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        for (int64_t n : zvbench::Tamanhos({50, 500, 5000})) {
            zvbench::Caso("UpdateBruto", UpdateBruto)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(2);
            zvbench::Caso("Reprecar", Reprecar)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(2);
        }
        for (int64_t n : zvbench::Tamanhos({20000, 2000000})) {
            zvbench::CasoEmTurnos("Sondas", n, [](int64_t q) { GerarItensProbe(int(q)); }, TurnosSondas())->Unit(benchmark::kMicrosecond);
        }
        status = zvbench::Executar(argc, argv);
        zvbench::AlvoRazao("Reprecar 5 000 pedidos / UPDATEs brutos", "Reprecar/5000", "UpdateBruto/5000", 3.0);
        zvbench::AlvoLinear("Reprecar 5 000 / 500 pedidos (por pedido)", "Reprecar/500", 500, "Reprecar/5000", 5000, 2.2);
        zvbench::AlvoRazao("Sonda de política em uso / busca indexada", "ProbePolitica/2000000", "LookupIndexado/2000000", 2.0);
        zvbench::AlvoRazao("Sonda de promoção em uso / busca indexada", "ProbePromocao/2000000", "LookupIndexado/2000000", 2.0);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_repreco_pedidos: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
