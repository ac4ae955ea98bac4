// Cost of listing the invoices waiting for their first print (the dot-matrix print of
// invoices, "Imprimir todas as notas não impressas").
//  - Nosso_ListaNaoImpressas: the selection of the print over the 100 000 invoices of one
//    company and the 1 000 000 of another, each with four history rows (4M rows at the larger
//    size), of which 200 are not printed. Target: 1M at most 3x 100k. The statement lasts about
//    a millisecond: the two sizes are timed in turns (zvbench::CasoTamanhosEmTurnos), so both
//    companies' invoices stand in the table together.
//
//   bench_impressao_nf [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "CargaNotas.h"
#include "fumaca.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "printing/invoice-layouts/NotasFiscaisTexto.h"

#include <QCoreApplication>
#include <QDateTime>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <stdexcept>

namespace {

// the company of each size, and where its invoices' codes begin
int EmpresaImpr(int64_t notas) { return notas >= 1000000 ? 9890 : 9891; }
qlonglong PrimeiroCodigoImpr(int64_t notas) { return notas >= 1000000 ? 96000000 : 94000000; }

void PrepararEmpresaImpr()
{
    for (const QString &sql : {
             QStringLiteral("insert into par (parcod, pardes) values (9890, 'EMPRESA IMPRESSAO'), (9891, 'EMPRESA IMPRESSAO MENOR'), "
                            "(98901, 'CLIENTE IMPRESSAO') on conflict do nothing"),
             QStringLiteral("insert into emp (empparcod) values (9890), (9891) on conflict do nothing"),
             QStringLiteral("insert into conf (confempparcod) values (9890), (9891) on conflict do nothing"),
             QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp) values (9890, 'VENDA IMPRESSAO', 'S', 'GC', 'NF') "
                            "on conflict do nothing"),
             QStringLiteral("insert into lay (laycod, laydes) values (9890, 'IMPRESSAO') on conflict do nothing"),
             QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (9890, 9890, 9890), (9891, 9890, 9890) on conflict do nothing")})
        ExecutarComando(sql);
}

// n invoices of the size's company with four history rows each; the 200 whose numbers end the
// series are waiting for their first print, the others were printed (and reprinted twice).
void PrepararNotasImpr(int64_t n)
{
    const int kEmpresaImpr = EmpresaImpr(n);
    if (ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from nf where nfempparcod = :0"), kEmpresaImpr)) == n) return;
    ExecutarComando(QStringLiteral("delete from nfs where nfsnfempparcod = :0"), kEmpresaImpr);
    ExecutarComando(QStringLiteral("delete from nf where nfempparcod = :0"), kEmpresaImpr);
    const qlonglong primeiroNaoImpresso = n - 200 + 1;
    // set-based with nf's row triggers off (CargaNotas.h): a million rows through the trigger
    // took four minutes. The statement writes the twins the trigger fills: the issue date's
    // older name (nfdemi), the registration's date and time (nfdlan, nfhlan) and the money
    // twins, 0 as their current names; the registration time is one value bound to the load and
    // to its check.
    const QDateTime cadastro(QDate::currentDate(), QTime(8, 0));
    const QString zeros = QString::fromLatin1(kNfGemeasZero) + QStringLiteral(", nfvc");
    const auto inserir = [&](const QString &colunasGemeas, const QString &valoresGemeas, qlonglong de, qlonglong ate) {
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfcadhorario%1) "
                                       "select :0 + g, :1, 98901, g, '1', 9890, case when g >= :2 then 'FT' else 'IM' end, current_date, "
                                       "c.cad%2 from (select cast(:3 as timestamp) as cad) c, generate_series(cast(:4 as integer), cast(:5 as integer)) g")
                            .arg(colunasGemeas, valoresGemeas),
                        {PrimeiroCodigoImpr(n), kEmpresaImpr, primeiroNaoImpresso, cadastro, de, ate});
    };
    CarregarNotasSemGatilhos([&] {
        CarregarComIndicesRefeitos(QStringLiteral("nf"), [&] {
            inserir(QStringLiteral(", nfdemi, nfdlan, nfhlan, ") + zeros,
                    QStringLiteral(", current_date, cast(c.cad as date), cast(c.cad as time), ") + ZerosGemeas(zeros), 1, n);
        });
    });
    // the first, the first unprinted and the last written again through the trigger and compared
    // (matched by their code: the load writes it, from the size's first code on)
    ConferirNotasSemGatilhos(QStringLiteral("nfempparcod = :0 and nfnum = any(cast(:1 as integer[]))"),
                             {kEmpresaImpr, QStringLiteral("{1,%1,%2}").arg(primeiroNaoImpresso).arg(qlonglong(n))}, [&] {
                                 for (const qlonglong g : {qlonglong(1), primeiroNaoImpresso, qlonglong(n)}) inserir({}, {}, g, g);
                             });
    // closed rows, then the open one: "FT" and two reprints closed, the last "IM" open; the
    // unprinted ones keep four closed "FT" rows of earlier moves and no "IM"
    ExecutarComando(QStringLiteral("insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsdhf) "
                                   "select :0, 98901, g, '1', case when g >= :1 or k = 1 then 'FT' else 'IM' end, localtimestamp, "
                                   "case when k < 4 then localtimestamp end "
                                   "from generate_series(1, cast(:2 as integer)) g cross join generate_series(1, 4) k"),
                    {kEmpresaImpr, primeiroNaoImpresso, qlonglong(n)});
    // vacuumed as well as analysed, as a running database's autovacuum would have done: the
    // deleted smaller size's rows and index entries are gone, and no autovacuum of the freshly
    // written 4M history rows starts in the middle of the timed loop
    ExecutarComando(QStringLiteral("vacuum analyze nf"));
    ExecutarComando(QStringLiteral("vacuum analyze nfs"));
}

// The print's selection of the size's company: its 200 invoices waiting for their first print.
void ListaNaoImpressas(int64_t n)
{
    const TFiltroSQL sql = SelecaoNotasFiscaisTexto(QString::number(EmpresaImpr(n)), {}, {}, {}, {}, QStringLiteral("S"), QStringLiteral("N"),
                                                    QStringLiteral("AT"));
    auto q = AbrirConsulta(sql.sql, QVariant(sql.valores));
    if (q->quantidadeLinhas() != 200) throw std::runtime_error("the list did not hold the 200 invoices waiting for their print");
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        PrepararEmpresaImpr();
        zvbench::CasoTamanhosEmTurnos("Nosso_ListaNaoImpressas", zvbench::Tamanhos({100000, 1000000}), PrepararNotasImpr, ListaNaoImpressas)
            ->Unit(benchmark::kMillisecond);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("não impressas em 1 000 000 / em 100 000", zvbench::NomeTurnoTamanho("Nosso_ListaNaoImpressas", 1000000, 1000000),
                                zvbench::NomeTurnoTamanho("Nosso_ListaNaoImpressas", 100000, 1000000), 3.0))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_impressao_nf: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
