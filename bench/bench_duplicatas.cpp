// Cost of the duplicatas of one run: 500 and 1 000 checked instalments drawn in layout 0 (the
// whole bill in characters, the amount in words) as the collection window prints them, the
// two timed in turns (fumaca.h) on their rows read once before: timed as cases apart, what ran
// beside each decided the ratio (1.91x, 2.18x on the same build).
//    Target: 1 000 duplicatas at most 2.2x 500.
//
//   bench_duplicatas [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
// Its case lasts seconds of processor work, which the other programs' load still moves:
// scripts/bench.sh runs it after them, with nothing beside it:
// bench.sh: sozinho
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/data/DataSet.h"
#include "framework/output/ImpressaoTexto.h"
#include "printing/invoice-layouts/CobrancaTexto.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

// The n instalments, every one checked, read into memory.
std::unique_ptr<TDataSet> LerDuplicatas(int64_t n)
{
    auto ds = std::make_unique<TDataSet>(QStringLiteral(
        "select 'X' as chk, current_date + g % 90 as dvenc, current_date as dlan, 100 + g + 0.37 as valor, 'NF' || g || '-1/1' as documento, "
        "g as cprcod, 1 as cod_parcela, g as nfnum, 1000 + g as nfvl, 4210 as parcod, 'CLIENTE DUPLICATA ' || g as pardes, "
        "'12345678000190' as parcnpjcpf, 'ISENTO' as parierg, 'RUA A, ' || g as cliruacob, 'CENTRO' as clibaicob, '6533221100' as clifonecob, "
        "'78000000' as clicepcob, 'CUIABA' as mundes, 'MT' as munufsigla, 'PRACA' as locdes from generate_series(1, cast(:0 as integer)) g"));
    ds->definirParametros(QVariantList{int(n)});
    ds->abrir();
    return ds;
}

void Duplicatas(TDataSet &ds, int64_t n)
{
    const QByteArray r = ImprimirDuplicatasTexto(PortaArquivo, ds, 0, QStringLiteral("chk"));
    if (r.count('\f') != n) throw std::runtime_error("duplicatas missing");
    benchmark::DoNotOptimize(r);
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        // each size's rows read once (Google Benchmark runs the case more than once while it
        // finds its iterations), kept here while the connection is open
        std::map<int64_t, std::unique_ptr<TDataSet>> dados;
        zvbench::CasoTamanhosEmTurnos("Duplicatas", zvbench::Tamanhos({500, 1000}),
                                      [&dados](int64_t n) {
                                          if (!dados.count(n)) dados[n] = LerDuplicatas(n);
                                      },
                                      [&dados](int64_t n) { Duplicatas(*dados.at(n), n); })
            ->Unit(benchmark::kMillisecond);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("duplicatas, 1 000 / 500", zvbench::NomeTurnoTamanho("Duplicatas", 1000, 1000),
                                zvbench::NomeTurnoTamanho("Duplicatas", 500, 1000), 2.2))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_duplicatas: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
