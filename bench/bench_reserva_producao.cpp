// Cost of recomputing a company's reserved stock in one whole pass (f_corrige_res) once open
// production orders reserve their raw materials, against the bare aggregate of both terms (served quantity x
// multiplier of the reserving sales orders, and material per composition x compositions still
// to produce of the open production orders, grouped by product). Sizes: 20 000 sales order
// items with 2 000 production orders of 5 materials each, and ten times that. Target: at most
// 1.5x the bare aggregate at both sizes (so it grows as the aggregate does, linearly). At each
// size the two are timed in turns, medians compared.
//
//   bench_reserva_producao [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <cstdio>

namespace {

constexpr int kEmpresa = 9891;
int64_t g_itens = -1;

// Sales orders of 10 items each, production orders (one per 10 sales items) of one item with
// 5 materials, over 1 000 products; statuses mixed so some of each term do not reserve.
void Preparar(int64_t itens)
{
    if (g_itens == itens) return;
    ExecutarComando(QStringLiteral("delete from opimp where opimpopiopcod between 91000001 and 92000000"));
    ExecutarComando(QStringLiteral("delete from opi where opiopcod between 91000001 and 92000000"));
    ExecutarComando(QStringLiteral("delete from op where opcod between 91000001 and 92000000"));
    ExecutarComando(QStringLiteral("delete from pvi where pvipvempparcod = :0"), kEmpresa);
    ExecutarComando(QStringLiteral("delete from pv where pvempparcod = :0"), kEmpresa);
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde) select :0, 98910000 + g, 1000 "
                                   "from generate_series(1, 1000) g on conflict do nothing"),
                    kEmpresa);
    const int pedidos = int(itens / 10);
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta) select 91000000 + g, :0, "
                                   "(array['AA','AB','MP','AP','FT'])[1 + g % 5] from generate_series(1, :1) g"),
                    {kEmpresa, pedidos});
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviuvemult) "
                                   "select 91000000 + o, :0, 98910001 + (o * 10 + k) % 1000, 1, 3, 2, 1 + k % 3 "
                                   "from generate_series(1, :1) o cross join generate_series(0, 9) k"),
                    {kEmpresa, pedidos});
    ExecutarComando(QStringLiteral("insert into op (opcod, opempparcod, opsta) select 91000000 + g, :0, "
                                   "(array['AA','SP','PD','EX'])[1 + g % 4] from generate_series(1, :1) g"),
                    {kEmpresa, pedidos});
    ExecutarComando(QStringLiteral("insert into opi (opiopcod, opiprocod, opiqtde, opiqtdeate, opiqtdeperda) "
                                   "select 91000000 + g, 98910001 + g % 1000, 10, g % 4, g % 2 from generate_series(1, :0) g"),
                    pedidos);
    ExecutarComando(QStringLiteral("insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde) "
                                   "select 91000000 + g, 98910001 + g % 1000, 98910001 + (g * 7 + k) % 1000, 0.5 "
                                   "from generate_series(1, :0) g cross join generate_series(1, 5) k"),
                    pedidos);
    for (const char *t : {"pv", "pvi", "op", "opi", "opimp"}) ExecutarComando(QStringLiteral("analyze ") + QString::fromLatin1(t));
    g_itens = itens;
}

// the whole pass (f_corrige_res): every product checked
const char *const kSqlTratarReserva = "select f_corrige_res(9891)";
const char *const kSqlAgregadoNu =
    "select r.procod, sum(r.qtde) from ("
    "select i.pviprocod as procod, sum(i.pviqtdeate * i.pviuvemult) as qtde from pvi i join pv p on p.pvcod = i.pvipvcod "
    "where p.pvempparcod = 9891 and i.pvipvempparcod = 9891 and p.pvsta in ('AA', 'AB', 'MP', 'MT', 'FN') "
    "and not exists (select 1 from opnf o where o.opnfcod = p.pvopnfcod and o.opnfsta = 'C') group by i.pviprocod "
    "union all "
    "select m.opimpprocod, sum(m.opimpqtde * greatest(i.opiqtde - i.opiqtdeate - i.opiqtdeperda, 0)) from op o "
    "join opi i on i.opiopcod = o.opcod join opimp m on m.opimpopiopcod = i.opiopcod and m.opimpopiprocod = i.opiprocod "
    "where o.opempparcod = 9891 and o.opsta in ('AA', 'SP') group by m.opimpprocod) r group by r.procod";

void Rodar(const char *sql) { ExecutarNu(TControleTransacao::ObterDatabase()->pg(), sql, PGRES_TUPLES_OK); }

// The recompute and the bare aggregate of a size timed in turns (fumaca.h), medians: as cases
// apart, a minute apart, the ratio at 200 000 items read 0.53x, 0.82x and 1.68x in three runs of
// every program. Both run once untimed first (the first recompute writes the reservations).
void CasoReserva(int64_t n)
{
    zvbench::CasoEmTurnos("Reserva", n,
                          [](int64_t itens) {
                              Preparar(itens);
                              Rodar(kSqlTratarReserva);
                              Rodar(kSqlAgregadoNu);
                          },
                          {{"Nosso_TratarReservaProducao", [] { Rodar(kSqlTratarReserva); }},
                           {"Libpq_AgregadoNuProducao", [] { Rodar(kSqlAgregadoNu); }}})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(zvbench::Fumaca() ? 1 : 15);
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        for (int64_t n : zvbench::Tamanhos({20000, 200000})) CasoReserva(n);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("f_tratar_reserva / agregado nu (20 000 itens, 2 000 ordens)", "Nosso_TratarReservaProducao/20000",
                                "Libpq_AgregadoNuProducao/20000", 1.5))
            status = 1;
        if (!zvbench::AlvoRazao("f_tratar_reserva / agregado nu (200 000 itens, 20 000 ordens)", "Nosso_TratarReservaProducao/200000",
                                "Libpq_AgregadoNuProducao/200000", 1.5))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_reserva_producao: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
