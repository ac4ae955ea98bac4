// The order window's product lookups must not grow with the register: pricing one item (the
// price row of one product in the customer's book) and the first page of the product search
// (every sellable packaging with stock, by description, with its price) over 300 000 products
// cost at most 1.5x the same over 3 000.
// The products are generated for company 39300 and book 39300 and stay in the database; run it
// on a database of its own (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_busca_produto_pedido [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "sales/orders/BuscaProdutoPedido.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int EmpresaBuscaPro = 39300;
constexpr int PrimeiroProdutoBuscaPro = 393000000;
std::map<std::pair<std::string, int>, double> g_temposBuscaPro;   // (case, size) -> seconds per call
int g_produtosGerados = 0;

// Products "PRODUTO BENCH nnnnnnn", one packaging each, 10 in stock, priced 10,00 in the book.
void GerarProdutosBuscaPro(int quantidade)
{
    if (g_produtosGerados >= quantidade) return;
    ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercdesc, lpsta) values (39300, 'LIVRO BENCH', 'SP', 39300, 0, 'A') "
                                   "on conflict do nothing"));
    const int existentes = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from est where estempparcod = :0"), EmpresaBuscaPro));
    if (existentes < quantidade) {
        const QVariantList faixa{PrimeiroProdutoBuscaPro + existentes + 1, PrimeiroProdutoBuscaPro + quantidade};
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) select g, 'PRODUTO BENCH ' || lpad(cast(g as varchar), 10, '0') "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                        faixa);
        // packagings take their codes from the sequence, past any code written without it
        ExecutarComando(QStringLiteral("select setval('uve_uvecod_seq', greatest((select max(uvecod) from uve), "
                                       "(select last_value from uve_uvecod_seq)))"));
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvedes, uveun, uvemult, uvedispven) select g, 'UNIDADE', 'UN', 1, 'S' "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g"),
                        faixa);
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde) select 39300, g, 10 "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                        faixa);
        ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum) "
                                       "select 39300, g, 10, 5, 0 from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                        faixa);
        for (const char *tabela : {"pro", "uve", "est", "preco"}) ExecutarComando(QStringLiteral("vacuum analyze ") + QString::fromLatin1(tabela));
    }
    g_produtosGerados = quantidade;
}

template <class F>
void MedirBuscaPro(benchmark::State &s, const char *caso, F consulta)
{
    GerarProdutosBuscaPro(int(s.range(0)));
    double total = 0;
    for (auto _ : s) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(consulta());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (s.iterations() > 0) g_temposBuscaPro[{caso, int(s.range(0))}] = total / double(s.iterations());
}

TContextoItemPedido ContextoBuscaPro()
{
    TContextoItemPedido c;
    c.empresa = EmpresaBuscaPro;
    c.livro = 39300;
    return c;
}

void PrecoItem(benchmark::State &s)
{
    // the product in the middle of those generated
    const QString produto = QString::number(PrimeiroProdutoBuscaPro + int(s.range(0)) / 2);
    MedirBuscaPro(s, "preco do item", [&] {
        return AbrirConsulta(QStringLiteral("select * from f_preco(39300, 0, 0, 0, 0, :0, null)"), produto)->quantidadeLinhas();
    });
}

void PrimeiraPagina(benchmark::State &s)
{
    FiltroBuscaProdutoPedido f;
    f.pedido = ContextoBuscaPro();
    const TFiltroSQL c = ConsultaBuscaProdutoPedido(f, QString(), QString());
    MedirBuscaPro(s, "primeira pagina", [&] { return AbrirConsulta(c.sql, c.valores)->quantidadeLinhas(); });
}

bool RazaoBuscaPro(const char *caso)
{
    const auto a = g_temposBuscaPro.find({caso, 300000}), b = g_temposBuscaPro.find({caso, 3000});
    const bool medido = a != g_temposBuscaPro.end() && b != g_temposBuscaPro.end() && b->second > 0;
    return zvbench::Alvo(std::string(caso) + ", 300 000 / 3 000 produtos", medido ? a->second / b->second : -1, 1.5);
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        for (int64_t n : zvbench::Tamanhos({3000, 300000})) {
            zvbench::Caso("PrecoItem", PrecoItem)->Arg(n)->Unit(benchmark::kMicrosecond);
            zvbench::Caso("PrimeiraPagina", PrimeiraPagina)->Arg(n)->Unit(benchmark::kMicrosecond);
        }
        status = zvbench::Executar(argc, argv);
        if (!RazaoBuscaPro("preco do item")) status = 1;
        if (!RazaoBuscaPro("primeira pagina")) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_busca_produto_pedido: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
