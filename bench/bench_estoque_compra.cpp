// Cost of the quantity on order of a company (f_tratar_estoquecompra) against its bare work:
// the aggregate it is built on (the sums per product, read out) and the read of the quantities
// stored now (the rows carrying one, through the covering index the function reads), which any
// client needs to write only the differences and to zero the products no longer on order.
// n products with stock rows, n / 15 items of open orders.
// Target: at 300 000 products and 20 000 open items at most 1.5x the bare statements. The
// ratio over the aggregate alone (the earlier baseline) is printed for information. At each
// size the three are timed in turns (zvbench::CasoEmTurnos).
//
//   bench_estoque_compra [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kEmpresa = 99900;

// n products 9 900 000 + i of the bench's company, with stock rows, and n / 15 items spread
// over open orders of 50 items each
void Preparar(int64_t n)
{
    static int64_t preparado = -1;   // the cases of one size share their rows
    if (preparado == n) return;
    preparado = n;
    for (const char *sql : {
             "delete from pci where pcipcempparcod = 99900", "delete from pc where pcempparcod = 99900",
             "delete from est where estempparcod = 99900",
             "insert into par (parcod, pardes) values (99900, 'EMPRESA BENCH COMPRAS') on conflict do nothing",
             "insert into emp (empparcod) values (99900) on conflict do nothing"})
        ExecutarComando(QString::fromUtf8(sql));
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes) select 9900000 + i, 'BENCH COMPRA ' || i "
                                   "from generate_series(1, cast(:0 as integer)) i on conflict do nothing"),
                    qlonglong(n));
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod) select 99900, 9900000 + i from generate_series(1, cast(:0 as integer)) i"),
                    qlonglong(n));
    const qlonglong itens = n / 15;
    ExecutarComando(QStringLiteral("insert into pc (pccod, pcempparcod, pcsta, pcforparcod) "
                                   "select nextval('pc_pccod_seq'), 99900, case when k % 10 = 0 then 'FT' else 'AA' end, 99900 "
                                   "from generate_series(1, cast(:0 as integer) / 50 + 1) k"),
                    itens);
    ExecutarComando(QStringLiteral(
                        "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciqtde, pcimultentr) "
                        "select p.pccod, 99900, 9900000 + 1 + ((p.r - 1) * 50 + j) * 13 % cast(:0 as integer), 1 + j % 7, 1 + j % 12 "
                        "from (select pccod, row_number() over (order by pccod) as r from pc where pcempparcod = 99900) p, "
                        "generate_series(0, 49) j where (p.r - 1) * 50 + j < cast(:1 as integer)"),
                    {qlonglong(n), itens});
    ExecutarComando(QStringLiteral("analyze est"));
    ExecutarComando(QStringLiteral("analyze pci"));
    ExecutarComando(QStringLiteral("analyze pc"));
    // the quantities on order stored once, untimed: every run then finds them as a running
    // database keeps them, whichever of the turns comes first
    SelecionarValor(QStringLiteral("select f_tratar_estoquecompra(99900)"));
}

// the sums read out: a count alone lets the server drop them and group only
const QString kAgregado = QStringLiteral("select count(*), sum(x.q) from (select i.pciprocod, sum(i.pciqtde * i.pcimultentr) as q from pc p "
                                         "join pci i on i.pcipccod = p.pccod where p.pcempparcod = 99900 and p.pcsta = 'AA' "
                                         "group by i.pciprocod) x");

// The function and its bare work, timed in turns (zvbench::CasoEmTurnos): the aggregate, then
// the stored quantities read out; and the aggregate alone.
void CasoEstoqueCompra(int64_t produtos)
{
    zvbench::CasoEmTurnos("EstoqueCompra", produtos, Preparar,
                          {{"Nosso_TratarEstoqueCompra", [] { SelecionarValor(QStringLiteral("select f_tratar_estoquecompra(99900)")); }},
                           {"Puro_AgregadoEGravados",
                            [] {
                                SelecionarValor(kAgregado);
                                SelecionarValor(QStringLiteral("select count(*), sum(estqtdecompra) from est where estempparcod = 99900 "
                                                               "and estqtdecompra <> 0"));
                            }},
                           {"Puro_Agregado", [] { SelecionarValor(kAgregado); }}});
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        for (int64_t n : zvbench::Tamanhos({3000, 300000})) CasoEstoqueCompra(n);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("f_tratar_estoquecompra / agregado e gravados, 300 000 produtos", "Nosso_TratarEstoqueCompra/300000",
                                "Puro_AgregadoEGravados/300000", 1.5))
            status = 1;
        // the earlier baseline, for information: the aggregate alone reads none of the stored quantities
        if (const double a = zvbench::Tempo("Puro_Agregado/300000"); a > 0 && !zvbench::Fumaca())
            std::printf("  (informação) f_tratar_estoquecompra / agregado puro, 300 000 produtos: %.2f\n",
                        zvbench::Tempo("Nosso_TratarEstoqueCompra/300000") / a);
        for (const char *sql : {"delete from pci where pcipcempparcod = 99900", "delete from pc where pcempparcod = 99900",
                                "delete from est where estempparcod = 99900"})
            ExecutarComando(QString::fromUtf8(sql));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_estoque_compra: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
