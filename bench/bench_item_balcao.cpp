// The counter order's item entry: the price row of one product and packaging for the order
// (f_preco narrowed to the product, stock, tax group, refusals, the ST of one packaging) and
// its quantity-discount bands, among 300 000 products of two packagings each, against the
// bare f_preco call for that product; target at most 3x.
//
//   bench_item_balcao [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "counter/PVBalcao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <cstdio>
#include <string>

namespace {

// Every fixed row of this benchmark carries a code near 9880. PrepararProdutosItem writes them as
// literals in its SQL, and Libpq_PrecoNu does so again in its parameter texts, so changing this
// constant means changing those too.
constexpr int kEmpresaItem = 9880;
// Products are numbered from base + 1, because the load counts g from 1: 300 000 of them take
// codes 98800001 to 99100000.
constexpr int kProdutoBase = 98800000;
// Each product g owns two consecutive codes, base + 2g for the unit and base + 2g + 1 for the box.
// Product 1 has 900000002 and 900000003, and the last of 300 000 ends at 900600001, which still
// fits an int.
constexpr int kEmbalagemBase = 900000000;
// How many products this process has loaded so far; it only grows, and both benchmarks share it.
int64_t g_produtosItem = 0;

// Brings the catalogue up to the given number of products. A second call with the same size
// returns at once, so whichever benchmark runs first pays for the load, outside its timed loop.
void PrepararProdutosItem(int64_t produtos)
{
    // A larger catalogue is never cut down, so sizes have to run in ascending order: after 300
    // 000, a case of 3 000 would be measured among all 300 000.
    if (g_produtosItem >= produtos) return;
    // Order matters: the update of par finds its row only after the first insert, and rows that
    // name a company, a customer or a tax group come after the ones they name.
    for (const char *sql : {
             "insert into par (parcod, pardes) values (9880, 'EMPRESA BENCH ITEM'), (9881, 'CLIENTE BENCH ITEM'), (9882, 'RCA BENCH ITEM') "
             "on conflict do nothing",
             "insert into mun (muncod, mundes, munufsigla) values (9880, 'SAO PAULO BENCH', 'SP') on conflict do nothing",
             "insert into regtrib (regtribcod) values (1) on conflict do nothing",
             "update par set parmuncod = 9880 where parcod = 9880",
             "insert into emp (empparcod, empregtribcod) values (9880, 1) on conflict do nothing",
             "insert into conf (confempparcod) values (9880) on conflict do nothing",
             "insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercdesc, lpsta) values (9880, 'LIVRO BENCH', 'SP', 9880, 0, 'A') on conflict do nothing",
             "insert into cli (cliparcod, clilpcod, climuncodent, clilim) values (9881, 9880, 9880, 100000000) on conflict do nothing",
             "insert into rca (rcaparcod) values (9882) on conflict do nothing",
             "insert into tc (tccod, tcdes, tctdoc, tcpzmediomin, tcpzmediomax) values (9880, 'BOLETO BENCH', 'BO', 0, 60) on conflict do nothing",
             "insert into plpg (plpgcod, plpgdes, plpgpzmedio) values (9880, 'A VISTA BENCH', 0) on conflict do nothing",
             "insert into gt (gtcod, gtdes, gtaliqicms, gtstiva, gtstaliqicms) values (9880, 'ST BENCH', 18, 40, 18) on conflict do nothing",
             "insert into trib (tribregtribcod, tribuforig, tribufdest, tribncm, tribgtcod) values (1, 'SP', 'SP', '34022000', 9880) on conflict do nothing"})
        ExecutarComando(QString::fromLatin1(sql));
    // Only the missing range is added: going from 3 000 to 300 000 inserts products 3 001 to 300
    // 000.
    const QVariant de = QVariant::fromValue(qlonglong(g_produtosItem + 1)), ate = QVariant::fromValue(qlonglong(produtos));
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proncm) select :0 + g, 'PRODUTO BENCH ' || g, '34022000' "
                                   "from generate_series(cast(:1 as bigint), cast(:2 as bigint)) g on conflict do nothing"),
                    {kProdutoBase, de, ate});
    // The cross join with generate_series(0, 1) gives two rows a product: k = 0 is the unit with
    // multiplier 1, k = 1 the box with multiplier 12.
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvemult, uvepercdifpreco, uvedispven, uvedes, uveun) "
                                   "select :0 + g * 2 + k, :1 + g, case k when 0 then 1 else 12 end, 0, 'S', case k when 0 then 'UNIDADE' else 'CAIXA' end, "
                                   "case k when 0 then 'UN' else 'CX' end "
                                   "from generate_series(cast(:2 as bigint), cast(:3 as bigint)) g, generate_series(0, 1) k on conflict do nothing"),
                    {kEmbalagemBase, kProdutoBase, de, ate});
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estaliqipi, estcstpiscofinscod) "
                                   "select :0, :1 + g, 1000, 0, 1 from generate_series(cast(:2 as bigint), cast(:3 as bigint)) g on conflict do nothing"),
                    {kEmpresaItem, kProdutoBase, de, ate});
    // Prices run from 10 to 99 by g % 90. The measured product is g = 1 500 or g = 150 000, both
    // with remainder 60, so it costs 70 at either size.
    ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum) "
                                   "select :0, :1 + g, 10 + g % 90, 5, 0 from generate_series(cast(:2 as bigint), cast(:3 as bigint)) g on conflict do nothing"),
                    {kEmpresaItem, kProdutoBase, de, ate});
    // The planner needs statistics of the grown tables, or it could choose plans fit for the
    // previous size.
    for (const char *t : {"analyze pro", "analyze uve", "analyze est", "analyze preco"}) ExecutarComando(QString::fromLatin1(t));
    // Recorded last: if a command above throws, the count stays as it was and the next call
    // repeats the range, where "on conflict do nothing" skips the rows already there.
    g_produtosItem = produtos;
}

// The product in the middle of the catalogue, in its box.
int ProdutoItem(int64_t produtos) { return kProdutoBase + int(produtos / 2); }
// The + 1 picks the box: for 3 000 products, g = 1 500 gives 900003001, which belongs to product
// 98801500.
int EmbalagemItem(int64_t produtos) { return kEmbalagemBase + int(produtos / 2) * 2 + 1; }

// One iteration is both calls, price row and discount bands, so their sum is what gets compared
// with the bare query.
void Nosso_EntradaItemBalcao(benchmark::State &s)
{
    PrepararProdutosItem(s.range(0));
    EmpresaAtual = kEmpresaItem;
    // The codes are those of the rows loaded above, and company, seller, customer and the rest
    // match the parameters of Libpq_PrecoNu; the ratio means something only while both ask for the
    // same price.
    TContextoItemPedido ctx;
    ctx.empresa = kEmpresaItem;
    ctx.livro = 9880;
    ctx.rca = 9882;
    ctx.cliente = 9881;
    ctx.plano = 9880;
    ctx.cobranca = 9880;
    ctx.canal = QStringLiteral("BL");
    ctx.statusPedido = QStringLiteral("AA");
    ctx.statusOperacao = QStringLiteral("G");
    const int produto = ProdutoItem(s.range(0)), embalagem = EmbalagemItem(s.range(0));
    for (auto _ : s) {
        // the price row brings the ST of one packaging at its proposed value
        const LinhaPrecoItem p = CarregarPrecoProdutoBalcao(ctx, produto, embalagem);
        const auto faixas = FaixasDescontoQuantidade(ctx, produto, embalagem);
        benchmark::DoNotOptimize(faixas.size());
        benchmark::DoNotOptimize(p.st);
    }
}

// The yardstick: the same price query sent straight through libpq, with no row object built from
// the result.
void Libpq_PrecoNu(benchmark::State &s)
{
    PrepararProdutosItem(s.range(0));
    // The connection is borrowed from the session's database, so it is not closed here.
    PGconn *c = TControleTransacao::ObterDatabase()->pg();
    // These strings must outlive the loop, because valores keeps only pointers to their text.
    const std::string produto = std::to_string(ProdutoItem(s.range(0))), embalagem = std::to_string(EmbalagemItem(s.range(0)));
    // In the order of $1 to $8. The product appears twice, as the function's own argument ($6) and
    // in the where clause ($7).
    const char *valores[] = {"9880", "9882", "9881", "9880", "9880", produto.c_str(), produto.c_str(), embalagem.c_str()};
    for (auto _ : s) {
        PGresult *r = PQexecParams(c,
                                   "select * from f_preco($1::integer, $2::integer, $3::integer, $4::integer, $5::integer, $6, null) "
                                   "where fprprocod = $7::integer and fprembcod = $8::integer",
                                   8, nullptr, valores, nullptr, nullptr, 0);
        if (Falhou(s, r, PGRES_TUPLES_OK)) break;
        // Any count other than one means the catalogue and the query disagree, and the time would
        // be that of a different lookup. The result is freed on this path too, before leaving.
        if (PQntuples(r) != 1) {
            PQclear(r);
            s.SkipWithError("f_preco sem a linha do produto");
            break;
        }
        PQclear(r);
    }
}

} // namespace

// Registers both cases for each size, runs them, then checks the ratio; any failure ends as status
// 1.
int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        // Opened inside the try, so a failure to prepare the database is printed and turned into
        // status 1.
        const BancoBench banco;
        for (int64_t n : zvbench::Tamanhos({3000, 300000})) {
            zvbench::Caso("Nosso_EntradaItemBalcao", Nosso_EntradaItemBalcao)->Arg(n)->Unit(benchmark::kMicrosecond);
            zvbench::Caso("Libpq_PrecoNu", Libpq_PrecoNu)->Arg(n)->Unit(benchmark::kMicrosecond);
        }
        status = zvbench::Executar(argc, argv);
        // The two names must equal the registered name plus "/" and the size; renaming a case or
        // changing the large size means editing them here.
        if (!zvbench::AlvoRazao("entrada do item / f_preco nu (300 000)", "Nosso_EntradaItemBalcao/300000", "Libpq_PrecoNu/300000", 3.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_item_balcao: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
