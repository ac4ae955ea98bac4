// The purchase suggestion of a supplier (SqlSugestaoCompra: four months of sales, the daily
// turnover, stock, quantity on order, ideal stock and suggestion per product) against the
// bare four-month aggregate it rests on: the units sold per product over sd.vw_fat in the same
// period and conditions, its sums read out. n sold items (sd.vw_fat rows) of company 99910 over
// the last 150 days, 10 items an invoice, 5 000 products of supplier 99911.
// Target: over 5 000 000 rows at most 2x the bare aggregate.
// The invoices are written set-based with the row triggers off (CargaNotas.h) and stay in the
// database; run it on a database of its own (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_sugestao_compra [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "CargaNotas.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "purchasing/orders/SugestaoCompra.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// PrepararSugestao repeats these numbers as literals in its setup statements, with products
// running from 9910001 to 9915000, so a change here has to be made there too.
constexpr int kEmpresaSug = 99910, kFornecedorSug = 99911, kOperacaoSug = 99912, kProdutosSug = 5000;

// Brings the database up to the given number of sold items and does no more than add: invoices
// already there are kept. Sizes must therefore be run in ascending order, since a small size
// prepared after a large one would be measured over the large one's rows.
void PrepararSugestao(int64_t itens)
{
    // Both cases of a size call this, and the library may enter a case several times while it
    // settles the iteration count; only the first call for a size does the work.
    static int64_t preparado = -1;
    if (preparado == itens) return;
    if (preparado < 0) {
        for (const char *sql : {
                 "insert into par (parcod, pardes) values (99910, 'EMPRESA BENCH SUGESTAO'), (99911, 'FORNECEDOR BENCH SUGESTAO') on conflict do nothing",
                 "insert into emp (empparcod) values (99910) on conflict do nothing",
                 "delete from forn where forparcod = 99911",
                 "insert into forn (forparcod, fortforcod, for_freq_compra, forpze, formargsegest) values (99911, 'RE', 30, 10, 5)",
                 "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat) values (99912, 'VENDA BENCH SUGESTAO', 'VE', 'S') "
                 "on conflict (opnfcod) do update set opnftopnfcod = 'VE'",
                 "insert into pro (procod, prodes) select 9910000 + i, 'BENCH SUGESTAO ' || i from generate_series(1, 5000) i on conflict do nothing",
                 "insert into est (estempparcod, estprocod, estqtde, estdtultentr) select 99910, 9910000 + i, i % 50, current_date - (i % 200) "
                 "from generate_series(1, 5000) i on conflict do nothing",
                 "insert into fpe (fpeempparcod, fpeforparcod, fpeprocod, fpemult, fpetipo) select 99910, 99911, 9910000 + i, i % 13, 'P' "
                 "from generate_series(1, 5000) i on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    preparado = itens;
    // 50 000 items make 5 000 invoices, 5 000 000 make 500 000.
    const int notas = int(itens / 10);
    // Invoice numbers run from 1 without gaps, so the count is also the last number used. With 5
    // 000 present, the large size adds 5 001 to 500 000.
    const int existentes = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from nf where nfempparcod = :0"), kEmpresaSug));
    if (existentes < notas) {
        CarregarNotasSemGatilhos([&] {
            // nf's indexes built again after the load (CargaNotas.h)
            CarregarComIndicesRefeitos(QStringLiteral("nf"), [&] {
                // Dates spread over today and the 149 days before it. As 50 divides 150, the
                // cancelled invoices (EX) are exactly those dated 0, 50 and 100 days back. Keep
                // the space after each modulo sign: QString::arg would take a percent sign
                // followed directly by digits as a placeholder.
                ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfdemi, nfvl, nfvc, "
                                               "nfcadhorario, nfdlan, nfhlan, %1) "
                                               "select nextval('nf_nfcod_seq'), :0, n, '9', case when n % 50 = 0 then 'EX' else 'FT' end, :1, "
                                               "current_date - n % 150, current_date - n % 150, 10, 10, localtimestamp, "
                                               "cast(localtimestamp as date), cast(localtimestamp as time), %2 "
                                               "from generate_series(cast(:2 as integer), cast(:3 as integer)) as g(n)")
                                    .arg(QLatin1String(kNfGemeasZero), ZerosGemeas(kNfGemeasZero)),
                                {kEmpresaSug, kOperacaoSug, existentes + 1, notas});
            });
            // Needs the nf rows written above, and takes only the numbers just added so that
            // earlier invoices don't get their items twice. Since 7 and 5000 share no factor, any
            // 500 consecutive invoices sell every product once: invoice 1 starts at offset 70
            // (product 9910071), then 77, while invoice 500 starts again at offset 0.
            ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfnum, nfinfserie, nfiprocod, nfipprocod, nfiqtde, "
                                           "nfiuvemult, nfivl, nfivt, %1) "
                                           "select nf.nfcod, nf.nfempparcod, nf.nfnum, nf.nfserie, p, p, 1 + j % 5, 1, 1, 1, %2 "
                                           "from nf, generate_series(0, 9) j, "
                                           "lateral (select 9910001 + (nf.nfnum * 10 + j) * 7 % 5000 as p) x "
                                           "where nf.nfempparcod = :0 and nf.nfnum between cast(:1 as integer) and cast(:2 as integer)")
                                .arg(QLatin1String(kNfiGemeasZero), ZerosGemeas(kNfiGemeasZero)),
                            {kEmpresaSug, existentes + 1, notas});
        });
        // PostgreSQL refuses VACUUM inside a transaction block, so these statements can't be moved
        // into one. Fresh statistics let the planner see the new row counts.
        ExecutarComando(QStringLiteral("vacuum analyze nf"));
        ExecutarComando(QStringLiteral("vacuum analyze nfi"));
        for (const char *t : {"est", "fpe", "pro", "opnf"}) ExecutarComando(QStringLiteral("analyze %1").arg(QLatin1String(t)));
    }
}

void Nosso_Sugestao(benchmark::State &s)
{
    PrepararSugestao(s.range(0));
    TFiltroSugestaoCompra f;
    f.empresa = kEmpresaSug;
    f.fornecedor = kFornecedorSug;
    // The SQL text is built once, outside the timed loop; creating the query, binding its values
    // and opening it are timed on each pass.
    const TFiltroSQL sql = SqlSugestaoCompra(f);
    for (auto _ : s) {
        TConsulta q(sql.sql);
        q.definirParametros(sql.valores);
        q.abrir();
        benchmark::DoNotOptimize(q.quantidadeLinhas());
    }
}

// The window opens on the first day of the month four months back: on 15 June it covers 1 February
// to 15 June. The coalesce keeps rows with a null status, which a bare comparison would drop. The
// outer count and sum use every product's total yet return a single row.
void Puro_AgregadoQuatroMeses(benchmark::State &s)
{
    PrepararSugestao(s.range(0));
    for (auto _ : s)
        SelecionarValor(QStringLiteral("select count(*), sum(x.q) from (select fat_pro_cod, sum(fat_qtmult) as q from sd.vw_fat "
                                       "where fat_emp_cod = :0 and coalesce(fat_nf_sta, '') <> 'EX' and fat_opnftipo_cod in ('VE', 'VI', 'VV') "
                                       "and fat_nf_dtemi >= cast(date_trunc('month', current_date) - interval '4 months' as date) "
                                       "and fat_nf_dtemi <= current_date group by fat_pro_cod) x"),
                        kEmpresaSug);
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        // Smaller size first, as PrepararSugestao requires.
        for (int64_t n : zvbench::Tamanhos({50000, 5000000})) {
            zvbench::Caso("Nosso_Sugestao", Nosso_Sugestao)->Arg(n)->Unit(benchmark::kMillisecond);
            zvbench::Caso("Puro_AgregadoQuatroMeses", Puro_AgregadoQuatroMeses)->Arg(n)->Unit(benchmark::kMillisecond);
        }
        status = zvbench::Executar(argc, argv);
        // The names looked up are the registered case name, a slash and the size, so renaming a
        // case or changing the large size means changing them here. A missed target turns the
        // status to 1 even when the run itself succeeded.
        if (!zvbench::AlvoRazao("sugestao / agregado puro de quatro meses, 5 000 000 itens", "Nosso_Sugestao/5000000",
                                "Puro_AgregadoQuatroMeses/5000000", 2.0))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_sugestao_compra: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
