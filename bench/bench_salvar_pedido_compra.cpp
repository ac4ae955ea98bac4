// Cost of saving a purchase order of 50 items (GravarPedidoCompra: the checks, then one
// transaction that locks the order and compares its version, writes the header with its sums,
// the items by product, the instalments and the quantity on order of the order's products)
// against its bare statements sent through libpq in one transaction. Target: at most 3x.
//
//   bench_salvar_pedido_compra [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "pricing/RotinasPreco.h"
#include "purchasing/orders/GravacaoPedidoCompra.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <cstdio>
#include <string>

namespace {

constexpr int kEmpresaPC = 99920;
TPedidoCompra g_pedido;

// A company, a supplier, a plan of two instalments, a charge type, an entry operation, n
// products with packagings and stock rows, and one open order of those n items.
void PrepararPedidoCompra(int64_t itens)
{
    static int64_t preparado = -1;
    if (preparado == itens) return;
    preparado = itens;
    for (const char *sql : {
             "delete from pcpg where pcpgpcempparcod = 99920", "delete from pci where pcipcempparcod = 99920",
             "delete from pc where pcempparcod = 99920",
             "insert into par (parcod, pardes) values (99920, 'EMPRESA BENCH PEDIDO COMPRA'), (99921, 'FORNECEDOR BENCH PEDIDO COMPRA'), "
             "(99922, 'COMPRADOR BENCH') on conflict do nothing",
             "insert into emp (empparcod) values (99920) on conflict do nothing",
             "insert into forn (forparcod, fortforcod) values (99921, 'RE') on conflict do nothing",
             "insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgdisp) values (99920, '30/60 BENCH', '30;60', 'S') on conflict (plpgcod) do nothing",
             "insert into tc (tccod, tcdes, tcdispcompra) values (99920, 'BOLETO BENCH', 'S') on conflict (tccod) do nothing",
             "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod) values (99920, 'COMPRA BENCH', 'E', 'CO') on conflict (opnfcod) do nothing",
             "insert into pro (procod, prodes) select 9920000 + i, 'BENCH PEDIDO COMPRA ' || i from generate_series(1, 50) i on conflict do nothing",
             "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvepesobruto) select 9920000 + i, 9920000 + i, 'CAIXA 12', 'CX', 12, 1 "
             "from generate_series(1, 50) i on conflict do nothing",
             "insert into est (estempparcod, estprocod) select 99920, 9920000 + i from generate_series(1, 50) i on conflict do nothing"})
        ExecutarComando(QString::fromUtf8(sql));
    EmpresaAtual = kEmpresaPC;
    ParceiroUsuarioLogado = 99922;
    g_pedido = TPedidoCompra();
    g_pedido.fornecedor = 99921;
    g_pedido.operacao = 99920;
    g_pedido.plano = 99920;
    g_pedido.cobranca = 99920;
    g_pedido.dataProgramacao = QDate::currentDate().addDays(10);
    for (int i = 1; i <= itens; ++i) {
        TItemPedidoGravar item;
        item.produto = 9920000 + i;
        item.embalagem = 9920000 + i;
        item.descricaoEmbalagem = QStringLiteral("CAIXA 12");
        item.unidade = QStringLiteral("CX");
        item.calculo.multiplicador = 12;
        item.calculo.quantidade = 1 + i % 5;
        item.calculo.DefinirValorEmbalagem(Decimal(120 + i));
        item.calculo.DefinirPercentual(TComponenteCusto::IPI, 10);
        item.calculo.DefinirPercentual(TComponenteCusto::Frete, 2);
        g_pedido.itens << item;
    }
    GravarPedidoCompra(g_pedido, &g_pedido);
}

void Nosso_GravarPedidoCompra(benchmark::State &s)
{
    PrepararPedidoCompra(s.range(0));
    for (auto _ : s) {
        try {
            GravarPedidoCompra(g_pedido, &g_pedido);
        } catch (const std::exception &e) {
            s.SkipWithError(e.what());
            break;
        }
    }
    s.SetItemsProcessed(s.iterations() * s.range(0));
}

// The same work as bare statements in one transaction: the order locked, its header, the items
// written by product, the instalments and the quantity on order.
void Libpq_Comandos(benchmark::State &s)
{
    PrepararPedidoCompra(s.range(0));
    PGconn *c = TControleTransacao::ObterDatabase()->pg();
    const std::string pc = std::to_string(g_pedido.codigo), emp = std::to_string(kEmpresaPC);
    std::string sql = "begin; select pcsta, pcversao from pc where pccod = " + pc + " and pcempparcod = " + emp + " for update; "
                      "update pc set pcaltusuparcod = 99922, pcalthorario = localtimestamp, pcforparcod = 99921, pcopnfcod = 99920, "
                      "pcplpgcod = 99920, pctccod = 99920, pcvltotal = 100, pcvlipi = 10, pcvlfrete = 2, pcversao = pcversao + 1 where pccod = " + pc + "; ";
    for (int i = 1; i <= s.range(0); ++i) {
        const std::string p = std::to_string(9920000 + i);
        sql += "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciuvecod, pciuvedes, pciuveun, pciuvemult, pcimultentr, pciqtde, pcivlun, "
               "pcivl, pcipercipi, pcivlunipi, pcivlipi, pcipercfrete, pcivlunfrete, pcivlfrete, pcicustocompra, pcicustoreal, pcicadhorario) "
               "values (" + pc + ", " + emp + ", " + p + ", " + p + ", 'CAIXA 12', 'CX', 12, 12, 2, 10, 120, 10, 1, 12, 2, 0.2, 2.4, 11.2, 11.2, localtimestamp) "
               "on conflict (pcipccod, pciprocod) do update set pciqtde = excluded.pciqtde, pcivl = excluded.pcivl, pcivlipi = excluded.pcivlipi, "
               "pcivlfrete = excluded.pcivlfrete, pcialthorario = excluded.pcicadhorario; ";
    }
    sql += "update pc set pcpeso = (select coalesce(sum(pcipeso), 0) from pci where pcipccod = " + pc + ") where pccod = " + pc + "; "
           "delete from pcpg where pcpgpccod = " + pc + "; insert into pcpg (pcpgpcempparcod, pcpgpccod, pcpgcod, pcpgtccod, pcpgvl, pcpgdtvenc) "
           "values (" + emp + ", " + pc + ", 1, 99920, 50, current_date + 30), (" + emp + ", " + pc + ", 2, 99920, 50, current_date + 60); "
           "select f_tratar_estoquecompra(" + emp + ", " + pc + "); commit;";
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
        // the items' costs go through the cost policy the pricing module provides
        RegistrarRotinasPreco();
        for (int64_t n : zvbench::Tamanhos({50})) {
            zvbench::Caso("Nosso_GravarPedidoCompra", Nosso_GravarPedidoCompra)->Arg(n)->Unit(benchmark::kMillisecond);
            zvbench::Caso("Libpq_Comandos", Libpq_Comandos)->Arg(n)->Unit(benchmark::kMillisecond);
        }
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("gravar pedido de compra de 50 itens / comandos nus", "Nosso_GravarPedidoCompra/50", "Libpq_Comandos/50", 3.0))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_salvar_pedido_compra: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
