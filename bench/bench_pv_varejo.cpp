// The cash-and-carry sale: save, finalise and invoice a 100-item order in one "&Gravar"
// (checks, locks, served quantities, items, history, commissions, reservation, "FN", client
// invoicing with the instalments left open) against the bare client invoicing of the same
// order already finalised; target at most 2x.
//
//   bench_pv_varejo [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, every case once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/devices/ImpressoraFiscalSimulada.h"
#include "framework/session/Sessao.h"
#include "counter/varejo/GravacaoPVVarejo.h"
#include "sales/invoicing/FaturamentoCliente.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>
#include <cstdio>

namespace {

// The statements below repeat 9880 as a literal, for the company and also for the collection,
// plan, operation, layout and tax group rows, so a change here must be made in their text too.
constexpr int kEmpresaVarejo = 9880;
// The statements that insert products, packagings, stock and order items also write 100 out, in
// generate_series(1, 100). Raised here alone, the order would name products from 98800101 on that
// were not inserted.
constexpr int kItensVarejo = 100;

// Can run again on the same database: rows already there are skipped, by "on conflict do nothing"
// or, for el, by "not exists". The stock and client limit of 1 000 000 000 stay far above the 3
// units of each product an order takes, so repeated turns don't exhaust them.
void PrepararCadastrosVarejo()
{
    // The order matters: partners come before the company, client and seller rows that carry their
    // codes, and products before packagings and stock. The update of conf stands apart from its
    // insert because an insert skipped on conflict would leave an older row's flags as they were.
    for (const char *sql : {
             "insert into par (parcod, pardes, parcnpjcpf) values (9880, 'EMPRESA BENCH VAREJO', ''), (9881, 'CLIENTE BENCH VAREJO', '12345678000195'), "
             "(9882, 'RCA BENCH VAREJO', '') on conflict do nothing",
             "insert into emp (empparcod) values (9880) on conflict do nothing",
             "insert into conf (confempparcod, conf_usa_nfe, confcarregpvsta) values (9880, 'S', '') on conflict do nothing",
             "update conf set conftravaprodutosemestoque = 'S', confefetivarauto = 'S' where confempparcod = 9880",
             "insert into cli (cliparcod, clilim, clicontricms) values (9881, 1000000000, 'S') on conflict do nothing",
             "insert into rca (rcaparcod) values (9882) on conflict do nothing",
             "insert into tc (tccod, tcdes, tctdoc, tccom) values (9880, 'CARTEIRA BENCH', 'CA', 'S') on conflict do nothing",
             "insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgdisp) values (9880, 'A VISTA BENCH', '0', 1, 'S') on conflict do nothing",
             "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfcpr, opnf_nao_mov_est) values (9880, 'VENDA BENCH VAREJO', 'S', 'GC', 'NF', 'S', 'N') "
             "on conflict do nothing",
             "insert into lay (laycod, laydes) values (9880, 'NFE BENCH') on conflict do nothing",
             "insert into el (elempparcod, ellaycod, elseq, elserie) select 9880, 9880, 1, '1' where not exists (select 1 from el where elempparcod = 9880)",
             "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (9880, 9880, 9880) on conflict do nothing",
             "insert into gt (gtcod, gtdes, gtaliqicms, gtcfopcod, gtcfopncontricms) values (9880, 'GRUPO BENCH', 18, 5102, 5102) on conflict do nothing",
             "insert into pro (procod, prodes, proncm) select 98800000 + g, 'PRODUTO BENCH ' || g, '10063021' from generate_series(1, 100) g on conflict do nothing",
             "insert into uve (uvecod, uveprocod, uvedes, uvemult, uvetipo, uveun) select 98800000 + g, 98800000 + g, 'UNIDADE', 1, 'P', 'UN' "
             "from generate_series(1, 100) g on conflict do nothing",
             "insert into est (estempparcod, estprocod, estqtde, estusacontrolelote, estgtcode, estgtcodi) "
             "select 9880, 98800000 + g, 1000000000, 'N', 9880, 9880 from generate_series(1, 100) g on conflict do nothing"})
        ExecutarComando(QString::fromLatin1(sql));
    // main leaves the session's company and user to this function, so it has to run before either
    // timed case.
    EmpresaAtual = kEmpresaVarejo;
    ParceiroUsuarioLogado = 9882;
}

TPedidoVarejo PedidoVarejoBench()
{
    TPedidoVarejo p;
    p.empresa = kEmpresaVarejo;
    p.rca = 9882;
    p.cliente = 9881;
    p.documentoCliente = QStringLiteral("12345678000195");
    p.cobranca = 9880;
    p.plano = 9880;
    p.operacao = 9880;
    // The date comes from the server's clock, not from the machine running the bench.
    p.programado = DataHoraServidor().date();
    // Counts from 1 to match generate_series(1, 100): the items are 98800001 to 98800100, the same
    // number serving as product and packaging.
    for (int g = 1; g <= kItensVarejo; ++g) {
        TItemVarejo i;
        i.produto = 98800000 + g;
        i.embalagem = 98800000 + g;
        i.quantidade = Decimal(3);
        i.tabela = Decimal(10);
        i.venda = Decimal::deTexto(u"9.5");
        p.itens.push_back(i);
    }
    // Set after the loop, since before it the order has no items to sum. At 3 units listed at 10
    // and sold at 9.5, the gap is 1.50 an item, 150 over the 100 items.
    p.desconto = p.subtotal() - p.total();
    return p;
}

// One retail order saved, finalised and invoiced by the service.
void GravarFinalizarFaturar(TImpressoraFiscalSimulada &ecf, const TConfVarejo &conf)
{
    // Built inside the timed call, so filling the 100 items counts in the save's time.
    TPedidoVarejo p = PedidoVarejoBench();
    const TResultadoVarejo r = GravarPedidoVarejo(p, conf, ecf, [](const QString &) { return false; });
    // An order saved but not invoiced did less work; throwing keeps its shorter time from passing
    // as a result.
    if (!r.faturado) throw std::runtime_error(r.erroFaturamento.toStdString());
}

// The same order written finalised by plain statements (untimed, before its turn), then
// invoiced alone.
int g_pedidoNu = 0;
// Leaves the new order's number in g_pedidoNu for FaturarPedidoNu, so it must run before each of
// its turns.
void GravarPedidoNu()
{
    g_pedidoNu = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('pv_pvcod_seq')")));
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod, pvrcaparcod, pvopnfcod, pvplpgcod, pvtccod, pvsta, pvsit, pvbloq, "
                                   "pvcanal, pvcadhorario) values (:0, 9880, 9881, 9882, 9880, 9880, 9880, 'FN', 'APROVADO', 'N', 'BL', localtimestamp)"),
                    g_pedidoNu);
    // Quantity 3, list price 10 and sale price 9.5 repeat PedidoVarejoBench; change both together
    // or the two cases stop invoicing the same order.
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, "
                                   "pviuvemult, pvivltab, pvivlven) select :0, 9880, g, 98800000 + g, 98800000 + g, 3, 3, 3, 1, 10, 9.5 "
                                   "from generate_series(1, 100) g"),
                    g_pedidoNu);
    // Runs last because it receives just the order number and needs the items already written.
    ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), g_pedidoNu);
}

void FaturarPedidoNu()
{
    TContextoFaturamento c;
    c.canal = QStringLiteral("balcao_pvvarejo");
    c.empresa = kEmpresaVarejo;
    c.efetivacaoAutomaticaPermitida = false;
    TFaturamentoCliente f;
    // A call that succeeds with no invoice made counts as a failure too, or an empty run would be
    // timed as a fast one.
    if (!f.FaturarPedidos(c, {g_pedidoNu}) || f.notas().isEmpty()) throw std::runtime_error(f.erro().toStdString());
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        DefinirImpressoesVarejo({});
        // the two timed in turns (fumaca.h), medians: as cases apart, a minute apart, their ratio
        // followed what ran beside each (0.73x and 2.42x in two runs of every program)
        QTemporaryDir pasta;
        // Lives in this block, as conf does, because the cases hold both by reference and run
        // later, inside Executar.
        TImpressoraFiscalSimulada ecf(pasta.path());
        TConfVarejo conf;
        zvbench::CasoEmTurnos("Varejo", 1,
                              [&conf](int64_t) {
                                  // The registers go in before the configuration is read, so conf
                                  // holds the flags just written. The timed case sees them because
                                  // it captured conf by reference; a copy taken at registration
                                  // would still be the default one.
                                  PrepararCadastrosVarejo();
                                  conf = LerConfVarejo(kEmpresaVarejo);
                              },
                              {{"Nosso_GravarFinalizarFaturar", [&ecf, &conf] { GravarFinalizarFaturar(ecf, conf); }},
                               {"Nosso_FaturarPedidosNu", FaturarPedidoNu, GravarPedidoNu}})
            ->Unit(benchmark::kMillisecond)
            ->Iterations(zvbench::Fumaca() ? 1 : 40);
        status = zvbench::Executar(argc, argv);
        // Checked after Executar, which produces the times. The "/1" in both names is the size
        // given to CasoEmTurnos. With 100 ms for the bare invoicing, 180 ms for the whole sale is
        // 1.8x and passes, while 210 ms is 2.1x and sets status to 1.
        if (!zvbench::AlvoRazao("gravar, finalizar e faturar / faturar nu", "Nosso_GravarFinalizarFaturar/1", "Nosso_FaturarPedidosNu/1", 2.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_pv_varejo: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
