// Cost of the invoice query of "Consultar Nota Fiscal" (MontarConsultaNF with its values
// bound): one month (March 2026) against one day (10 March 2026), on 20 000, 500 000 and
// 5 000 000 invoices of one company, a tenth of them with a return (the invoice before it).
// The sizes: each 500 000 invoices fill one year, spread evenly over it, the years following
// each other from 2026 (20 000 and 500 000: 2026 alone; 5 000 000: 2026 to 2035). So the
// queried month and day hold the same invoices at 500 000 and at 5 000 000 (about 42 500 and
// 1 370), and what grows between the two is the table alone.
// Targets: per listed invoice the month costs at most 1.5x the day (500 000); the month on 5M at
// most 1.2x the month on 500k (the query reads its period through the indexes and aggregates
// the returns for the listed invoices only: it must not grow with the table).
// At each size the month and the day are timed in turns (zvbench::CasoEmTurnos), so whatever
// runs beside the program weighs on both alike. The sizes are not: what the second target
// compares is the table itself grown tenfold, and the two sizes' invoices side by side (under
// two companies) would put both months on the same table of 5 500 000 rows, where a plan that
// read the whole table (a scan of nf, the returns aggregated over all of it) would cost the
// same on both sides and pass. So the month on 500 000 is timed before the table grows, and
// the one on 5 000 000 after it.
// The invoices are written set-based with nf's row triggers off (CargaNotas.h), the twin
// columns the trigger fills written by the statement, and nf's indexes built again after each
// load, at every size alike (CargaNotas.h: keeping some thirty indexes row by row took most of
// the 5 000 000 load); at every size a few of them are written again through the trigger (in a
// transaction rolled back) and must come out the same. The load is then vacuumed and analyzed,
// with the tables the query joins (as in a database in use). The 5 000 000 load keeps the
// 500 000 of the size before (the same rows) and adds the rest.
//
//   bench_consulta_nf [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "CargaNotas.h"
#include "fumaca.h"

#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "sales/invoicing/ConsultaNF.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

constexpr int kEmpresaConsultaNF = 9880;
constexpr int kFuncionarioConsultaNF = 9881;
int64_t g_notasConsultaNF = -1;

constexpr int64_t kNotasPorAnoConsultaNF = 500000;

// The invoices' own columns, and their values over the rows of SelecaoConsultaNF (g, d, cad):
// invoice g of the load, its issue date d and registration time cad.
const char *const kColunasConsultaNF = "nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfcadhorario, nfvl, nfvlpro, "
                                       "nfdevolnfcod";
const char *const kValoresConsultaNF = "98000000 + g, :0, 9882, g, '1', 9880, 'FT', d, cad, 100, 90, "
                                       "case when g % 10 = 0 and g > 1 then 98000000 + g - 1 end";

// Invoices g from :1 to :2 of a load of `notas`: each year holds porAno of them (the size itself
// below 500 000), spread evenly from 1 January, the years following each other from 2026.
QString SelecaoConsultaNF(int64_t notas)
{
    const qlonglong porAno = qlonglong(std::min(notas, kNotasPorAnoConsultaNF));
    // porAno is the program's own number, written in
    return QStringLiteral("(select g, make_date(2026 + ano, 1, 1) + p * 365 / %1 as d, "
                          "make_date(2026 + ano, 1, 1) + make_interval(secs => p * 31536000.0 / %1) as cad "
                          "from generate_series(cast(:1 as integer), cast(:2 as integer)) g, "
                          "lateral (select (g - 1) / %1 as ano, g - (g - 1) / %1 * %1 as p) a) s")
        .arg(porAno);
}

// The rows the load wrote with the triggers off are those the trigger writes: a few of them (the
// first, one with a return, the last) are written again with the trigger on, in a transaction
// rolled back, and every column is compared (CargaNotas.h).
void ConferirNotasConsultaNF(int64_t notas)
{
    ConferirNotasSemGatilhos(QStringLiteral("nfempparcod = :0 and nfnum = any(cast(:1 as integer[]))"),
                             {kEmpresaConsultaNF, QStringLiteral("{1,10,%1}").arg(qlonglong(notas))}, [&] {
                                 for (const qlonglong g : {qlonglong(1), qlonglong(10), qlonglong(notas)})
                                     ExecutarComando(QStringLiteral("insert into nf (%1) select %2 from %3")
                                                         .arg(QLatin1String(kColunasConsultaNF), QLatin1String(kValoresConsultaNF),
                                                              SelecaoConsultaNF(notas)),
                                                     {kEmpresaConsultaNF, g, g});
                             });
}

void PrepararConsultaNF(int64_t notas)
{
    if (g_notasConsultaNF == notas) return;
    if (g_notasConsultaNF < 0) {
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (9880, 'EMPRESA BENCH'), (9881, 'FUNCIONARIO BENCH'), "
                                       "(9882, 'CLIENTE BENCH') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (9880) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into usuemp (usuempfunparcod, usuempempparcod) values (9881, 9880) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnftopnfcod) values "
                                       "(9880, 'VENDA BENCH', 'S', 'C', 'NF', 'VE') on conflict do nothing"));
    }
    // A larger size of the same invoices a year (500 000 and 5 000 000) keeps the invoices loaded
    // (they are the first of the larger load, row for row) and adds the rest; a smaller year's
    // load (20 000) is deleted first.
    int64_t primeira = 1;
    if (g_notasConsultaNF > 0 && g_notasConsultaNF < notas
        && std::min(g_notasConsultaNF, kNotasPorAnoConsultaNF) == std::min(notas, kNotasPorAnoConsultaNF))
        primeira = g_notasConsultaNF + 1;
    else
        ExecutarComando(QStringLiteral("delete from nf where nfempparcod = :0"), kEmpresaConsultaNF);
    // set-based with nf's row triggers off (CargaNotas.h); the twins the trigger fills: the older
    // names of the issue date and of the values (nfdemi, nfvc, nfvp), the registration's date and
    // time (nfdlan, nfhlan), and the money twins defaulting to 0 (kNfGemeasZero, nfvp aside)
    const QString zeros = ColunasSem(kNfGemeasZero, {QStringLiteral("nfvp")});
    CarregarNotasSemGatilhos([&] {
        CarregarComIndicesRefeitos(QStringLiteral("nf"), [&] {
            ExecutarComando(QStringLiteral("insert into nf (%1, nfdemi, nfvc, nfvp, nfdlan, nfhlan, %2) "
                                           "select %3, d, 100, 90, cast(cad as date), cast(cad as time), %4 from %5")
                                .arg(QLatin1String(kColunasConsultaNF), zeros, QLatin1String(kValoresConsultaNF), ZerosGemeas(zeros),
                                     SelecaoConsultaNF(notas)),
                            {kEmpresaConsultaNF, qlonglong(primeira), qlonglong(notas)});
        });
    });
    ExecutarComando(QStringLiteral("vacuum analyze nf"));
    // the tables the query joins, as a database in use has them: a database just cloned from the
    // demo's has no statistics on them (autovacuum analyzes a table after enough changes), and
    // without them the planner takes them for empty and reads the month through other indexes
    ExecutarComando(QStringLiteral("analyze opnf, par, cli, nfe, tc, plpg"));
    ConferirNotasConsultaNF(notas);
    g_notasConsultaNF = notas;
}

TFiltrosConsultaNF FiltroConsultaNF(bool mes)
{
    TFiltrosConsultaNF f;
    f.empresas = QString::number(kEmpresaConsultaNF);
    f.de = mes ? QDate(2026, 3, 1) : QDate(2026, 3, 10);
    f.ate = mes ? QDate(2026, 3, 31) : QDate(2026, 3, 10);
    return f;
}

// One listing of the month or the day: the invoices it listed, kept as the turn's units of work
// under its name and size (the rate to compare between the day and the month is per listed
// invoice). Throws when it lists none, or not as many as the run before.
void ConsultarNF(bool mes, const std::string &turno)
{
    const TFiltroSQL sql = MontarConsultaNF(FiltroConsultaNF(mes), kFuncionarioConsultaNF);
    TDataSet ds(sql.sql);
    ds.definirParametros(sql.valores);
    ds.abrir();
    const TTotaisConsultaNF t = TotalizarConsultaNF(ds);
    if (t.notas <= 0) throw std::runtime_error(turno + ": nenhuma nota listada");
    const auto [antes, nova] = zvbench::g_itens.try_emplace(turno, double(t.notas));
    if (!nova && antes->second != double(t.notas)) throw std::runtime_error(turno + ": a listagem mudou entre duas vezes");
}

// The day and the month of one size in turns; their times and listed invoices are kept as
// "Nosso_ConsultaNFDia/<n>" and "Nosso_ConsultaNFMes/<n>".
void CasoConsultaNF(int64_t n)
{
    const std::string dia = "Nosso_ConsultaNFDia/" + std::to_string(n), mes = "Nosso_ConsultaNFMes/" + std::to_string(n);
    zvbench::CasoEmTurnos("ConsultaNF", n, PrepararConsultaNF,
                          {{"Nosso_ConsultaNFDia", [dia] { ConsultarNF(false, dia); }}, {"Nosso_ConsultaNFMes", [mes] { ConsultarNF(true, mes); }}})
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        for (int64_t n : zvbench::Tamanhos({20000, 500000, 5000000})) CasoConsultaNF(n);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazaoPorItem("mês / dia, por nota listada (500 000)", "Nosso_ConsultaNFMes/500000", "Nosso_ConsultaNFDia/500000", 1.5)) status = 1;
        if (!zvbench::AlvoRazao("mês em 5 000 000 / em 500 000 notas", "Nosso_ConsultaNFMes/5000000", "Nosso_ConsultaNFMes/500000", 1.2)) status = 1;
        // the two months compared list the same invoices
        const auto mes500k = zvbench::g_itens.find("Nosso_ConsultaNFMes/500000"), mes5m = zvbench::g_itens.find("Nosso_ConsultaNFMes/5000000");
        if (mes500k != zvbench::g_itens.end() && mes5m != zvbench::g_itens.end() && mes500k->second != mes5m->second) {
            std::fprintf(stderr, "bench_consulta_nf: o mês lista %.0f notas em 500 000 e %.0f em 5 000 000\n", mes500k->second, mes5m->second);
            status = 1;
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_consulta_nf: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
