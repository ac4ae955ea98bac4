// Cost of the invoice query of "Consultar Nota Fiscal" (MontarConsultaNF with its values
// bound) per listed invoice: one month against one day, and the same month on 500 000 and
// 5 000 000 invoices of one company spread over a year (a tenth of them with a return).
// Targets: per listed invoice the month costs at most 1.5x the day; the month on 5M at most
// 1.2x the month on 500k (the returns are aggregated for the listed invoices only).
//
//   bench_consulta_nf [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "sales/invoicing/ConsultaNF.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kEmpresaConsultaNF = 9880;
constexpr int kFuncionarioConsultaNF = 9881;
int64_t g_notasConsultaNF = -1;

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
    ExecutarComando(QStringLiteral("delete from nf where nfempparcod = :0"), kEmpresaConsultaNF);
    // the size is the program's own number, written in: one placeholder per value
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfcadhorario, nfvl, nfvlpro, "
                                   "nfdevolnfcod) "
                                   "select 98000000 + g, :0, 9882, g, '1', 9880, 'FT', date '2026-01-01' + (g * 365 / %1)::int, "
                                   "timestamp '2026-01-01' + make_interval(secs => (g * 31536000.0 / %1)), 100, 90, "
                                   "case when g % 10 = 0 and g > 1 then 98000000 + g - 1 end from generate_series(1, %1) g")
                        .arg(qlonglong(notas)),
                    kEmpresaConsultaNF);
    ExecutarComando(QStringLiteral("analyze nf"));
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

void ConsultarNF(benchmark::State &s, bool mes)
{
    PrepararConsultaNF(s.range(0));
    int64_t listadas = 0;
    for (auto _ : s) {
        try {
            const TFiltroSQL sql = MontarConsultaNF(FiltroConsultaNF(mes), kFuncionarioConsultaNF);
            TDataSet ds(sql.sql);
            ds.definirParametros(sql.valores);
            ds.abrir();
            const TTotaisConsultaNF t = TotalizarConsultaNF(ds);
            listadas += t.notas;
        } catch (const std::exception &e) {
            s.SkipWithError(e.what());
            break;
        }
    }
    // per listed invoice: the rate to compare between the day and the month
    s.SetItemsProcessed(listadas);
    zvbench::Itens(s, double(listadas));
}

void Nosso_ConsultaNFDia(benchmark::State &s) { ConsultarNF(s, false); }
void Nosso_ConsultaNFMes(benchmark::State &s) { ConsultarNF(s, true); }

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        for (int64_t n : zvbench::Tamanhos({20000, 500000, 5000000})) {
            zvbench::Caso("Nosso_ConsultaNFDia", Nosso_ConsultaNFDia)->Arg(n)->Unit(benchmark::kMillisecond);
            zvbench::Caso("Nosso_ConsultaNFMes", Nosso_ConsultaNFMes)->Arg(n)->Unit(benchmark::kMillisecond);
        }
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazaoPorItem("mês / dia, por nota listada (500 000)", "Nosso_ConsultaNFMes/500000", "Nosso_ConsultaNFDia/500000", 1.5)) status = 1;
        if (!zvbench::AlvoRazao("mês em 5 000 000 / em 500 000 notas", "Nosso_ConsultaNFMes/5000000", "Nosso_ConsultaNFMes/500000", 1.2)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_consulta_nf: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
