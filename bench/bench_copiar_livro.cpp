// Taking a base book's prices into a derived book, the refresh of its channel prices included,
// costs at most 2x the bare INSERT ... SELECT of the same price rows (into a table of the same
// shape without triggers), and 100 000 products at most 2.2x 50 000.
// The products are generated for book 39700 (base) and 39701 (derived) and stay in the
// database; run it on a database of its own (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_copiar_livro [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int PrimeiroProdutoCopia = 397000000;
std::map<std::pair<std::string, int>, double> g_temposCopia;   // (case, size) -> seconds per call
int g_geradosCopia = 0;

// Products "PRODUTO COPIA nnnnnnnnnn", one packaging each, priced 10,00 in the base book, which
// offers two columns.
void GerarProdutosCopia(int quantidade)
{
    if (g_geradosCopia >= quantidade) return;
    ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpsta) values (39700, 'LIVRO BASE BENCH', 'SP', 'A') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into clp (clpcod, clpdes, clpqtdedias) values (39700, 'VISTA BENCH', 0), (39701, 'PRAZO BENCH', 30) "
                                   "on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into lpclp (lpclplpcod, lpclpclpcod, lpclpperc) values (39701, 39700, -3), (39701, 39701, 4) "
                                   "on conflict do nothing"));
    const int existentes = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from preco where precolpcod = 39700")));
    if (existentes < quantidade) {
        const QVariantList faixa{PrimeiroProdutoCopia + existentes + 1, PrimeiroProdutoCopia + quantidade};
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) select g, 'PRODUTO COPIA ' || lpad(cast(g as varchar), 10, '0') "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                        faixa);
        ExecutarComando(QStringLiteral("select setval('uve_uvecod_seq', greatest((select max(uvecod) from uve), "
                                       "(select last_value from uve_uvecod_seq)))"));
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvedes, uveun, uvemult, uvedispven) select g, 'UNIDADE', 'UN', 1, 'S' "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g"),
                        faixa);
        ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precovlvendafuturo) "
                                       "select 39700, g, 10, 10 from generate_series(cast(:0 as integer), cast(:1 as integer)) g "
                                       "on conflict do nothing"),
                        faixa);
    }
    // the derived book over the first "quantidade" products of the base: the base keeps only those
    ExecutarComando(QStringLiteral("delete from preco where precolpcod = 39700 and precoprocod > :0"), PrimeiroProdutoCopia + quantidade);
    ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpsta, lplpcod, lplpperc) values (39701, 'LIVRO DERIVADO BENCH', 'SP', 'A', 39700, 10) "
                                   "on conflict (lpcod) do update set lplpcod = 39700, lplpperc = 10"));
    ExecutarComando(QStringLiteral("create table if not exists bench_preco_copia (like preco including defaults)"));
    for (const char *tabela : {"pro", "uve", "preco", "lpclp"}) ExecutarComando(QStringLiteral("vacuum analyze ") + QString::fromLatin1(tabela));
    g_geradosCopia = quantidade;
}

void Medir(benchmark::State &s, const char *caso, const QString &preparo, const QString &comando)
{
    GerarProdutosCopia(int(s.range(0)));
    double total = 0;
    for (auto _ : s) {
        ExecutarComando(preparo);
        const auto t0 = std::chrono::steady_clock::now();
        ExecutarComando(comando);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (s.iterations() > 0) g_temposCopia[{caso, int(s.range(0))}] = total / double(s.iterations());
}

void CopiarLivro(benchmark::State &s)
{
    Medir(s, "f_copiar_livro", QStringLiteral("delete from preco where precolpcod = 39701"), QStringLiteral("select f_copiar_livro(39701)"));
}

void InsertSelect(benchmark::State &s)
{
    Medir(s, "insert select", QStringLiteral("truncate bench_preco_copia"),
          QStringLiteral("insert into bench_preco_copia (acao, precocadhorario, precodisp, precoperccom, precolpcod, precoprocod, "
                         "precovlvendafuturo, precovlvendaatual, precomargideal, precopercdesc, precopercaum) "
                         "select 'PRECIFICAÇÃO - CÓPIA DE LIVRO', now(), precodisp, precoperccom, 39701, precoprocod, precovlvendafuturo * 1.1, "
                         "precovlvendaatual * 1.1, precomargideal, precopercdesc, precopercaum from preco where precolpcod = 39700"));
}

double Tempo(const char *caso, int n)
{
    const auto i = g_temposCopia.find({caso, n});
    return i == g_temposCopia.end() ? 0 : i->second;
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        for (int64_t n : zvbench::Tamanhos({1000, 50000, 100000})) {
            zvbench::Caso("InsertSelect", InsertSelect)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(3);
            zvbench::Caso("CopiarLivro", CopiarLivro)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(3);
        }
        status = zvbench::Executar(argc, argv);
        const double copia = Tempo("f_copiar_livro", 100000), bruto = Tempo("insert select", 100000), metade = Tempo("f_copiar_livro", 50000);
        zvbench::Alvo("f_copiar_livro de 100 000 / INSERT ... SELECT", copia > 0 && bruto > 0 ? copia / bruto : -1, 2.0);
        zvbench::Alvo("f_copiar_livro de 100 000 / 50 000", copia > 0 && metade > 0 ? copia / metade : -1, 2.2);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_copiar_livro: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
