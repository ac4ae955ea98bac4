// Cost of recording a supervisor's approval of an order (GravarAprovacaoPedido: stock rows
// locked, served quantities, totals, history, commission, reservation) against its bare
// statements sent through libpq in one transaction, for orders of 20 and 200 items. Target:
// at most 3x the bare statements. At each size the approval and its bare statements are timed
// in turns (zvbench::CasoEmTurnos).
//
//   bench_aprovacao [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "sales/orders/AprovacaoPedido.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

constexpr int kEmpresaAprov = 9880;
constexpr int kPedidoAprov = 98800000;

// One order awaiting approval with n items of distinct products, each with plenty of stock.
void PrepararPedidoAprovacao(int64_t itens)
{
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfsta) values (:0, 'G') on conflict do nothing"), kEmpresaAprov);
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parcnpjcpf) values (:0, 'CLIENTE BENCH', '12345678000199') on conflict do nothing"),
                    kEmpresaAprov + 1);
    ExecutarComando(QStringLiteral("insert into cli (cliparcod) values (:0) on conflict do nothing"), kEmpresaAprov + 1);
    ExecutarComando(QStringLiteral("delete from pvs where pvspvcod = :0"), kPedidoAprov);
    ExecutarComando(QStringLiteral("delete from pv where pvcod = :0"), kPedidoAprov);
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde) select :0, 98800000 + g, 1000000 from generate_series(1, :1) g "
                                   "on conflict do nothing"),
                    {kEmpresaAprov, qlonglong(itens)});
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvsta, pvopnfcod, pvbloq, pvcliparcod) values (:0, :1, :2, 'AP', :3, 'N', :4)"),
                    {kPedidoAprov, kPedidoAprov, kEmpresaAprov, kEmpresaAprov, kEmpresaAprov + 1});
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviuvemult, pvivlven) "
                                   "select :0, :1, g, 98800000 + g, 1, 5, 0, 1, 10 from generate_series(1, :2) g"),
                    {kPedidoAprov, kEmpresaAprov, qlonglong(itens)});
}

void VoltarParaAP()
{
    ExecutarComando(QStringLiteral("update pv set pvsta = 'AP' where pvcod = :0"), kPedidoAprov);
    ExecutarComando(QStringLiteral("delete from pvs where pvspvcod = :0"), kPedidoAprov);
}

// The approval recorded by the service.
void GravarAprovacao()
{
    const ResultadoAprovacao r = GravarAprovacaoPedido(kEmpresaAprov, kPedidoAprov, DecisaoAprovacao::Aprovado, 1);
    if (r.status != QLatin1String("AA")) throw std::runtime_error("approval did not approve");
}

// The same work as bare statements: lock, one update of the served quantities, totals,
// status, history, reservation.
std::string ComandosNus()
{
    const std::string pv = std::to_string(kPedidoAprov), emp = std::to_string(kEmpresaAprov);
    return "begin; select pg_advisory_xact_lock(17104, " + emp + "); select 1 from pv where pvcod = " + pv + " for update; "
           "select estprocod from est where estempparcod = " + emp + " and estprocod in (select pviprocod from pvi where pvipvcod = " + pv +
           ") order by estprocod for update; update pvi set pviqtdeate = pviqtde, pviqtdeatecar = pviqtde where pvipvcod = " + pv +
           "; select f_pv_totais(" + pv + "); update pv set pvsta = 'AA' where pvcod = " + pv +
           "; insert into pvs (pvspvempparcod, pvspvcod, pvspvsta) values (" + emp + ", " + pv + ", 'AA'); select f_tratar_reserva(" + emp + ", " +
           pv + "); commit;";
}

// The approval and its bare statements, timed in turns (zvbench::CasoEmTurnos); the order is
// put back awaiting approval before each run of either, untimed.
void CasoAprovacao(int64_t itens)
{
    zvbench::CasoEmTurnos("Aprovacao", itens, PrepararPedidoAprovacao,
                          {{"Nosso_GravarAprovacao", GravarAprovacao, VoltarParaAP},
                           {"Libpq_Comandos", [sql = ComandosNus()] { ExecutarNu(TControleTransacao::ObterDatabase()->pg(), sql); }, VoltarParaAP}})
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        for (int64_t n : zvbench::Tamanhos({20, 200})) CasoAprovacao(n);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("aprovar 20 itens / comandos nus", "Nosso_GravarAprovacao/20", "Libpq_Comandos/20", 3.0)) status = 1;
        if (!zvbench::AlvoRazao("aprovar 200 itens / comandos nus", "Nosso_GravarAprovacao/200", "Libpq_Comandos/200", 3.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_aprovacao: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
