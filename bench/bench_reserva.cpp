// Cost of recomputing a company's reserved stock in one whole pass (f_tratar_reserva through
// f_corrige_res) against the bare aggregate it is built on (served quantity x multiplier of
// the reserving orders, grouped by product), over 50 000 and 500 000 reserving items of 1 000
// products. Target: at most 1.5x the bare aggregate, growing linearly with the items. At each size the call and the aggregate
// are timed in turns (fumaca.h), each figure the median of its runs: timed as cases apart, each
// met what ran beside it on its own (1.60x at 50 000 in a run of four lanes, 0.84x–0.92x alone).
//
//   bench_reserva [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

constexpr int kEmpresa = 9890;
int64_t g_itens = -1;

// The company's orders: one order per 10 items, each item a different product.
void PrepararItens(int64_t itens)
{
    if (g_itens == itens) return;
    ExecutarComando(QStringLiteral("delete from pvi where pvipvempparcod = :0"), kEmpresa);
    ExecutarComando(QStringLiteral("delete from pv where pvempparcod = :0"), kEmpresa);
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde) select :0, 98900000 + g, 1000 "
                                   "from generate_series(1, 1000) g on conflict do nothing"),
                    kEmpresa);
    const int pedidos = int(itens / 10);
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta) select 90000000 + g, :0, "
                                   "(array['AA','AB','MP','AP','FT'])[1 + g % 5] from generate_series(1, :1) g"),
                    {kEmpresa, pedidos});
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviuvemult) "
                                   "select 90000000 + o, :0, 98900001 + (o * 10 + k) % 1000, 1, 3, 2, 1 + k % 3 "
                                   "from generate_series(1, :1) o cross join generate_series(0, 9) k"),
                    {kEmpresa, pedidos});
    ExecutarComando(QStringLiteral("analyze pv"));
    ExecutarComando(QStringLiteral("analyze pvi"));
    g_itens = itens;
}

// One statement through libpq, its rows read and freed.
void Executar(const char *sql)
{
    PGresult *r = PQexec(TControleTransacao::ObterDatabase()->pg(), sql);
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    const std::string erro = ok ? std::string() : std::string(PQresultErrorMessage(r));
    PQclear(r);
    if (!ok) throw std::runtime_error(erro);
}

// The whole pass (f_corrige_res: every product checked, as the first call after the migration
// and a stock-sensitive window's correction do); the call after a save recomputes only the
// products the saves marked.
void Nosso_TratarReserva() { Executar("select f_corrige_res(9890)"); }

void Libpq_AgregadoNu()
{
    Executar("select i.pviprocod, sum(i.pviqtdeate * i.pviuvemult) from pvi i join pv p on p.pvcod = i.pvipvcod "
             "where p.pvempparcod = 9890 and p.pvsta in ('AA', 'AB', 'MP', 'MT', 'FN') "
             "and not exists (select 1 from opnf o where o.opnfcod = p.pvopnfcod and o.opnfsta = 'C') group by i.pviprocod");
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        // the call and the aggregate of a size in turns; their figures stay "Nosso_TratarReserva/n"
        // and "Libpq_AgregadoNu/n"
        for (int64_t n : zvbench::Tamanhos({50000, 500000})) {
            auto *caso = zvbench::CasoEmTurnos("TratarReserva_AgregadoNu", n, PrepararItens,
                                               {{"Nosso_TratarReserva", Nosso_TratarReserva}, {"Libpq_AgregadoNu", Libpq_AgregadoNu}})
                             ->Unit(benchmark::kMillisecond);
            if (!zvbench::Fumaca()) caso->Iterations(n < 500000 ? 40 : 8);
        }
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("f_tratar_reserva / agregado nu (50 000)", "Nosso_TratarReserva/50000", "Libpq_AgregadoNu/50000", 1.5)) status = 1;
        if (!zvbench::AlvoRazao("f_tratar_reserva / agregado nu (500 000)", "Nosso_TratarReserva/500000", "Libpq_AgregadoNu/500000", 1.5)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_reserva: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
