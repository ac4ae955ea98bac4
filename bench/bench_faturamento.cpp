// Cost of invoicing orders through the database and of listing the orders to invoice.
//  - Nosso_FaturarPedidos: the order invoicing run (TServicoFaturamento: checks, one
//    transaction, f_realizar_faturamento and the reservation per order) over 200 and 400
//    approved orders of two items, the two sizes timed in turns (fumaca.h), each run on
//    orders made for it just before, untimed: timed as cases apart, a minute apart, what ran
//    beside each decided the ratio. A turn of 200 orders is two runs, as long as one of 400.
//    Targets: 400 orders cost at most 2.2x 200 orders, and at most 2x Libpq_ChamadasNuas, the
//    same server calls sent bare in one transaction (the invoicing function per order, the
//    reservation once).
//  - Nosso_FaturarBalcao: the counter's invoicing in the client (TFaturamentoCliente) of one
//    finalised order of 100 and of 2 000 items (one and three invoices), the two timed in
//    turns, each on an order made just before it, untimed. Target: the time per item of 2 000
//    items at most 1.5x that of 100.
//  - Nosso_ListaQualquerData: the "Qualquer Data" list of the order invoicing window over
//    20 000 and 2 000 000 orders of which 500 qualify. Target: 2M at most 3x 20k.
//
//   bench_faturamento [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "CargaNotas.h"
#include "fumaca.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "sales/invoicing/FaturamentoCliente.h"
#include "sales/invoicing/SelecaoPedidosFaturar.h"
#include "sales/invoicing/ServicoFaturamento.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kEmpresaFat = 9880;
constexpr int kEmpresaLista = 9881;
int g_proximoPedido = 80000000;
int64_t g_listados = -1;

void PrepararEmpresaFat()
{
    for (const QString &sql : {
             QStringLiteral("insert into par (parcod, pardes) values (9880, 'EMPRESA BENCH'), (9881, 'EMPRESA LISTA'), (98801, 'CLIENTE BENCH') on conflict do nothing"),
             QStringLiteral("insert into emp (empparcod) values (9880), (9881) on conflict do nothing"),
             QStringLiteral("insert into conf (confempparcod, confcarregpvsta) values (9880, ''), (9881, '') on conflict do nothing"),
             QStringLiteral("insert into cli (cliparcod) values (98801) on conflict do nothing"),
             QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfcpr, opnf_nao_mov_est) "
                            "values (9880, 'VENDA BENCH', 'S', 'GC', 'NF', 'S', 'N') on conflict do nothing"),
             QStringLiteral("insert into lay (laycod, laydes) values (9880, 'BENCH') on conflict do nothing"),
             QStringLiteral("insert into el (elempparcod, ellaycod) values (9880, 9880) on conflict do nothing"),
             QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (9880, 9880, 9880) on conflict do nothing"),
             QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc) values (9880, 'BENCH', '30;60', 2) on conflict do nothing"),
             QStringLiteral("insert into pro (procod, prodes, proncm) values (98801, 'BENCH A', '10063021'), (98802, 'BENCH B', '10063021') on conflict do nothing"),
             QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvemult, uvetipo, uveun) values (98801, 98801, 'UN', 1, 'P', 'UN'), "
                            "(98802, 98802, 'UN', 1, 'P', 'UN') on conflict do nothing"),
             QStringLiteral("insert into gt (gtcod, gtdes, gtaliqicms, gtcfopcod, gtcfopncontricms) values (9880, 'SEM ICMS', 0, 5102, 5102) on conflict do nothing"),
             QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estgtcode, estgtcodi) values (9880, 98801, 0, 9880, 9880), "
                            "(9880, 98802, 0, 9880, 9880) on conflict do nothing")})
        ExecutarComando(sql);
}

// n approved orders of two items each; their codes.
QList<int> CriarPedidosFat(int n)
{
    // the previous round's orders and invoices go, so every round starts from the same data
    for (const char *sql : {"delete from nfilote where nfilotenfempparcod = 9880", "delete from nfs where nfsnfempparcod = 9880",
                            "delete from nfe where nfenfempparcod = 9880", "delete from nf where nfempparcod = 9880",
                            "delete from cprpg where cprpgcprempparcod = 9880", "delete from cpr where cprempparcod = 9880",
                            "delete from estmv where estmvempparcod = 9880", "delete from pvs where pvspvempparcod = 9880",
                            "delete from pvi where pvipvempparcod = 9880", "delete from pv where pvempparcod = 9880"})
        ExecutarComando(QString::fromLatin1(sql));
    const int primeiro = g_proximoPedido;
    g_proximoPedido += n;
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod, pvopnfcod, pvplpgcod, pvsta, pvsit, pvbloq) "
                                   "select g, 9880, 98801, 9880, 9880, 'AA', 'APROVADO', 'N' from generate_series(cast(:0 as integer), cast(:1 as integer)) g"),
                    {primeiro, primeiro + n - 1});
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviuvemult, pvivlven, pviseq) "
                                   "select g, 9880, 98800 + k, 98800 + k, 2, 2, 1, 9.90, k from generate_series(cast(:0 as integer), cast(:1 as integer)) g cross join generate_series(1, 2) k"),
                    {primeiro, primeiro + n - 1});
    ExecutarComando(QStringLiteral("select f_pv_totais(g) from generate_series(cast(:0 as integer), cast(:1 as integer)) g"), {primeiro, primeiro + n - 1});
    QList<int> codigos;
    for (int i = 0; i < n; ++i) codigos << primeiro + i;
    return codigos;
}

// One counter order ("FN", served for the counter) of n lines over the two products.
int CriarPedidoBalcao(int n)
{
    CriarPedidosFat(0);
    const int pedido = g_proximoPedido++;
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod, pvopnfcod, pvplpgcod, pvsta, pvsit, pvbloq, pvvtatecar) "
                                   "values (:0, 9880, 98801, 9880, 9880, 'FN', 'APROVADO', 'N', :1)"),
                    {pedido, n * 2 * 9.90});
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, pviuvemult, "
                                   "pvivlven, pviseq) select :0, 9880, 98801 + k % 2, 98801 + k % 2, 2, 2, 2, 1, 9.90, k "
                                   "from generate_series(1, cast(:1 as integer)) k"),
                    {pedido, n});
    return pedido;
}

// The counter order each run invoices, made for it just before, untimed.
std::map<int64_t, int> g_pedidoBalcao;

void FaturarBalcao(int64_t n)
{
    EmpresaAtual = kEmpresaFat;
    TContextoFaturamento c;
    c.canal = QStringLiteral("balcao_pvvarejo");
    c.empresa = kEmpresaFat;
    TFaturamentoCliente f;
    if (!f.FaturarPedidos(c, {g_pedidoBalcao.at(n)}) || int64_t(f.notas().size()) != (n + MaximoItensNota - 1) / MaximoItensNota)
        throw std::runtime_error(f.erro().isEmpty() ? "the order was not invoiced whole" : f.erro().toStdString());
}

// The orders each invoicing run takes, made for it just before it, untimed (fumaca.h's
// CasoTamanhosEmTurnosRestaurados). They cannot all be made once beforehand: the reservation at
// the end of a run reads every pending order of the company, so orders waiting for another run
// would be read too.
std::map<int64_t, QList<int>> g_pedidosFat;
TDadosFaturamento g_dadosFat;

void PrepararFaturarPedidos(int64_t)
{
    EmpresaAtual = kEmpresaFat;
    g_dadosFat.emissao = SelecionarValor(QStringLiteral("select current_date")).toDate();
    g_dadosFat.saida = g_dadosFat.emissao;
    g_dadosFat.horaSaida = QTime(8, 0);
}

void CriarPedidosDaVez(int64_t n) { g_pedidosFat[n] = CriarPedidosFat(int(n)); }

void FaturarPedidos(int64_t n)
{
    const QList<int> &pedidos = g_pedidosFat.at(n);
    TServicoFaturamento servico;
    servico.programaNFe = QStringLiteral("nfe40_ausente_bench");
    const TResultadoFaturamento r = servico.FaturarPedidos(pedidos, g_dadosFat);
    if (!r.erro.isEmpty() || r.notas.size() != pedidos.size())
        throw std::runtime_error(r.erro.isEmpty() ? "not every order was invoiced" : r.erro.toStdString());
}

void Libpq_ChamadasNuas(benchmark::State &s)
{
    PGconn *c = TControleTransacao::ObterDatabase()->pg();
    for (auto _ : s) {
        s.PauseTiming();
        const QList<int> pedidos = CriarPedidosFat(int(s.range(0)));
        s.ResumeTiming();
        PQclear(PQexec(c, "begin"));
        bool falhou = false;
        for (int p : pedidos) {
            const QByteArray sql = QStringLiteral("select * from f_realizar_faturamento(0, 9880, %1, 0, localtimestamp, localtimestamp, 0, 0, 0)")
                                       .arg(p)
                                       .toUtf8();
            PGresult *r = PQexec(c, sql.constData());
            if (Falhou(s, r, PGRES_TUPLES_OK)) {
                falhou = true;
                break;
            }
            PQclear(r);
        }
        if (!falhou) PQclear(PQexec(c, "select f_tratar_reserva(9880)"));
        PQclear(PQexec(c, falhou ? "rollback" : "commit"));
        if (falhou) break;
    }
    s.SetItemsProcessed(s.iterations() * s.range(0));
}

// n orders of the company, 500 of them waiting for invoicing, the rest invoiced.
void PrepararLista(int64_t n)
{
    if (g_listados == n) return;
    ExecutarComando(QStringLiteral("delete from pv where pvempparcod = :0"), kEmpresaLista);
    // (pv's indexes built again after the load, CargaNotas.h)
    EmTransacao([&] {
        CarregarComIndicesRefeitos(QStringLiteral("pv"), [&] {
            ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod, pvopnfcod, pvplpgcod, pvsta, pvsit, pvbloq, pvvltotal, pvvltotalate, pvcadhorario) "
                                           "select 60000000 + g, :0, 98801, 9880, 9880, case when g <= 500 then 'AA' else 'FT' end, 'APROVADO', 'N', 10, 10, localtimestamp "
                                           "from generate_series(1, cast(:1 as integer)) g"),
                            {kEmpresaLista, qlonglong(n)});
        });
    });
    // vacuumed as well as analysed, so that no autovacuum of the rows just written runs under the
    // timed lists; and the registers the orders name analysed with them. Their customer and
    // operation were written after the statistics of the demo's registers were taken, and with
    // statistics that ended below the customer's code the planner took a merge join on the
    // customer for one that stops early: it read every order of the customer through its index,
    // 550-1 000 ms a list, in runs of every program (0.75 ms alone, where another plan won)
    ExecutarComando(QStringLiteral("vacuum analyze pv"));
    ExecutarComando(QStringLiteral("analyze par, cli, opnf, plpg, tc"));
    g_listados = n;
}

void Nosso_ListaQualquerData(benchmark::State &s)
{
    PrepararLista(s.range(0));
    const TFiltroSQL sql = MontarSelecaoPedidosFaturar(kEmpresaLista, false, TFiltrosPedidosFaturar{});
    for (auto _ : s) {
        auto q = AbrirConsulta(sql.sql, QVariant(sql.valores));
        if (q->quantidadeLinhas() != 500) {
            s.SkipWithError("the list did not hold the 500 orders waiting");
            break;
        }
    }
    s.SetItemsProcessed(s.iterations() * 500);
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        PrepararEmpresaFat();
        const std::vector<int64_t> pedidos = zvbench::Tamanhos({200, 400});
        // eleven turns of each size (seven gave 2.20x paired in a run of every program, 2.34x by
        // medians, 1.85x-2.17x alone): alone a call of the invoicing function costs the same in either
        // (7-9 ms), but with three runs one slow run of the smaller moved the ratio from 1.9 to 2.55.
        // A turn of 200 orders is two runs (their mean, each on orders made for it), as long as
        // one of 400 (fumaca.h, CasoTamanhosEmTurnosIgualados)
        zvbench::CasoTamanhosEmTurnosIgualados("Nosso_FaturarPedidos", pedidos, PrepararFaturarPedidos, CriarPedidosDaVez, FaturarPedidos)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(zvbench::Fumaca() ? 1 : 11);
        for (int64_t n : pedidos)
            zvbench::Caso("Libpq_ChamadasNuas", Libpq_ChamadasNuas)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(zvbench::Fumaca() ? 1 : 3);
        // the two counter orders timed in turns, five of each: as cases apart, the order of 100
        // items (a tenth of a second) and that of 2 000 met other neighbours
        zvbench::CasoTamanhosEmTurnosRestaurados(
            "Nosso_FaturarBalcao", zvbench::Tamanhos({100, 2000}), [](int64_t) { EmpresaAtual = kEmpresaFat; },
            [](int64_t n) { g_pedidoBalcao[n] = CriarPedidoBalcao(int(n)); }, FaturarBalcao)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(zvbench::Fumaca() ? 1 : 5);
        for (int64_t n : zvbench::Tamanhos({20000, 2000000}))
            zvbench::Caso("Nosso_ListaQualquerData", Nosso_ListaQualquerData)->Arg(n)->Unit(benchmark::kMillisecond);
        status = zvbench::Executar(argc, argv);
        const std::string faturar400 = zvbench::NomeTurnoTamanho("Nosso_FaturarPedidos", 400, 400);
        // the two sizes' ratio iteration by iteration (Alvos.h, AlvoRazaoPareada)
        if (!zvbench::AlvoRazaoPareada("faturar 400 / 200 pedidos", faturar400, zvbench::NomeTurnoTamanho("Nosso_FaturarPedidos", 200, 400), 2.2))
            status = 1;
        if (!zvbench::AlvoRazao("faturar 400 pedidos / chamadas nuas", faturar400, "Libpq_ChamadasNuas/400", 2.0)) status = 1;
        if (!zvbench::AlvoLinear("balcão: tempo por item, 2 000 / 100", zvbench::NomeTurnoTamanho("Nosso_FaturarBalcao", 100, 2000), 100,
                                 zvbench::NomeTurnoTamanho("Nosso_FaturarBalcao", 2000, 2000), 2000, 1.5))
            status = 1;
        if (!zvbench::AlvoRazao("lista Qualquer Data, 2 000 000 / 20 000", "Nosso_ListaQualquerData/2000000", "Nosso_ListaQualquerData/20000", 3.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_faturamento: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
