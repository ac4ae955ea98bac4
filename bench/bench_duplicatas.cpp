// Cost of the duplicatas of one run: 500 and 1 000 checked instalments drawn in layout 0 (the
// whole bill in characters, the amount in words) as the collection window prints them.
//    Target: 1 000 duplicatas at most 2.2x 500.
//
//   bench_duplicatas [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
// Its cases last seconds and its targets compare cases measured apart: beside other programs
// the figure measured what they did. scripts/bench.sh runs it after them, with nothing beside it:
// bench.sh: sozinho
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/data/DataSet.h"
#include "framework/output/ImpressaoTexto.h"
#include "printing/invoice-layouts/CobrancaTexto.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void Duplicatas(benchmark::State &s)
{
    TDataSet ds(QStringLiteral(
        "select 'X' as chk, current_date + g % 90 as dvenc, current_date as dlan, 100 + g + 0.37 as valor, 'NF' || g || '-1/1' as documento, "
        "g as cprcod, 1 as cod_parcela, g as nfnum, 1000 + g as nfvl, 4210 as parcod, 'CLIENTE DUPLICATA ' || g as pardes, "
        "'12345678000190' as parcnpjcpf, 'ISENTO' as parierg, 'RUA A, ' || g as cliruacob, 'CENTRO' as clibaicob, '6533221100' as clifonecob, "
        "'78000000' as clicepcob, 'CUIABA' as mundes, 'MT' as munufsigla, 'PRACA' as locdes from generate_series(1, cast(:0 as integer)) g"));
    ds.definirParametros(QVariantList{int(s.range(0))});
    ds.abrir();
    for (auto _ : s) {
        const QByteArray r = ImprimirDuplicatasTexto(PortaArquivo, ds, 0, QStringLiteral("chk"));
        if (r.count('\f') != s.range(0)) s.SkipWithError("duplicatas missing");
        benchmark::DoNotOptimize(r);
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
        for (int64_t n : zvbench::Tamanhos({500, 1000})) zvbench::Caso("Duplicatas", Duplicatas)->Arg(n)->Unit(benchmark::kMillisecond);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("duplicatas, 1 000 / 500", "Duplicatas/1000", "Duplicatas/500", 2.2)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_duplicatas: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
