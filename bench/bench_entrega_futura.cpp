// Cost of saving a future-sale delivery: the delivery service's save (the sale locked, what is
// left read again, the number drawn, the CFOP and return CSTs, header, items, NF-e row, pending
// stock and stock movements) against the bare statements that write the same rows. Target: a
// delivery of one unit of every item of a 300-item sale with 20 earlier deliveries saves in at
// most 3x its bare statements.
//
//   bench_entrega_futura [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, every case once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "desk/EntregaVendaFutura.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Each earlier delivery takes one unit of every item, so 20 of the 100 units sold are delivered
// before anything is timed. One iteration then adds three deliveries by statements and three by
// the service: 26 of 100.
constexpr int kEntregasAnteriores = 20;
// Rounds inside one benchmark iteration; the times in the counters are averages over them.
constexpr int kRepeticoes = 3;
// Must match the opnf row that criarVendaBench inserts, whose code is written out as 96001 in the
// SQL.
constexpr int kOperacao = 96001;

// Clears the bench's notes, stock and products, both for leftovers of an interrupted run and after
// a finished one. Notes are recognised by an nfobs that starts with 'BENCH ENTREGA', so any note
// added to this bench needs that prefix. The par, opnf, lay, el and eol rows stay.
void apagarBench()
{
    // The order matters: nfilote, nfe and nfi find their rows through nf, so deleting nf first
    // would leave those subqueries empty and the child rows behind.
    for (const char *sql : {"delete from nfilote where nfilotenfcod in (select nfcod from nf where nfobs like 'BENCH ENTREGA%')",
                            "delete from nfe where nfenfcod in (select nfcod from nf where nfobs like 'BENCH ENTREGA%')",
                            "delete from nfi where nfinfcod in (select nfcod from nf where nfobs like 'BENCH ENTREGA%')",
                            "delete from nf where nfobs like 'BENCH ENTREGA%'", "delete from estcli where estcliparcod = 96000",
                            "delete from estmv where estmvprocod between 960001 and 969999", "delete from est where estprocod between 960001 and 969999",
                            "delete from uve where uveprocod between 960001 and 969999", "delete from pro where procod between 960001 and 969999"})
        ExecutarComando(QString::fromLatin1(sql));
}

// A future sale of n products (100 units each) of company 1 to party 96000 and 20 deliveries of
// one unit of every item; its code.
int criarVendaBench(int n)
{
    // These rows outlive apagarBench, hence the "on conflict do nothing" on each.
    for (const char *sql : {
             "insert into par (parcod, pardes) values (96000, 'CLIENTE BENCH ENTREGA') on conflict do nothing",
             "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnfusaentregafutura, opnf_nao_mov_est, "
             "opnfcfop, opnfcfopcode, opnfcfopcodi, opnfcfopcodincontricms) values (96001, 'ENTREGA BENCH', 'S', 'SR', 'GC', 'A', 'NF', 'S', 'N', "
             "'S', 5117, 6117, 5117) on conflict do nothing",
             "insert into lay (laycod, laydes) values (96001, 'BENCH') on conflict do nothing",
             "insert into el (elempparcod, ellaycod, elseq, elserie) values (1, 96001, 1, '96') on conflict do nothing",
             "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 96001, 96001) on conflict do nothing"})
        ExecutarComando(QString::fromLatin1(sql));
    // No conflict clause here or below: apagarBench must have run first. Product codes run from
    // 960001 to 960000 + n, and the cleanup reaches 969999, so n may be at most 9999.
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes) select 960000 + g, 'PRODUTO BENCH ' || g from generate_series(1, :0) g"), n);
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvemult, uvetipo, uveun) "
                                   "select 960000 + g, 960000 + g, 'UNIDADE', 1, 'P', 'UN' from generate_series(1, :0) g"),
                    n);
    // The pending balance starts at the 100 units the sale sells of each item.
    ExecutarComando(QStringLiteral("insert into estcli (estcliparcod, estcliprocod, estcliuvecod, estcliest) "
                                   "select 96000, 960000 + g, 960000 + g, 100 from generate_series(1, :0) g"),
                    n);
    const int venda = ValorInteiro(SelecionarValor(QStringLiteral(
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfobs, nftipoemissao) "
        "values (nextval('nf_nfcod_seq'), 1, 96000, 996001, 'B', 'FT', 0, 'BENCH ENTREGA VENDA', 'P') returning nfcod")));
    // Product and packaging share one code, 960000 + g. The amounts agree with each other: 100
    // units at 2.5 give 250.
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult, nfiqtde, nfivlunit, "
                                   "nfivl, nfivlicms, nficfopcod, nficstcod) "
                                   "select :0, g, 960000 + g, 960000 + g, 'UNIDADE', 'UN', 1, 100, 2.5, 250, 30, 5102, '000' "
                                   "from generate_series(1, :1) g"),
                    {venda, n});
    // Numbers 996100 to 996119, apart from the sale's 996001 and from the 997000 onwards of the
    // timed statements. nfvendfutnfcod ties each delivery to the sale.
    for (int d = 0; d < kEntregasAnteriores; ++d) {
        const int ent = ValorInteiro(SelecionarValor(QStringLiteral(
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfvendfutnfcod, nfobs) "
            "values (nextval('nf_nfcod_seq'), 1, 96000, 996100 + :0, 'B', 'FT', 96001, :1, 'BENCH ENTREGA ANTERIOR') returning nfcod"),
                                                     {d, venda}));
        // Copies the sale's lines with their sequence, product and packaging, replacing only the
        // quantity. With 300 items the 20 deliveries add 6 000 rows to nfi.
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde) "
                                       "select :0, nfiseq, nfiprocod, nfiuvecod, 1 from nfi where nfinfcod = :1"),
                        {ent, venda});
    }
    // Fresh statistics after the bulk load, so the timed queries are not planned on those from
    // before it.
    ExecutarComando(QStringLiteral("analyze nfi"));
    ExecutarComando(QStringLiteral("analyze nf"));
    return venda;
}

// Returns the milliseconds of one save through the service, delivering one unit of each of the n
// items.
double salvarServico(int venda, int n)
{
    TDadosEntregaVendaFutura d;
    d.notaVenda = venda;
    d.operacao = kOperacao;
    d.observacao = QStringLiteral("BENCH ENTREGA SERVICO");
    for (int g = 1; g <= n; ++g) {
        TItemEntregaVendaFutura i;
        i.produto = 960000 + g;
        i.embalagem = 960000 + g;
        i.qtde = Decimal::deTexto(QStringLiteral("1"));
        d.itens.push_back(i);
    }
    // The request is already filled in, so only the service's construction and its Gravar are
    // timed.
    QElapsedTimer t;
    t.start();
    TServicoEntregaVendaFutura s;
    benchmark::DoNotOptimize(s.Gravar(d));
    return double(t.nsecsElapsed()) / 1e6;
}

// The same rows written by plain statements, one transaction.
double salvarComandos(int venda, int n, int numero)
{
    // Only its address is used, as the owner argument of Executar; being static, it is the same on
    // every call.
    static int dono = 0;
    // Started outside Executar, so the cost of the transaction around the statements counts too.
    QElapsedTimer t;
    t.start();
    TControleTransacao::Executar(&dono, [&] {
        const int nf = ValorInteiro(SelecionarValor(QStringLiteral(
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfvendfutnfcod, nfobs) "
            "values (nextval('nf_nfcod_seq'), 1, 96000, :0, 'B', 'FT', 96001, :1, 'BENCH ENTREGA COMANDOS') returning nfcod"),
                                                    {numero, venda}));
        // Three statements per item, sent one by one: with 300 items that is 900, plus the header
        // and the nfe row, 902 in all.
        for (int g = 1; g <= n; ++g) {
            ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde, nfivl, nficfopcod) "
                                           "values (:0, :1, :2, :3, 1, 2.5, 5117)"),
                            {nf, g, 960000 + g, 960000 + g});
            ExecutarComando(QStringLiteral("update estcli set estcliest = estcliest - 1 where estcliparcod = 96000 and estcliprocod = :0 "
                                           "and estcliuvecod = :1"),
                            {960000 + g, 960000 + g});
            ExecutarComando(QStringLiteral("select f_insert_estmv(1, :0, :1, 'UNIDADE', 'UN', 1, 'S', 'GC', 1, 'BENCH', 'BENCH', 997000, 0, "
                                           "96000, 96001, 'ENTREGA FUTURA')"),
                            {960000 + g, 960000 + g});
        }
        ExecutarComando(QStringLiteral("insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod) values (:0, 1, :1, 'B', 96000)"),
                        {nf, numero});
    });
    return double(t.nsecsElapsed()) / 1e6;
}

// Prepares the sale once, then times both ways of saving with their own timers. The time Google
// Benchmark reports for the case covers both together and the filling of the requests, so the
// comparison is in the counters.
void SalvarEntregaDeVenda(benchmark::State &s)
{
    const int n = int(s.range(0));
    apagarBench();
    const int venda = criarVendaBench(n);
    double servico = 0, comandos = 0;
    for (auto _ : s) {
        // Reset on each iteration, so the counters describe the last one.
        servico = comandos = 0;
        // The two ways alternate, so both meet tables that have grown by nearly the same number of
        // rows. The statements' notes take the numbers 997000 to 997002.
        for (int r = 0; r < kRepeticoes; ++r) {
            comandos += salvarComandos(venda, n, 997000 + r);
            servico += salvarServico(venda, n);
        }
    }
    apagarBench();
    s.counters["comandos_ms"] = comandos / kRepeticoes;
    s.counters["servico_ms"] = servico / kRepeticoes;
    // A ratio of totals equals the ratio of the averages, as both cover the same rounds. It is 0
    // if no time was measured for the statements.
    s.counters["razao"] = comandos > 0 ? servico / comandos : 0;
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        // Declared inside the try, so it lives through the registration, the run and the target
        // check, and an exception from its constructor is reported below.
        const BancoBench banco;
        ParceiroUsuarioLogado = 0;
        // The company whose code, 1, is written into the notes, the el and eol rows and the stock
        // movements.
        EmpresaAtual = 1;
        // This only registers the cases; they run in Executar. One iteration is fixed because each
        // one writes real deliveries that use up the sale, and the case already repeats its rounds
        // itself.
        for (int64_t n : zvbench::Tamanhos({30, 300})) zvbench::Caso("SalvarEntregaDeVenda", SalvarEntregaDeVenda)->Arg(n)->Iterations(1);
        status = zvbench::Executar(argc, argv);
        // The target reads the "razao" counter, not the case's time. Only the 300-item size is
        // held to it; the 30-item one is just reported.
        if (!zvbench::Alvo("salvar a entrega / comandos puros (300 itens)", zvbench::Contador("SalvarEntregaDeVenda/300", "razao"), 3.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_entrega_futura: %s\n", e.what());
        // An exception still goes through Concluir, with a failing status.
        status = 1;
    }
    return zvbench::Concluir(status);
}
