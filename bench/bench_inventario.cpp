// Cost of the stock count's three heavy steps against the bare statements they are built on:
//  - opening a full inventory (checks, header, items and lot lines in one transaction) over n
//    products and n / 6 lots, against the bare INSERT ... SELECT of the items and the lot lines;
//    target at 300 000 products and 50 000 lots: at most 2x;
//  - closing an applied inventory, one movement per difference: the cost per difference at
//    200 000 differences against 100 000 at most 2.2x;
//  - saving 20 000 typed counts (one transaction, one statement) against one bulk UPDATE of the
//    same rows: at most 3x.
//
//   bench_inventario [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/FiltroSQL.h"
#include "stock/counts/AberturaInventario.h"
#include "stock/counts/ContagemInventario.h"
#include "stock/counts/FechamentoInventario.h"

#include <QCoreApplication>
#include <QDateTime>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// The SQL text in this file writes 99920, 99921 and 99922 out as literals, so a change to one of
// these constants must be repeated in every statement that names the same number.
constexpr int kEmpresa = 99920;
constexpr int kFuncionario = 99921;
constexpr int kFornecedor = 99922;
// Only its address is passed on, as the same owner for the opening, saving and closing calls and
// for the bare transaction; the value 0 is not read here.
const int kDono = 0;   // the transactions' owner

// Deletes the lot lines and items before the header they belong to, then the company's stock
// movements. It touches neither est nor the products, so the rows loaded by Preparar stay for the
// next case.
void limparInventarios()
{
    for (const char *sql : {"delete from ilotes_inventario where ilestempparcod = 99920",
                            "delete from itens_inventario where i_estempparcod = 99920",
                            "delete from inventario where inv_empparcod = 99920", "delete from estmv where estmvempparcod = 99920"})
        ExecutarComando(QString::fromUtf8(sql));
}

// n products 99 200 000 + i of the bench's company, in line with the bench's supplier as
// principal, stock i % 50; n / 6 of them with one lot each
void Preparar(int64_t n)
{
    // Holds only the last size loaded: going back to an earlier size loads it again. Google
    // Benchmark may also call one case several times while it looks for an iteration count, and
    // those calls return at once here.
    static int64_t preparado = -1;   // the cases of one size share their rows
    if (preparado == n) return;
    preparado = n;
    limparInventarios();
    // The previous size's rows go first, so est, fpe, uve and lote hold exactly the new size. The
    // product range ends at 99999999, which leaves room for n up to 799 999.
    for (const char *sql : {
             "delete from estlote where estloteempparcod = 99920", "delete from lote where loteprocod between 99200001 and 99999999",
             "delete from fpe where fpeempparcod = 99920", "delete from est where estempparcod = 99920",
             "delete from uve where uveprocod between 99200001 and 99999999",
             "insert into par (parcod, pardes) values (99920, 'EMPRESA BENCH CONTAGEM'), (99921, 'CONTADOR BENCH'), "
             "(99922, 'FORNECEDOR BENCH CONTAGEM') on conflict do nothing",
             "insert into emp (empparcod) values (99920) on conflict do nothing"})
        ExecutarComando(QString::fromUtf8(sql));
    // Products are not deleted between sizes, so pro may hold more than n of them after a larger
    // size. What bounds the inventory is est, which has n rows for the company.
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes) select 99200000 + i, 'BENCH CONTAGEM ' || i "
                                   "from generate_series(1, cast(:0 as integer)) i on conflict do nothing"),
                    qlonglong(n));
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvedispven, uvetipo) "
                                   "select 990000000 + i, 99200000 + i, 'UNIDADE', 'UN', 1, 'S', 'P' from generate_series(1, cast(:0 as integer)) i"),
                    qlonglong(n));
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estqtdecont, estdispven, estforalinha) "
                                   "select 99920, 99200000 + i, i % 50, i % 50, 'S', 'N' from generate_series(1, cast(:0 as integer)) i"),
                    qlonglong(n));
    ExecutarComando(QStringLiteral("insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpetipo) "
                                   "select 99922, 99920, 99200000 + i, 'P' from generate_series(1, cast(:0 as integer)) i"),
                    qlonglong(n));
    // Integer division gives the number of lots, and each goes to every sixth product: n = 1000
    // makes 166 lots, the last on product 99200996, still inside the n products.
    ExecutarComando(QStringLiteral("insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedes) "
                                   "select 99200000 + i, 99200000 + i * 6, 'P' || i, date '2026-01-01', 'LOTE BENCH ' || i "
                                   "from generate_series(1, cast(:0 as integer) / 6) i"),
                    qlonglong(n));
    // The tables have just been refilled, so the planner gets fresh statistics before anything is
    // timed.
    for (const char *t : {"est", "fpe", "lote", "pro", "uve"}) ExecutarComando(QStringLiteral("analyze ") + QString::fromLatin1(t));
}

void Nosso_Abertura(benchmark::State &s)
{
    Preparar(s.range(0));
    for (auto _ : s) {
        // Each iteration opens its inventory with none left from the one before, because the pause
        // below deletes it outside the measured time.
        benchmark::DoNotOptimize(AbrirInventario(kEmpresa, kFuncionario, false, {}, &kDono));
        s.PauseTiming();
        limparInventarios();
        s.ResumeTiming();
    }
}

// The items and lot lines alone, in one transaction, for a header inserted just before.
void Puro_InsertSelect(benchmark::State &s)
{
    Preparar(s.range(0));
    for (auto _ : s) {
        // The header is inserted inside the transaction and so inside the timing, because both
        // following statements need the id it returns.
        TControleTransacao::Executar(&kDono, [&] {
            const int inv = ValorInteiro(SelecionarValor(QStringLiteral(
                "insert into inventario (inv_empparcod, inv_dt, inv_usrid, inv_sta, inv_ultcont, inv_parcial) "
                "values (99920, localtimestamp, 99921, 'AB', 0, 'N') returning inv_id")));
            // Every prepared product is in line and has its 'P' supplier row, so the filter drops
            // none of them: the statement writes n items, and the next one n / 6 lot lines.
            ExecutarComando(QStringLiteral("insert into itens_inventario (i_inv_id, i_proid, i_estempparcod) select :0, estprocod, estempparcod "
                                           "from est join pro on procod = estprocod where estempparcod = 99920 and estforalinha = 'N' "
                                           "and exists (select 1 from fpe where fpeprocod = estprocod and fpeempparcod = estempparcod and fpetipo = 'P')"),
                            inv);
            ExecutarComando(QStringLiteral("insert into ilotes_inventario (ilinvcod, ilprocod, illotecod, ilestempparcod) "
                                           "select :0, loteprocod, lotecod, 99920 from lote "
                                           "where exists (select 1 from est where estprocod = loteprocod and estempparcod = 99920)"),
                            inv);
        });
        s.PauseTiming();
        limparInventarios();
        s.ResumeTiming();
    }
}

// An open inventory whose n first items have count 1 = stock + 1 (difference 1); the rest uncounted.
int inventarioComDiferencas(int64_t n)
{
    // Clears what the previous iteration or case left, including a closed inventory and its
    // movements, so that the opening below starts from none.
    limparInventarios();
    const int inv = AbrirInventario(kEmpresa, kFuncionario, false, {}, &kDono);
    // The count is taken from est as it stands now and not from the i % 50 of the load, so the
    // fixed difference of 1 stays true even if the stock has changed since. A stock of 7 gives
    // count 8, difference 1.
    ExecutarComando(QStringLiteral("update itens_inventario i set i_qtde1 = e.estqtde + 1, i_dif_estoque = 1 from est e "
                                   "where i.i_inv_id = :0 and e.estempparcod = i.i_estempparcod and e.estprocod = i.i_proid "
                                   "and i.i_proid <= 99200000 + cast(:1 as integer)"),
                    {inv, qlonglong(n)});
    ExecutarComando(QStringLiteral("analyze itens_inventario"));
    return inv;
}

void Nosso_Fechamento(benchmark::State &s)
{
    Preparar(s.range(0));
    for (auto _ : s) {
        // A closing uses up its inventory, so each iteration needs a new one; building it costs an
        // opening and an update of n rows, which must stay out of the time.
        s.PauseTiming();
        const int inv = inventarioComDiferencas(s.range(0));
        s.ResumeTiming();
        FecharInventario(kEmpresa, inv, kFuncionario, true, false, QDateTime::currentDateTime(), &kDono);
    }
    // One item per difference, since the inventory was built with as many differences as the size;
    // the target on the closing compares costs per item.
    zvbench::Itens(s, double(s.range(0)) * double(s.iterations()));
}

// Repeats the i % 50 of Preparar, so the two decimals of a line differ by 1: product 99200001 gets
// 2 and 1, product 99200050 gets 1 and 0. A change to the stock formula there must be made here
// too.
QList<TLinhaContagem> linhasContagem(int64_t n)
{
    QList<TLinhaContagem> r;
    r.reserve(n);
    for (int64_t i = 1; i <= n; ++i) r << TLinhaContagem{int(99200000 + i), Decimal(int(i % 50) + 1), Decimal(int(i % 50))};
    return r;
}

void Nosso_GravarContagem(benchmark::State &s)
{
    Preparar(s.range(0));
    limparInventarios();
    AbrirInventario(kEmpresa, kFuncionario, false, {}, &kDono);
    const QList<TLinhaContagem> linhas = linhasContagem(s.range(0));
    // Later iterations save the same lines over the same open inventory, so they rewrite rows that
    // already hold these values, just as the bare update does.
    for (auto _ : s) GravarContagem(kEmpresa, 1, kFuncionario, linhas, &kDono);
    limparInventarios();
}

void Puro_UpdateEmMassa(benchmark::State &s)
{
    Preparar(s.range(0));
    limparInventarios();
    const int inv = AbrirInventario(kEmpresa, kFuncionario, false, {}, &kDono);
    const QList<TLinhaContagem> linhas = linhasContagem(s.range(0));
    QList<int> produtos;
    QStringList quantidades, estoques;
    // The three lists are filled in step because unnest pairs them by position: the first entries
    // are 99200001, 2 and 1, which the statement turns into count 2 and difference 1. The quantity
    // is dereferenced unchecked; linhasContagem fills it in every line.
    for (const TLinhaContagem &l : linhas) {
        produtos << l.produto;
        quantidades << l.quantidade->paraTexto();
        estoques << l.estoque.paraTexto();
    }
    // Built before the loop, so the timing covers the statement with its bound arrays and not the
    // making of their text.
    const QString p = ArrayInteirosSQL(produtos), q = ArrayTextosSQL(quantidades), e = ArrayTextosSQL(estoques);
    for (auto _ : s)
        ExecutarComando(QStringLiteral("update itens_inventario i set i_qtde1 = v.q, i_usr1 = 99921, i_dif_estoque = v.q - v.e "
                                       "from unnest(cast(:0 as integer[]), cast(:1 as numeric[]), cast(:2 as numeric[])) as v(p, q, e) "
                                       "where i.i_inv_id = :3 and i.i_proid = v.p"),
                        {p, q, e, inv});
    limparInventarios();
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        // Stands before any statement and lives until the end of the try block, so the last
        // clean-up still runs with it in place.
        const BancoBench banco;
        // These loops only register the cases; they run in Executar. Both cases of a size are
        // registered side by side so that they share one load by Preparar. The iterations are
        // fixed because the library counts only measured time, and the untimed clean-up of large
        // sizes would otherwise add up.
        for (int64_t n : zvbench::Tamanhos({3000, 300000})) {
            zvbench::Caso("Nosso_Abertura", Nosso_Abertura)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(3);
            zvbench::Caso("Puro_InsertSelect", Puro_InsertSelect)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(3);
        }
        // The two larger sizes serve the target; 1000 is there as the smallest, the one smoke mode
        // runs.
        for (int64_t n : zvbench::Tamanhos({1000, 100000, 200000}))
            zvbench::Caso("Nosso_Fechamento", Nosso_Fechamento)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(1);
        for (int64_t n : zvbench::Tamanhos({2000, 20000})) {
            zvbench::Caso("Nosso_GravarContagem", Nosso_GravarContagem)->Arg(n)->Unit(benchmark::kMillisecond);
            zvbench::Caso("Puro_UpdateEmMassa", Puro_UpdateEmMassa)->Arg(n)->Unit(benchmark::kMillisecond);
        }
        status = zvbench::Executar(argc, argv);
        // Each target can only turn the status to 1 and none returns early, so one missed target
        // neither hides the others nor is overwritten by a later one that is met.
        if (!zvbench::AlvoRazao("abertura / insert-select puro, 300 000 produtos e 50 000 lotes", "Nosso_Abertura/300000",
                                "Puro_InsertSelect/300000", 2.0))
            status = 1;
        if (!zvbench::AlvoRazaoPorItem("fechamento por diferença, 200 000 / 100 000", "Nosso_Fechamento/200000",
                                       "Nosso_Fechamento/100000", 2.2))
            status = 1;
        if (!zvbench::AlvoRazao("gravar 20 000 contagens / update em massa", "Nosso_GravarContagem/20000", "Puro_UpdateEmMassa/20000", 3.0))
            status = 1;
        // The last case of a run may leave an inventory behind, as the closing does not clean up
        // after itself. An exception skips this line, and the next run's Preparar then removes the
        // rows.
        limparInventarios();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_inventario: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
