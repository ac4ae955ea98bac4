// Cost of opening a customer return: what the return window reads of the sale invoice (the
// quantities still returnable of its items and batches, each one grouped query, and the
// items' descriptions) against reading the sale items alone. Target: a 300-item sale invoice
// with 20 earlier returns opens in at most 3x the time its items alone are read. The counters
// give both times and their ratio; a full run above the target is a MISS in the table of targets.
//
//   bench_devolucao [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, every case once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "sales/invoicing/DevolucaoCliente.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kDevolucoesAnteriores = 20;
constexpr int kRepeticoes = 20;

// A sale invoice of n items (products 950001...) of the demo company and 20 returns of one
// unit of every item; its code.
int criarVendaBench(int n)
{
    const int venda = ValorInteiro(SelecionarValor(QStringLiteral(
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfobs) "
        "values (nextval('nf_nfcod_seq'), 1, 1, 999001, 'B', 'FT', 0, 'BENCH DEVOLUCAO') returning nfcod")));
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfiuvedes, nfiqtde, nfivlunit, nfivl) "
                                   "select :0, g, 950000 + g, 950000 + g, 'UNIDADE', 100, 2.5, 250 from generate_series(1, :1) g"),
                    {venda, n});
    for (int d = 0; d < kDevolucoesAnteriores; ++d) {
        const int dev = ValorInteiro(SelecionarValor(QStringLiteral(
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdevolnfcod, nfobs) "
            "values (nextval('nf_nfcod_seq'), 1, 1, 999100 + :0, 'B', 'FT', 0, :1, 'BENCH DEVOLUCAO') returning nfcod"),
                                                      {d, venda}));
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde) "
                                       "select :0, nfiseq, nfiprocod, nfiuvecod, 1 from nfi where nfinfcod = :1"),
                        {dev, venda});
    }
    ExecutarComando(QStringLiteral("analyze nfi"));
    ExecutarComando(QStringLiteral("analyze nf"));
    return venda;
}

void apagarVendaBench()
{
    ExecutarComando(QStringLiteral("delete from nfi where nfinfcod in (select nfcod from nf where nfobs = 'BENCH DEVOLUCAO')"));
    ExecutarComando(QStringLiteral("delete from nf where nfobs = 'BENCH DEVOLUCAO'"));
}

double lerItensBench(int venda)
{
    QElapsedTimer t;
    t.start();
    auto c = AbrirConsulta(QStringLiteral("select * from nfi where nfinfcod = :0 order by nfiprocod"), venda);
    int linhas = 0;
    for (c->primeiro(); !c->eof(); c->proximo()) ++linhas;
    benchmark::DoNotOptimize(linhas);
    return double(t.nsecsElapsed()) / 1e6;
}

double abrirDevolucaoBench(int venda)
{
    QElapsedTimer t;
    t.start();
    benchmark::DoNotOptimize(TServicoDevolucaoCliente::RestantesItens(venda));
    benchmark::DoNotOptimize(TServicoDevolucaoCliente::RestantesLotes(venda));
    auto c = AbrirConsulta(QStringLiteral("select distinct on (nfiprocod, nfiuvecod) nfiprocod, nfiuvecod, pro.proref, pro.prodes, nfiuvedes, "
                                          "nfivlunit, nficfopcod, nficstcod from nfi left join pro on procod = nfiprocod "
                                          "where nfinfcod = :0 order by nfiprocod, nfiuvecod, nfiseq nulls last"),
                           venda);
    int linhas = 0;
    for (c->primeiro(); !c->eof(); c->proximo()) ++linhas;
    benchmark::DoNotOptimize(linhas);
    return double(t.nsecsElapsed()) / 1e6;
}

void AbrirDevolucaoDeVenda(benchmark::State &s)
{
    const int n = int(s.range(0));
    apagarVendaBench();
    const int venda = criarVendaBench(n);
    double itens = 0, devolucao = 0;
    for (auto _ : s) {
        itens = devolucao = 0;
        for (int r = 0; r < kRepeticoes; ++r) {
            itens += lerItensBench(venda);
            devolucao += abrirDevolucaoBench(venda);
        }
    }
    apagarVendaBench();
    const double razao = itens > 0 ? devolucao / itens : 0;
    s.counters["itens_ms"] = itens / kRepeticoes;
    s.counters["devolucao_ms"] = devolucao / kRepeticoes;
    s.counters["razao"] = razao;
    // the target is the 300-item sale; the small one shows the fixed cost of its three statements
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        ParceiroUsuarioLogado = 0;
        for (int64_t n : zvbench::Tamanhos({30, 300})) zvbench::Caso("AbrirDevolucaoDeVenda", AbrirDevolucaoDeVenda)->Arg(n)->Iterations(1);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::Alvo("abrir a devolução / ler os itens (300 itens)", zvbench::Contador("AbrirDevolucaoDeVenda/300", "razao"), 3.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_devolucao: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
