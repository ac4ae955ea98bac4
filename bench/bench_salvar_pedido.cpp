// Cost of saving an order of the order window (GravarPedido: the checks, then one transaction
// that locks the order and its products' stock rows, serves the items, writes the header,
// shares the freight and reserves) against its bare statements sent through libpq in one
// transaction, for an order of 50 items. Target: at most 3x the bare statements.
//
//   bench_salvar_pedido [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "sales/orders/CabecalhoPedido.h"
#include "sales/orders/GravacaoPedido.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <cstdio>
#include <string>

namespace {

constexpr int kEmpresaSalvar = 9890;
constexpr int kPedidoSalvar = 98900000;

// A company with a customer, a representative, a cash plan and charge type, a commercial
// operation, and one approved order of n items of distinct products with plenty of stock.
void PrepararPedidoSalvar(int64_t itens)
{
    const QStringList comandos{
        QStringLiteral("insert into par (parcod, pardes, parcnpjcpf) values (9890, 'EMPRESA BENCH', '11111111000191'), "
                       "(9891, 'CLIENTE BENCH', '12345678000199'), (9892, 'RCA BENCH', '') on conflict do nothing"),
        QStringLiteral("insert into emp (empparcod) values (9890) on conflict do nothing"),
        QStringLiteral("insert into conf (confempparcod) values (9890) on conflict do nothing"),
        QStringLiteral("insert into cli (cliparcod, clilim) values (9891, 100000000) on conflict do nothing"),
        QStringLiteral("insert into rca (rcaparcod) values (9892) on conflict do nothing"),
        QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta) values (9890, 'VENDA BENCH', 'G') on conflict do nothing"),
        QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgpzmedio, plpgnumparc, plpgdisp, plpgtipo) values (9890, 'A VISTA', 0, 1, 'S', 'P') "
                       "on conflict do nothing"),
        QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom, tcpzmediomin, tcpzmediomax) values (9890, 'DINHEIRO', 'DH', 'S', 0, 0) "
                       "on conflict do nothing"),
    };
    for (const QString &c : comandos) ExecutarComando(c);
    ExecutarComando(QStringLiteral("delete from pv where pvcod = :0"), kPedidoSalvar);
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde) select :0, 98900000 + g, 1000000 from generate_series(1, :1) g "
                                   "on conflict do nothing"),
                    {kEmpresaSalvar, qlonglong(itens)});
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvsta, pvsit, pvopnfcod, pvbloq, pvcliparcod, pvrcaparcod, pvplpgcod, "
                                   "pvtccod, pvcanal, pvvlfrete, pvvlseguro) values (:0, :1, :2, 'AA', 'APROVADO', :3, 'N', 9891, 9892, 9890, 9890, 'TL', 0, 0)"),
                    {kPedidoSalvar, kPedidoSalvar, kEmpresaSalvar, kEmpresaSalvar});
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, pviuvemult, "
                                   "pvivlven, pvivltab) select :0, :1, g, 98900000 + g, 1, 5, 5, 5, 1, 10, 10 from generate_series(1, :2) g"),
                    {kPedidoSalvar, kEmpresaSalvar, qlonglong(itens)});
}

void Nosso_GravarPedido(benchmark::State &s)
{
    PrepararPedidoSalvar(s.range(0));
    for (auto _ : s) {
        try {
            const TCabecalhoPedido c = CarregarCabecalhoPedido(kPedidoSalvar, kEmpresaSalvar);
            GravarPedido(c, c, QStringLiteral("AA"), {}, 9892, [](const QString &) { return false; });
        } catch (const std::exception &e) {
            s.SkipWithError(e.what());
            break;
        }
    }
    s.SetItemsProcessed(s.iterations() * s.range(0));
}

// The same work as bare statements: order and stock rows locked, the served quantities, the
// totals, the header, the freight and the reservation.
void Libpq_Comandos(benchmark::State &s)
{
    PrepararPedidoSalvar(s.range(0));
    PGconn *c = TControleTransacao::ObterDatabase()->pg();
    const std::string pv = std::to_string(kPedidoSalvar), emp = std::to_string(kEmpresaSalvar);
    const std::string sql = "begin; select 1 from pv where pvcod = " + pv + " for update; select pg_advisory_xact_lock(17105, 9892); "
                            "select estprocod from est where estempparcod = " + emp + " and estprocod in (select pviprocod from pvi where pvipvcod = " + pv +
                            ") order by estprocod for update; update pvi set pviqtdeate = pviqtde, pviqtdeatecar = pviqtde where pvipvcod = " + pv +
                            "; select f_pv_totais(" + pv + "); update pv set pvsta = 'AA', pvsit = 'APROVADO', pvusuparcodalterando = 0 where pvcod = " + pv +
                            "; select f_ratear_frete_pedido(" + pv + "); select f_tratar_reserva(" + emp + ", " + pv + "); commit;";
    for (auto _ : s) {
        PGresult *r = PQexec(c, sql.c_str());
        if (Falhou(s, r, PGRES_COMMAND_OK)) break;
        PQclear(r);
    }
    s.SetItemsProcessed(s.iterations() * s.range(0));
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        for (int64_t n : zvbench::Tamanhos({50})) {
            zvbench::Caso("Nosso_GravarPedido", Nosso_GravarPedido)->Arg(n)->Unit(benchmark::kMillisecond);
            zvbench::Caso("Libpq_Comandos", Libpq_Comandos)->Arg(n)->Unit(benchmark::kMillisecond);
        }
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("gravar pedido de 50 itens / comandos nus", "Nosso_GravarPedido/50", "Libpq_Comandos/50", 3.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_salvar_pedido: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
