// The counter: (1) the save of a 200-item counter order (checks, locks, served quantities,
// header, freight, reservation, loading) against its bare statements (the items' and the
// header's updates); target at most 3x. (2) The cashier's queue among 50 000 and 5 000 000
// orders of which 40 wait at the cash desk; target: the large queue at most 2x the small one
// (the partial index on pvsta = 'MP').
//
//   bench_caixa_balcao [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "CargaNotas.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/session/Sessao.h"
#include "counter/CaixaBalcao.h"
#include "counter/GravacaoPVBalcao.h"

#include <QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <libpq-fe.h>
#include <cstdio>
#include <vector>

namespace {

constexpr int kEmpresaBalcao = 9870;
constexpr int kPedidoBalcao = 98700001;
int64_t g_pedidos = -1;
// each save's time, ours and the bare statements': their medians give the ratio reported, so
// that one slow iteration (a checkpoint, autovacuum) does not decide it
std::vector<double> g_temposNosso, g_temposNua;

void PrepararCadastrosBalcao()
{
    for (const char *sql : {
             "insert into par (parcod, pardes) values (9870, 'EMPRESA BENCH BALCAO'), (9871, 'CLIENTE BENCH'), (9872, 'RCA BENCH') on conflict do nothing",
             "insert into emp (empparcod) values (9870) on conflict do nothing",
             "insert into conf (confempparcod) values (9870) on conflict do nothing",
             "insert into cli (cliparcod, clilim) values (9871, 100000000) on conflict do nothing",
             "insert into rca (rcaparcod) values (9872) on conflict do nothing",
             "insert into tc (tccod, tcdes, tctdoc, tcpzmediomin, tcpzmediomax) values (9870, 'DINHEIRO BENCH', 'DH', 0, 0) on conflict do nothing",
             "insert into plpg (plpgcod, plpgdes, plpgpzmedio) values (9870, 'A VISTA BENCH', 0) on conflict do nothing",
             "insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnfsit) values (9870, 'VENDA BENCH', 'G', 'S', 'A') on conflict do nothing",
             "insert into est (estempparcod, estprocod, estqtde) select 9870, 98700000 + g, 100000 from generate_series(1, 200) g on conflict do nothing"})
        ExecutarComando(QString::fromLatin1(sql));
    ExecutarComando(QStringLiteral("delete from pvi where pvipvcod = :0"), kPedidoBalcao);
    ExecutarComando(QStringLiteral("delete from pv where pvcod = :0"), kPedidoBalcao);
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvrcaparcod, pvtccod, pvplpgcod, pvopnfcod, pvsta, pvsit, "
                                   "pvcanal, pvbloq, pvcarcod) values (:0, :0, 9870, 9871, 9872, 9870, 9870, 9870, 'AA', 'DIGITANDO', 'TL', 'N', 1)"),
                    kPedidoBalcao);
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, "
                                   "pviuvemult, pvivltab, pvivlven) select :0, 9870, g, 98700000 + g, 1, 3, 3, 3, 1, 10, 9.5 from generate_series(1, 200) g"),
                    kPedidoBalcao);
}

void Nosso_GravarPedidoBalcao(benchmark::State &s)
{
    PrepararCadastrosBalcao();
    TCabecalhoBalcao c;
    c.pedido = kPedidoBalcao;
    c.empresa = kEmpresaBalcao;
    c.status = QStringLiteral("AA");
    c.statusInicial = QStringLiteral("AA");
    c.rca = 9872;
    c.cliente = 9871;
    c.operacao = 9870;
    c.plano = 9870;
    c.cobranca = 9870;
    for (auto _ : s) {
        try {
            const auto t0 = std::chrono::steady_clock::now();
            GravarPedidoBalcao(c, 0, [](const QString &) { return false; });
            g_temposNosso.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        } catch (const std::exception &e) {
            s.SkipWithError(e.what());
            break;
        }
        s.PauseTiming();
        ExecutarComando(QStringLiteral("update pv set pvsta = 'AA' where pvcod = :0"), kPedidoBalcao);
        s.ResumeTiming();
    }
}

void Libpq_GravacaoNua(benchmark::State &s)
{
    PrepararCadastrosBalcao();
    PGconn *c = TControleTransacao::ObterDatabase()->pg();
    for (auto _ : s) {
        const auto t0 = std::chrono::steady_clock::now();
        PGresult *r = PQexec(c, "begin; select 1 from pv where pvcod = 98700001 for update; "
                                "update pvi set pviqtdeate = pviqtde, pviqtdeatecar = pviqtde, pvivltotal = round(pviqtde * pvivlven, 2) "
                                "where pvipvcod = 98700001; "
                                "update pv set pvsta = 'AA', pvsit = 'APROVADO', pvvltotal = (select sum(pvivltotal) from pvi where pvipvcod = 98700001) "
                                "where pvcod = 98700001; commit");
        if (Falhou(s, r, PGRES_COMMAND_OK)) break;
        PQclear(r);
        g_temposNua.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
}

void PrepararFilaBalcao(int64_t pedidos)
{
    if (g_pedidos == pedidos) return;
    ExecutarComando(QStringLiteral("delete from pvi where pvipvempparcod = 9871"));
    ExecutarComando(QStringLiteral("delete from pv where pvempparcod = 9871"));
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (9871, 'CLIENTE BENCH') on conflict do nothing"));
    // millions of orders: pv's indexes built again after the load (CargaNotas.h)
    EmTransacao([&] {
        CarregarComIndicesRefeitos(QStringLiteral("pv"), [&] {
            ExecutarComando(QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvsta, pvcanal, pvbloq) "
                                           "select 80000000 + g, g, 9871, 9871, case when g % (:0 / 40) = 0 then 'MP' else 'FT' end, 'BL', 'N' "
                                           "from generate_series(1, :1) g"),
                            {QVariant::fromValue(qlonglong(pedidos)), QVariant::fromValue(qlonglong(pedidos))});
        });
    });
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviqtde, pvivlven, pvivltotal) "
                                   "select pvcod, 9871, 1, 98700001, 1, 1, 10, 10 from pv where pvempparcod = 9871 and pvsta = 'MP'"));
    // vacuumed as a table long in use is, so the index-only reads of the queue need no heap
    // visit and autovacuum does not start on the fresh rows while the queue is timed
    ExecutarComando(QStringLiteral("vacuum analyze pv"));
    ExecutarComando(QStringLiteral("vacuum analyze pvi"));
    g_pedidos = pedidos;
}

void Nosso_FilaCaixaBalcao(benchmark::State &s)
{
    PrepararFilaBalcao(s.range(0));
    for (auto _ : s) {
        const auto fila = FilaCaixaBalcao(9871, false);
        if (fila.size() != 40) {
            s.SkipWithError("fila sem os 40 pedidos");
            break;
        }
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
        DefinirAberturaGerenciadorImpressao([](const QString &, const QString &) {});
        zvbench::Caso("Nosso_GravarPedidoBalcao", Nosso_GravarPedidoBalcao)->Unit(benchmark::kMillisecond);
        zvbench::Caso("Libpq_GravacaoNua", Libpq_GravacaoNua)->Unit(benchmark::kMillisecond);
        for (int64_t n : zvbench::Tamanhos({50000, 5000000}))
            zvbench::Caso("Nosso_FilaCaixaBalcao", Nosso_FilaCaixaBalcao)->Arg(n)->Unit(benchmark::kMillisecond);
        status = zvbench::Executar(argc, argv);
        const double nosso = zvbench::Mediana(g_temposNosso), nua = zvbench::Mediana(g_temposNua);
        if (!zvbench::Alvo("gravar 200 itens / comandos nus (medianas)", nua > 0 ? nosso / nua : -1, 3.0)) status = 1;
        if (!zvbench::AlvoRazao("fila do caixa, 5 000 000 / 50 000 pedidos", "Nosso_FilaCaixaBalcao/5000000",
                                "Nosso_FilaCaixaBalcao/50000", 2.0))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_caixa_balcao: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
