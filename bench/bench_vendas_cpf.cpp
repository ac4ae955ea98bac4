// Cost of the consumer-sales report's rows (its one joined statement: the items with each
// product's latest entry, then every item's debit and credit in Decimal) against that SELECT
// alone, on a month of 100 000 consumer items (20 000 invoices of five items over 200 products,
// each product with three purchase entries). Target: the rows cost at most 2x the SELECT (no
// statement per item, no work per item beyond its arithmetic). The drawing of the pages is not
// part of the figure.
//
//   bench_vendas_cpf [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "CargaNotas.h"
#include "fumaca.h"

#include "books/listings/VendasCPF.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// The fixed rows below spell this code out as 9940 in their SQL text, so a change here has to be
// made there too.
constexpr int kEmpresaVendasCPF = 9940;
// The item load relies on this figure through its own literals, the series 0 to 4 and nfnum * 5,
// so the three change together. Sizes must be multiples of five, or the report's row count would
// not match the size asked for.
constexpr int kItensPorNotaCPF = 5;
// Items now loaded, shared by both cases; -1 until the first load of this process has finished.
int64_t g_itensVendasCPF = -1;

// The period covers every sale date the load produces, 1 to 31 March, and leaves out the February
// entries, so the report must return exactly the loaded items.
TFiltroVendasCPF FiltroBenchVendasCPF()
{
    TFiltroVendasCPF f;
    f.inicio = QDate(2026, 3, 1);
    f.fim = QDate(2026, 3, 31);
    return f;
}

// Leaves the company with exactly this many sale items, plus 600 purchase entries whatever the
// size. Both cases call it before their timed loop, so loading is never part of a figure.
void PrepararVendasCPF(int64_t itens)
{
    // Google Benchmark may enter a case several times while it settles the iteration count, and
    // the second case of a size finds the first one's rows; neither loads again.
    if (g_itensVendasCPF == itens) return;
    // Parties, operations and products do not depend on the size, so one insertion per process is
    // enough, and rows left by an earlier run are kept.
    if (g_itensVendasCPF < 0) {
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parcnpjcpf) values (9940, 'EMPRESA VENDAS CPF', '10203000000142'),"
                                       " (9941, 'CONSUMIDOR VENDAS CPF', '11144477735'), (9942, 'FORNECEDOR VENDAS CPF', '33444555000172')"
                                       " on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (9940) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnftopnfcod) values "
                                       "(9940, 'VENDA CPF', 'S', 'GC', 'NF', 'VE'), (9941, 'COMPRA CPF', 'E', 'GC', 'NF', 'CO') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) select 994000 + g, 'PRODUTO VENDAS CPF ' || g"
                                       " from generate_series(0, 199) g on conflict do nothing"));
    }
    // Clears the previous size, or an earlier run's rows, items before the invoices they point to.
    ExecutarComando(QStringLiteral("delete from nfi where nfinfempparcod = :0"), kEmpresaVendasCPF);
    ExecutarComando(QStringLiteral("delete from nf where nfempparcod = :0"), kEmpresaVendasCPF);
    const qlonglong notas = itens / kItensPorNotaCPF;
    CarregarNotasSemGatilhos([&] {
        // the sales of March to the consumer, then three entries of every product in February
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfdemi, nfvl, nfvc,"
                                       " nfbcicms, nfvlicms, nfcadhorario, nfdlan, nfhlan, %1)"
                                       " select nextval('nf_nfcod_seq'), cast(:0 as integer), 9941, n, 'V', 'FT', 9940, d, d, 500, 500, 500, 60, d, d, time '10:00', %2"
                                       " from (select n, date '2026-03-01' + (n % 31) as d from generate_series(1, cast(:1 as integer)) g(n)) s"
                                       " union all"
                                       " select nextval('nf_nfcod_seq'), cast(:2 as integer), 9942, n, 'E', 'FT', 9941, d, d, 1000, 1000, 1000, 120, d, d, time '09:00', %2"
                                       " from (select n, date '2026-02-01' + (n % 3) as d from generate_series(1, 600) g(n)) e")
                            .arg(QLatin1String(kNfGemeasZero), ZerosGemeas(kNfGemeasZero)),
                        {kEmpresaVendasCPF, notas, kEmpresaVendasCPF});
        // the older twins of the ICMS figures, as the triggers keep them
        ExecutarComando(QStringLiteral("update nf set nfvicms = nfvlicms where nfempparcod = :0"), kEmpresaVendasCPF);
        // Reads back the invoices just inserted, told apart by series. Sale 1 takes products
        // 994005 to 994009 with quantities 1, 2, 3, 1, 2 and rates 12, 18, 25, 7; sale 40 wraps
        // round to 994000. Product 994005 enters on invoices 5, 205 and 405, dated 3, 2 and 1
        // February: the three dates always differ, so the latest entry is unambiguous, and it need
        // not be the one with the highest number.
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiseq, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiprocod, nfipprocod,"
                                       " nfiqtde, nfivl, nfivt, nfibcicms, nfialiqicms, nfigtcfopcod, %1)"
                                       " select nfcod, k, nfempparcod, nfparcod, nfnum, nfserie, p, p, q, 100.37, 100.37, 100.37,"
                                       " (array[7, 12, 18, 25])[1 + (nfnum + k) % 4], 5102, %2"
                                       " from (select nf.*, k, 994000 + (nfnum * 5 + k) % 200 as p, 1 + k % 3 as q from nf"
                                       " cross join generate_series(0, 4) k where nfempparcod = :0 and nfserie = 'V') v"
                                       " union all"
                                       " select nfcod, 1, nfempparcod, nfparcod, nfnum, nfserie, 994000 + nfnum % 200, 994000 + nfnum % 200, 12.5,"
                                       " 1000, 1000, 1000, 12, 1102, %2 from nf where nfempparcod = :1 and nfserie = 'E'")
                            .arg(QLatin1String(kNfiGemeasZero), ZerosGemeas(kNfiGemeasZero)),
                        {kEmpresaVendasCPF, kEmpresaVendasCPF});
        ExecutarComando(QStringLiteral("update nfi set nfivbcicms = nfibcicms where nfinfempparcod = :0"), kEmpresaVendasCPF);
    });
    // PostgreSQL refuses VACUUM inside a transaction block, so both stay outside the load. They
    // also refresh the planner's statistics after the rows were replaced.
    ExecutarComando(QStringLiteral("vacuum analyze nf"));
    ExecutarComando(QStringLiteral("vacuum analyze nfi"));
    // Set last, so a load that threw is not taken for a finished one.
    g_itensVendasCPF = itens;
}

// Times the complete reading of the report's rows. The checks inside the loop make a short or
// incomplete result fail the case instead of passing as a fast one.
void Nosso_RelatorioVendasCPF(benchmark::State &s)
{
    PrepararVendasCPF(s.range(0));
    const TFiltroVendasCPF f = FiltroBenchVendasCPF();
    for (auto _ : s) {
        try {
            const QList<TItemVendaCPF> itens = LerVendasCPF(f, kEmpresaVendasCPF);
            // Also guards the first() and last() below, since no registered size is zero.
            if (itens.size() != s.range(0)) throw std::runtime_error("relatório sem todos os itens");
            if (!itens.first().temEntrada) throw std::runtime_error("item sem a última entrada");
            benchmark::DoNotOptimize(itens.last().credito);
        } catch (const std::exception &e) {
            // After SkipWithError the loop has to be left by hand; Registrar then sees the error
            // and counts the failed case.
            s.SkipWithError(e.what());
            break;
        }
    }
}

// The baseline: the same filter and company, with the rows fetched and counted but no column read
// here.
void Nosso_SelectVendasCPF(benchmark::State &s)
{
    PrepararVendasCPF(s.range(0));
    const TFiltroVendasCPF f = FiltroBenchVendasCPF();
    for (auto _ : s) {
        try {
            TConsulta q(SQLVendasCPF(f));
            q.definirParametros(ParametrosVendasCPF(f, kEmpresaVendasCPF));
            q.abrir();
            benchmark::DoNotOptimize(q.quantidadeLinhas());
        } catch (const std::exception &e) {
            s.SkipWithError(e.what());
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
        // Grouping by size lets both cases share one load; grouping by case would load each size
        // twice.
        for (int64_t n : zvbench::Tamanhos({2000, 100000})) {
            zvbench::Caso("Nosso_SelectVendasCPF", Nosso_SelectVendasCPF)->Arg(n)->Unit(benchmark::kMillisecond);
            zvbench::Caso("Nosso_RelatorioVendasCPF", Nosso_RelatorioVendasCPF)->Arg(n)->Unit(benchmark::kMillisecond);
        }
        status = zvbench::Executar(argc, argv);
        // These names must equal the registered name, a slash and the size, or the target finds no
        // measurement.
        if (!zvbench::AlvoRazao("relatório de vendas para CPF / seu SELECT (100 000 itens)", "Nosso_RelatorioVendasCPF/100000",
                                "Nosso_SelectVendasCPF/100000", 2.0))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_vendas_cpf: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
