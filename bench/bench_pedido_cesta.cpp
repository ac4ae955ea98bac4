// Cost of saving a basket order of 40 components (the production-order explosion, the line,
// the totals and the order's reservation, GravarPedidoCesta) against its bare statements sent
// through libpq in one transaction, with 500 and 50 000 open order items in the company.
// Target: at most 2x the bare statements at both sizes.
//
//   bench_pedido_cesta [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "desk/PedidoCesta.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

// The rows of this company's orders are deleted before each size is prepared, so the number must
// belong to the bench alone. These four codes are also written as literals in the SQL of
// PrepararCesta and ComandosNus: a change here must be made there too.
constexpr int kEmpresa = 9891;
constexpr int kCesta = 98910000;
constexpr int kOP = 98910;
constexpr int kPedido = 98919999;
// Size the tables hold now; -1 matches no size, so the first call always prepares.
int64_t g_itens = -1;

// The basket, its 40 raw materials in a production order, the order being saved, and the
// company's other open orders: one per 10 items over 1 000 products (the components among them).
void PrepararCesta(int64_t itens)
{
    // Both works replace the same order's lines at every run, so the data can be reused as long as
    // the size stays the same.
    if (g_itens == itens) return;
    EmpresaAtual = kEmpresa;
    // Lines go before their orders. The inserts of pv and pvi below have no "on conflict" and
    // reuse the same codes at every size, so the rows of the size before must be gone.
    ExecutarComando(QStringLiteral("delete from pvicb where pvipvempparcod = :0"), kEmpresa);
    ExecutarComando(QStringLiteral("delete from pvi where pvipvempparcod = :0"), kEmpresa);
    ExecutarComando(QStringLiteral("delete from pv where pvempparcod = :0"), kEmpresa);
    // g = 0 is the basket itself (98910000), 1 to 40 are its components and the rest only fill
    // other orders. These rows are kept from one size to the next.
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes) select 98910000 + g, 'COMPONENTE ' || g from generate_series(0, 1000) g on conflict do nothing"));
    // The packaging takes its product's code, so kCesta can stand for both in PedidoBench. Type
    // 'P' is what the explosion in ComandosNus joins on.
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvemult, uvedes, uveun, uvetipo, uvedispven) "
                                   "select 98910000 + g, 98910000 + g, 1, 'UN', 'UN', 'P', 'S' from generate_series(0, 1000) g on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estqtderes) select :0, 98910000 + g, 100000, 0 "
                                   "from generate_series(0, 1000) g on conflict do nothing"),
                    kEmpresa);
    ExecutarComando(QStringLiteral("insert into op (opcod, opempparcod, opsta) values (:0, :1, 'PD') on conflict do nothing"), {kOP, kEmpresa});
    ExecutarComando(QStringLiteral("insert into opi (opiopcod, opiprocod, opiqtde, opiqtdeate) values (:0, :1, 10, 10) on conflict do nothing"), {kOP, kCesta});
    // Quantity per basket cycles through 2, 3, 1: g = 1 gives 2, g = 2 gives 3, g = 3 gives 1.
    ExecutarComando(QStringLiteral("insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde, opimpvl, opimpvlven) "
                                   "select :0, :1, 98910000 + g, 1 + g % 3, 2.5, 2.4 from generate_series(1, 40) g on conflict do nothing"),
                    {kOP, kCesta});
    // Sizes should be multiples of 10: 500 items make 50 orders, 50 000 make 5 000.
    const int pedidos = int(itens / 10);
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvsta, pvcanal) select 91000000 + g, 91000000 + g, :0, 'AA', 'BR' "
                                   "from generate_series(1, :1) g"),
                    {kEmpresa, pedidos});
    // o * 10 + k runs without gaps, so the ten products of an order differ and the load is spread
    // evenly. Order 1 takes 98910011 to 98910020 and order 100 wraps round to 98910001. At 50 000
    // items each product is in 50 orders; at 500, components 11 to 40 are in one order each and 1
    // to 10 in none.
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviuvemult, pviseq) "
                                   "select 91000000 + o, :0, 98910001 + (o * 10 + k) % 1000, 98910001 + (o * 10 + k) % 1000, 1, 1, 1, k + 1 "
                                   "from generate_series(1, :1) o cross join generate_series(0, 9) k"),
                    {kEmpresa, pedidos});
    // The order being saved starts without lines; its code lies above the generated ones, which
    // end at 91005000.
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvsta, pvcanal, pvopnfcod, pvcbopcod, pvtccod) "
                                   "values (:0, :1, :2, 'AA', 'BR', 213, :3, 1)"),
                    {kPedido, kPedido, kEmpresa, kOP});
    // The row counts have just changed up to a hundredfold; without fresh statistics the planner
    // could choose plans for the size before.
    ExecutarComando(QStringLiteral("analyze pv"));
    ExecutarComando(QStringLiteral("analyze pvi"));
    // Set last, so a preparation stopped by an exception is not taken as done.
    g_itens = itens;
}

// Must describe the same order as the literals in ComandosNus: 10 baskets at 100 are the 1000
// written there as the total.
TPedidoCesta PedidoBench()
{
    TPedidoCesta p;
    p.codigo = kPedido;
    p.empresa = kEmpresa;
    p.producao = kOP;
    p.cobranca = 1;
    p.operacao = 213;
    TLinhaCesta l;
    l.produto = kCesta;
    l.embalagem = kCesta;
    l.sigla = QStringLiteral("CB");
    l.quantidade = l.quantidadeAte = l.quantidadeAteCar = Decimal(10);
    l.valorTabela = l.valorVenda = Decimal(100);
    p.linhas = {l};
    RecalcularTotaisCesta(p);
    return p;
}

// The order is built inside the measured work, so its building counts as part of the save.
void GravarPedido()
{
    TPedidoCesta p = PedidoBench();
    GravarPedidoCesta(p, 1, 1);
}

// The same statements with their values written in, one transaction.
void ComandosNus()
{
    // This is the program's current connection, which must have no transaction open: the list
    // brings its own begin and commit.
    PGconn *c = TControleTransacao::ObterDatabase()->pg();
    // The order matters: the order's row is locked first, old lines are deleted before the new
    // ones go in, and totals and reservation are computed from the lines just written. The
    // explosion multiplies by the 10 baskets: component 98910001, 2 per basket at 2.4, becomes 20
    // units and a total of 48.00.
    const char *const comandos[] = {
        "begin",
        "select pvcod from pv where pvcod = 98919999 and pvsta in ('CA','EP','AP','AA','MP','RJ','RE') and pvempparcod = 9891 for update",
        "update pv set pvalthorario = now(), pvsta = 'AA', pvvltotal = 1000, pvcbopcod = 98910 where pvcod = 98919999 and pvempparcod = 9891",
        "delete from pvi where pvipvcod = 98919999 and pvipvempparcod = 9891",
        "insert into pvi (pvicanal, pvipvempparcod, pvipvcod, pviprocod, pviuvecod, pviuvedes, pviuveun, pviuvemult, pviqtde, pviqtdeate, pviqtdeatecar, "
        "pvivltab, pvivlven, pvivltotal, pvipromcod, pvicbprocod, pviseq) "
        "select 'TL', 9891, 98919999, mp.opimpprocod, u.uvecod, u.uvedes, u.uveun, u.uvemult, 10 * mp.opimpqtde, 10 * mp.opimpqtde, 10 * mp.opimpqtde, "
        "mp.opimpvl, mp.opimpvlven, round(10 * mp.opimpvlven * mp.opimpqtde, 2), 0, 98910000, row_number() over (order by mp.opimpprocod) "
        "from opimp mp join uve u on u.uveprocod = mp.opimpprocod and u.uvetipo = 'P' where mp.opimpopiopcod = 98910 and mp.opimpopiprocod = 98910000",
        "delete from pvicb where pvipvcod = 98919999 and pvipvempparcod = 9891",
        "insert into pvicb (pvipvempparcod, pvipvcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, pvivltab, pvivlven, pvivltotal) "
        "values (9891, 98919999, 98910000, 98910000, 10, 10, 10, 100, 100, 1000)",
        "select f_pv_totais(98919999)",
        "update cli set clibloqauto = 'S' where cliparcod = 0",
        "select f_tratar_reserva(9891, 98919999)",
        "commit",
    };
    for (const char *sql : comandos) {
        PGresult *r = PQexec(c, sql);
        const ExecStatusType st = PQresultStatus(r);
        // A select ends in PGRES_TUPLES_OK and the other statements in PGRES_COMMAND_OK; both
        // count as success.
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
            // Copied before PQclear, because the message's memory belongs to the result.
            const std::string erro = PQresultErrorMessage(r);
            PQclear(r);
            // Ends the failed transaction, since the connection would refuse every later statement
            // until a rollback.
            PQclear(PQexec(c, "rollback"));
            throw std::runtime_error(erro);
        }
        PQclear(r);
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
        // the save and its bare statements timed in turns at each size (fumaca.h), medians: as
        // cases apart, a minute apart, the ratio at 500 read 0.71x in one run and 2.10x in the next
        for (int64_t n : zvbench::Tamanhos({500, 50000}))
            zvbench::CasoEmTurnos("PedidoCesta", n, PrepararCesta, {{"Nosso_GravarPedidoCesta", GravarPedido}, {"Libpq_ComandosNus", ComandosNus}})
                ->Unit(benchmark::kMillisecond)
                ->Iterations(zvbench::Fumaca() ? 1 : 40);
        status = zvbench::Executar(argc, argv);
        // The names are the work's name and the size joined by "/", and must match those
        // registered above.
        if (!zvbench::AlvoRazao("gravar pedido cesta / comandos nus (500)", "Nosso_GravarPedidoCesta/500", "Libpq_ComandosNus/500", 2.0)) status = 1;
        if (!zvbench::AlvoRazao("gravar pedido cesta / comandos nus (50 000)", "Nosso_GravarPedidoCesta/50000", "Libpq_ComandosNus/50000", 2.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_pedido_cesta: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
