// Cost of the two reads that grow with a supplier's history: what is still returnable of a
// product on all the supplier's entry invoices (the return by loading spreads the quantities
// with it), and the deletion of an entry invoice (one movement, one stock row and the last
// entry per item). Targets: the returnable quantity of a product with 5 000 entry invoices in
// at most 2.2x the time with 2 500; deleting an entry of 300 items in at most 2.2x one of 150.
//
//   bench_devolucao_carregamento [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, every case once with no timing asserted (see fumaca.h).
// Its cases last seconds and its targets compare cases measured apart: beside other programs
// the figure measured what they did. scripts/bench.sh runs it after them, with nothing beside it:
// bench.sh: sozinho
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "purchasing/entry/ExclusaoEntrada.h"
#include "sales/invoicing/DevolucaoFornecedor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kFornecedorBench = 963900;
constexpr int kProdutoBench = 963900;
constexpr int kOperacaoBench = 2639;
constexpr int kRepeticoesDevolvivel = 20;

void prepararBench()
{
    for (const char *sql : {
             "insert into par (parcod, pardes) values (963900, 'FORNECEDOR BENCH DEVOLUCAO') on conflict do nothing",
             "insert into forn (forparcod) values (963900) on conflict do nothing",
             "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnftipoemissaonf, opnfcv, opnf_nao_mov_est) "
             "values (2639, 'COMPRA BENCH', 'E', 'CO', 'G', 'A', 'NF', 'T', 'S', 'N') on conflict (opnfcod) do nothing",
             // products 963900 (the returnable one) and 963901... (the items of the deleted entries)
             "insert into pro (procod, prodes) select 963900 + g, 'PRODUTO BENCH ' || g from generate_series(0, 300) g on conflict do nothing",
             "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvetipo) select 963900 + g, 963900 + g, 'UNIDADE', 'UN', 1, 'P' "
             "from generate_series(0, 300) g on conflict do nothing",
             "insert into est (estempparcod, estprocod, estqtde) select 1, 963900 + g, 100000 from generate_series(0, 300) g on conflict do nothing"})
        ExecutarComando(QString::fromUtf8(sql));
}

void apagarBench()
{
    ExecutarComando(QStringLiteral("delete from nfi where nfinfcod in (select nfcod from nf where nfobs = 'BENCH DEVOLUCAO CARREGAMENTO')"));
    ExecutarComando(QStringLiteral("delete from nf where nfobs = 'BENCH DEVOLUCAO CARREGAMENTO'"));
}

// n entry invoices of the supplier with 10 of the product each, every tenth one half returned
void criarEntradasBench(int n)
{
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfobs) "
                                   "select nextval('nf_nfcod_seq'), 1, 963900, 500000 + g, 'B', 'SA', 2639, current_date - (g % 900), "
                                   "'BENCH DEVOLUCAO CARREGAMENTO' from generate_series(1, :0) g"),
                    n);
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfiseq, nfiprocod, nfiuvecod, nfiuvemult, nfiqtde, nfivl) "
                                   "select nfcod, 1, 963900, 1, 963900, 963900, 1, 10, 100 from nf "
                                   "where nfobs = 'BENCH DEVOLUCAO CARREGAMENTO' and nfparcod = 963900"));
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdevolnfcod, nfobs) "
                                   "select nextval('nf_nfcod_seq'), 1, 963900, nfnum, 'R', 'FT', 0, nfcod, 'BENCH DEVOLUCAO CARREGAMENTO' from nf "
                                   "where nfobs = 'BENCH DEVOLUCAO CARREGAMENTO' and nfopnfcod = 2639 and nfnum % 10 = 0"));
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde) select nfcod, 1, 963900, 963900, 5 from nf "
                                   "where nfobs = 'BENCH DEVOLUCAO CARREGAMENTO' and nfserie = 'R'"));
    // the rows of the smaller case, deleted before, are cleared away so that the larger one
    // does not read past them
    ExecutarComando(QStringLiteral("vacuum analyze nf"));
    ExecutarComando(QStringLiteral("vacuum analyze nfi"));
}

void DevolviveisFornecedor(benchmark::State &s)
{
    const int n = int(s.range(0));
    apagarBench();
    criarEntradasBench(n);
    double ms = 0;
    for (auto _ : s) {
        ms = 0;
        for (int r = 0; r < kRepeticoesDevolvivel; ++r) {
            QElapsedTimer t;
            t.start();
            // what a loading of 30 reads: the entries that cover it and the total of all
            const auto d = TServicoDevolucaoFornecedor::Devolviveis(kFornecedorBench, 1, kProdutoBench, 0, Decimal(30));
            ms += double(t.nsecsElapsed()) / 1e6;
            if (d.empty() || d.front().totalDisponivel <= Decimal(30)) s.SkipWithError("quantidade devolvível inesperada");
        }
    }
    apagarBench();
    s.counters["ms"] = ms / kRepeticoesDevolvivel;
}

// an entry invoice "NA" of n items (one per product), its code
int criarEntradaItensBench(int n)
{
    const int nf = ValorInteiro(SelecionarValor(QStringLiteral(
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nftipoemissao, nfdtemi, nfcadhorario, nfobs) "
        "values (nextval('nf_nfcod_seq'), 1, 963900, 900000 + (select count(*) from nf where nfobs = 'BENCH DEVOLUCAO CARREGAMENTO'), 'E', 'NA', 2639, "
        "'T', current_date, localtimestamp, 'BENCH DEVOLUCAO CARREGAMENTO') returning nfcod")));
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfiseq, nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, "
                                   "nfiuvemult, nfiqtde, nfivl) select :0, 1, 963900, g, 963900 + g, 963900 + g, 'UNIDADE', 'UN', 1, 2, 20 "
                                   "from generate_series(1, :1) g"),
                    {nf, n});
    return nf;
}

void ExcluirEntrada(benchmark::State &s)
{
    const int n = int(s.range(0));
    apagarBench();
    double ms = 0;
    constexpr int repeticoes = 3;
    for (auto _ : s) {
        ms = 0;
        for (int r = 0; r < repeticoes; ++r) {
            const int nf = criarEntradaItensBench(n);
            TServicoExclusaoEntrada e(nf);
            e.Empresa = 1;
            QElapsedTimer t;
            t.start();
            if (!e.Excluir()) s.SkipWithError("exclusão não feita");
            ms += double(t.nsecsElapsed()) / 1e6;
        }
    }
    apagarBench();
    s.counters["ms"] = ms / repeticoes;
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        EmpresaAtual = 1;
        ParceiroUsuarioLogado = 0;
        prepararBench();
        for (int64_t n : zvbench::Tamanhos({2500, 5000})) zvbench::Caso("DevolviveisFornecedor", DevolviveisFornecedor)->Arg(n)->Iterations(1);
        for (int64_t n : zvbench::Tamanhos({150, 300})) zvbench::Caso("ExcluirEntrada", ExcluirEntrada)->Arg(n)->Iterations(1);
        status = zvbench::Executar(argc, argv);
        const auto razao = [](const char *maior, const char *menor) {
            const double a = zvbench::Contador(maior, "ms"), b = zvbench::Contador(menor, "ms");
            return a > 0 && b > 0 ? a / b : -1.0;
        };
        if (!zvbench::Alvo("devolvível de 5 000 notas / de 2 500", razao("DevolviveisFornecedor/5000", "DevolviveisFornecedor/2500"), 2.2)) status = 1;
        if (!zvbench::Alvo("excluir entrada de 300 itens / de 150", razao("ExcluirEntrada/300", "ExcluirEntrada/150"), 2.2)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_devolucao_carregamento: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
