// The order window's product lookups must not grow with the register: pricing one item (the
// price row of one product in the customer's book) and the first page of the product search
// (every sellable packaging with stock, by description, with its price) over 300 000 products
// cost at most 1.5x the same over 3 000. Each size's register (pro, uve, est, preco) lives in
// tables of its own, read through a connection of its own (EsquemaPorTamanho.h), so that the two
// sizes' lookups are timed in the same turns (fumaca.h), turns of twenty price lookups and
// two first pages each (120 turns), and the targets take the turns' own ratios.
// The products are generated for company 39300 and book 39300 and stay in the database; run it
// on a database of its own (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_busca_produto_pedido [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "EsquemaPorTamanho.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "sales/orders/BuscaProdutoPedido.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int EmpresaBuscaPro = 39300;
constexpr int PrimeiroProdutoBuscaPro = 393000000;
// calls of a work in one turn: a price lookup lasts a millisecond or two
constexpr int PrecosPorTurno = 20, PaginasPorTurno = 2;

// Products "PRODUTO BENCH nnnnnnn", one packaging each, 10 in stock, priced 10,00 in the book,
// written to the size's own tables (EsquemaPorTamanho.h).
void GerarProdutosBuscaPro(int64_t quantidade)
{
    ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercdesc, lpsta) values (39300, 'LIVRO BENCH', 'SP', 39300, 0, 'A') "
                                   "on conflict do nothing"));
    const QVariantList faixa{PrimeiroProdutoBuscaPro + 1, PrimeiroProdutoBuscaPro + int(quantidade)};
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes) select g, 'PRODUTO BENCH ' || lpad(cast(g as varchar), 10, '0') "
                                   "from generate_series(cast(:0 as integer), cast(:1 as integer)) g"),
                    faixa);
    // packagings take their codes from the sequence, past any code written without it
    ExecutarComando(QStringLiteral("select setval('uve_uvecod_seq', greatest((select max(uvecod) from public.uve), (select max(uvecod) from uve), "
                                   "(select last_value from uve_uvecod_seq)))"));
    ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvedes, uveun, uvemult, uvedispven) select g, 'UNIDADE', 'UN', 1, 'S' "
                                   "from generate_series(cast(:0 as integer), cast(:1 as integer)) g"),
                    faixa);
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde) select 39300, g, 10 "
                                   "from generate_series(cast(:0 as integer), cast(:1 as integer)) g"),
                    faixa);
    ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum) "
                                   "select 39300, g, 10, 5, 0 from generate_series(cast(:0 as integer), cast(:1 as integer)) g"),
                    faixa);
}

TContextoItemPedido ContextoBuscaPro()
{
    TContextoItemPedido c;
    c.empresa = EmpresaBuscaPro;
    c.livro = 39300;
    return c;
}

// Each size's register in tables of its own, with a connection of its own (EsquemaPorTamanho.h).
std::unique_ptr<EsquemasPorTamanho> g_tamanhos;

// The price of the product in the middle of those generated.
void PrecoItem(int64_t n)
{
    const QString produto = QString::number(PrimeiroProdutoBuscaPro + int(n) / 2);
    benchmark::DoNotOptimize(AbrirConsulta(QStringLiteral("select * from f_preco(39300, 0, 0, 0, 0, :0, null)"), produto)->quantidadeLinhas());
}

void PrimeiraPagina()
{
    FiltroBuscaProdutoPedido f;
    f.pedido = ContextoBuscaPro();
    const TFiltroSQL c = ConsultaBuscaProdutoPedido(f, QString(), QString());
    benchmark::DoNotOptimize(AbrirConsulta(c.sql, c.valores)->quantidadeLinhas());
}

// The sizes' lookups timed in the same turns: as cases apart, minutes apart in a run of every
// program, a lookup of a millisecond or two followed what ran beside each (1.07x to 2.27x).
std::vector<zvbench::Turno> TurnosBuscaPro(const std::vector<int64_t> &tamanhos)
{
    std::vector<zvbench::Turno> turnos;
    for (int64_t n : tamanhos) {
        const auto usar = [n] { g_tamanhos->usar(n); };
        turnos.push_back({"PrecoItem_" + std::to_string(n), [n] { PrecoItem(n); }, usar, PrecosPorTurno});
        turnos.push_back({"PrimeiraPagina_" + std::to_string(n), [] { PrimeiraPagina(); }, usar, PaginasPorTurno});
    }
    return turnos;
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        g_tamanhos = std::make_unique<EsquemasPorTamanho>(QStringLiteral("bench_busca_produto_pedido"), QStringList{"pro", "uve", "est", "preco"});
        const std::vector<int64_t> tamanhos = zvbench::Tamanhos({3000, 300000});
        const int64_t maior = tamanhos.back();
        zvbench::CasoEmTurnos("Buscas", maior,
                              [tamanhos](int64_t) {
                                  for (int64_t n : tamanhos) {
                                      g_tamanhos->criar(n, GerarProdutosBuscaPro);
                                      // each work planned and its pages read once, as a window reopened
                                      g_tamanhos->usar(n);
                                      PrecoItem(n);
                                      PrimeiraPagina();
                                  }
                              },
                              TurnosBuscaPro(tamanhos))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(zvbench::Fumaca() ? 1 : 120);
        status = zvbench::Executar(argc, argv);
        TControleTransacao::DefinirDatabase(banco.banco());
        g_tamanhos.reset();
        const std::string m = std::to_string(maior);
        for (const char *caso : {"PrecoItem", "PrimeiraPagina"}) {
            const std::string nome = std::strcmp(caso, "PrecoItem") == 0 ? "preco do item" : "primeira pagina";
            if (!zvbench::AlvoRazaoPareada(nome + ", 300 000 / 3 000 produtos", std::string(caso) + "_300000/" + m, std::string(caso) + "_3000/" + m, 1.5))
                status = 1;
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_busca_produto_pedido: %s\n", e.what());
        status = 1;
    }
    g_tamanhos.reset();
    return zvbench::Concluir(status);
}
