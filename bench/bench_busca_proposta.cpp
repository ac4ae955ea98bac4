// The basket proposal's product search: a keystroke search on the description ("produto"
// typed, %PRODUTO%) over 50 000 products in two packagings, priced by f_preco for the page's
// products, against the same page without pricing. Target: at most 3x. The products are
// generated for company 39500 (book 39500) and stay in the database; run it on a database of
// its own (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_busca_proposta [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "production/baskets/PrecificacaoProposta.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// The statements below also write this code as the literal 39500, for the company, for the book
// and in the stock and price rows, so a new value must be changed there too.
constexpr int kEmpresa = 39500;
constexpr int kPrimeiro = 395000000;
// Largest size this process has already filled; it spares repeated calls the database work, while
// the count in Gerar covers rows left by earlier runs.
int g_produtos = 0;

// Grows the register to at least the given size and never shrinks it: a larger one already in the
// database is kept as it is.
void Gerar(int quantidade)
{
    if (g_produtos >= quantidade) return;
    for (const char *sql : {
             "insert into par (parcod, pardes) values (39500, 'EMPRESA BENCH PROPOSTA') on conflict do nothing",
             "insert into emp (empparcod) values (39500) on conflict do nothing",
             "insert into conf (confempparcod) values (39500) on conflict do nothing",
             "insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercdesc, lpsta) values (39500, 'LIVRO BENCH PROPOSTA', 'SP', 39500, 0, 'A') "
             "on conflict do nothing"})
        ExecutarComando(QString::fromUtf8(sql));
    const int existentes = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from est where estempparcod = :0"), kEmpresa));
    if (existentes < quantidade) {
        // Only the missing products are added. With 5 000 present and 50 000 asked for, the range
        // is 395005001 to 395050000, both ends included.
        const QVariantList faixa{kPrimeiro + existentes + 1, kPrimeiro + quantidade};
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proembmaster) select g, 'PRODUTO PROPOSTA ' || lpad(cast(g as varchar), 10, '0'), 1 "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                        faixa);
        // Moves the sequence past the highest code in the table, so that the insert below draws
        // unused ones. On an empty table max is null, which greatest ignores, leaving the
        // sequence's own last value.
        ExecutarComando(QStringLiteral("select setval('uve_uvecod_seq', greatest((select max(uvecod) from uve), (select last_value from uve_uvecod_seq)))"));
        // The cross join gives two rows per product, so 45 000 new products add 90 000 packagings.
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvedes, uveun, uvemult, uvetipo, uvedispven) select g, e.des, e.un, e.mult, e.tipo, 'S' "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g "
                                       "cross join (values ('UNIDADE', 'UN', 1, 'P'), ('CAIXA 12', 'CX', 12, 'S')) e(des, un, mult, tipo)"),
                        faixa);
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde) select 39500, g, 100 "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                        faixa);
        ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum) "
                                       "select 39500, g, 10, 0, 0 from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                        faixa);
        // Refreshes the planner's statistics after the bulk inserts. PostgreSQL refuses vacuum
        // inside a transaction block, so no transaction may be open here.
        for (const char *tabela : {"pro", "uve", "est", "preco"}) ExecutarComando(QStringLiteral("vacuum analyze ") + QString::fromLatin1(tabela));
    }
    g_produtos = quantidade;
}

TCondicoesProposta Condicoes()
{
    TCondicoesProposta c;
    c.empresa = kEmpresa;
    c.livro = 39500;
    return c;
}

// The register is filled before the loop and so stays out of the timing. The row count is checked
// afterwards, because an empty page would give a meaninglessly fast time.
void Nosso_BuscaProposta(benchmark::State &s)
{
    Gerar(int(s.range(0)));
    const int coluna = IndiceColunaBuscaProposta(QStringLiteral("prodes"));
    const QString padrao = PadraoBuscaProposta(QStringLiteral("PRODUTO"), true);
    std::size_t linhas = 0;
    for (auto _ : s) linhas = BuscarProdutosProposta(Condicoes(), coluna, padrao).size();
    if (linhas == 0) s.SkipWithError("a busca nao achou os produtos gerados");
}

// The same page, read the same way, without the price.
void Nosso_BuscaSemPreco(benchmark::State &s)
{
    Gerar(int(s.range(0)));
    // The limit of 50 counts packagings, so with two per product the page holds 25 products. Stock
    // is shown in whole packagings: 100 units make 8 boxes of 12, and nullif turns a zero multiple
    // into null instead of a division error.
    const QString sql = QStringLiteral(
        "select pro.procod, cast(pro.prodes as varchar(100)) as prodes, uve.uvedes, uve.uvecod, pro.proembmaster, "
        "trunc((coalesce(estqtde,0)-coalesce(estqtderes,0)-coalesce(estqtdebloq,0)-coalesce(estqtdepend,0)-coalesce(estqtdediverg,0))"
        "/nullif(uvemult,0)) as estdisp from pro join est on pro.procod = estprocod join uve on pro.procod = uveprocod and uvedispven = 'S' "
        "where estempparcod = :0 and coalesce(estforalinha, 'N') <> 'S' and upper(cast(pro.prodes as varchar(254))) like :1 escape '\\' "
        "order by pro.prodes, pro.procod, uve.uvecod limit 50");
    const QString padrao = PadraoBuscaProposta(QStringLiteral("PRODUTO"), true);
    int linhas = 0;
    for (auto _ : s) {
        // Built, bound and opened anew in each iteration, so the time covers the whole statement
        // and not just a repeated fetch.
        TConsulta q(sql);
        q.definirParametro(0, kEmpresa);
        q.definirParametro(1, padrao);
        q.abrir();
        linhas = q.quantidadeLinhas();
    }
    if (linhas == 0) s.SkipWithError("a busca nao achou os produtos gerados");
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        // Smaller size first, since the register only grows; both cases of a size then search the
        // same products.
        for (int64_t n : zvbench::Tamanhos({5000, 50000})) {
            zvbench::Caso("Nosso_BuscaProposta", Nosso_BuscaProposta)->Arg(n)->Unit(benchmark::kMillisecond);
            zvbench::Caso("Nosso_BuscaSemPreco", Nosso_BuscaSemPreco)->Arg(n)->Unit(benchmark::kMillisecond);
        }
        status = zvbench::Executar(argc, argv);
        // The names must match the registered case plus its argument. A missed target can only set
        // the status to 1, so an earlier failure is kept.
        if (!zvbench::AlvoRazao("busca com preço / sem preço (50 000 produtos)", "Nosso_BuscaProposta/50000", "Nosso_BuscaSemPreco/50000", 3.0))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_busca_proposta: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
