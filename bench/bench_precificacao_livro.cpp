// The retail book pricing at a store's sizes:
//  - selecting a book of 50 000 products (one read, every filter bound, each row converted)
//    costs at most 1.5x its bare SELECT of the same pairs;
//  - saving 20 000 changed rows (price row with its markup and previous price, stock row,
//    supplier rule) in one transaction costs at most 3x their bare statements, and 20 000 at
//    most 11x 2 000 (linear; the saves of 200, 2 000 and 20 000 rows timed in turns).
// The products and the book are generated (codes from 398500001, book 39850 of the demo's
// company 1) and stay in the database; run it on a database of its own (scripts/bench.sh and
// bench/fumaca.sh create one).
// The bare statements of 20 000 rows take most of the run (60 000 statements, each one round
// trip, over a minute: run once), so it grows with the machine's load; the products are
// generated in seconds, and the save of 20 000 rows lasts seconds (five of them are timed,
// each on its rows read again and changed, untimed, just before).
//
//   bench_precificacao_livro [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "pricing/formation/PrecificacaoLivro.h"
#include "pricing/formation/SelecaoPrecificacao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int PrimeiroProduto = 398500000, Empresa = 1, Departamento = 3985, Livro = 39850;
std::map<std::pair<std::string, int>, double> g_tempos;   // (case, size) -> seconds per call
int g_produtos = 0;

// "PRODUTO VAREJO nnnnnnnnnn": one stock packaging, one stock row of the company with its last
// entry and one price row in the book with a markup each.
void Gerar(int produtos)
{
    if (g_produtos >= produtos) return;
    ExecutarComando(QStringLiteral("insert into depp (deppcod, deppdes) values (3985, 'DEPTO BENCH VAREJO') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpsta, lpempparcod) values (:0, 'LIVRO BENCH VAREJO', 'SP', 'A', :1) "
                                   "on conflict do nothing"),
                    {Livro, Empresa});
    const int existentes = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from pro where procod > :0 and procod <= :1"),
                                                        {PrimeiroProduto, PrimeiroProduto + 1000000}));
    if (existentes < produtos) {
        const QVariantList faixa{PrimeiroProduto + existentes + 1, PrimeiroProduto + produtos};
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proncm, prodeppcod) select g, 'PRODUTO VAREJO ' || lpad(cast(g as varchar), 10, '0'), "
                                       "'10063021', 3985 from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                        faixa);
        ExecutarComando(QStringLiteral("select setval('uve_uvecod_seq', greatest((select max(uvecod) from uve), (select last_value from uve_uvecod_seq)))"));
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvedes, uveun, uvemult, uvedispven, uvetipo) select g, 'UNIDADE', 'UN', 1, 'S', 'P' "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g"),
                        faixa);
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estvlnfultentr, estvlfreteultentr, estcustocompra, estcustoreal) "
                                       "select :0, g, 10, 1, 11, 11 from generate_series(cast(:1 as integer), cast(:2 as integer)) g on conflict do nothing"),
                        QVariantList{Empresa, faixa[0], faixa[1]});
        ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precovlvendafuturo, precomarkupideal) "
                                       "select :0, g, 14, 14, 30 from generate_series(cast(:1 as integer), cast(:2 as integer)) g on conflict do nothing"),
                        QVariantList{Livro, faixa[0], faixa[1]});
        for (const char *t : {"pro", "uve", "est", "preco"}) ExecutarComando(QStringLiteral("vacuum analyze ") + QString::fromLatin1(t));
    }
    g_produtos = produtos;
}

// the book and the department (as the user filters); with a count, its first n products only
TFiltrosPrecificacao filtros(int produtos = 0)
{
    TFiltrosPrecificacao f;
    f.departamento = Departamento;
    f.livros = {Livro};
    for (int i = 1; i <= produtos; ++i) f.produtos << PrimeiroProduto + i;
    return f;
}

void Registrar(benchmark::State &s, const char *caso, int n, double total)
{
    if (s.iterations() > 0) g_tempos[{caso, n}] = total / double(s.iterations());
}

// The book's selection and the bare SELECT of the same rows, timed in turns (fumaca.h): a
// second each, and timed as cases apart one slow read beside a busy neighbour decided.
std::vector<zvbench::Turno> TurnosSelecao(int n)
{
    return {{"Selecao", [n] {
                 TPrecificacaoLivro livro;
                 livro.Carregar(LerPrecosLivro(filtros()));   // the department holds the n products generated so far
                 if (int(livro.Linhas.size()) != n) throw std::runtime_error("seleção incompleta");
             }},
            {"SelecaoBruta", [n] {
                 auto q = AbrirConsulta(QStringLiteral("select p.*, e.*, pr.* from lp l join est e on e.estempparcod = l.lpempparcod "
                                                       "join pro p on p.procod = e.estprocod left join preco pr on pr.precolpcod = l.lpcod "
                                                       "and pr.precoprocod = p.procod where l.lpcod = :0 and p.prodeppcod = :1 order by p.prodes"),
                                        {Livro, Departamento});
                 int linhas = 0;
                 for (; !q->eof(); q->proximo()) ++linhas;
                 if (linhas != n) throw std::runtime_error("seleção incompleta");
             }}};
}

TPrecificacaoLivro livroCom(int quantidade)
{
    TPrecificacaoLivro livro;
    livro.Carregar(LerPrecosLivro(filtros(quantidade)));
    livro.Editando = true;
    return livro;
}

std::map<int, TPrecificacaoLivro> g_livros;   // size -> the book one save writes

// The book of the first n products read again and every row's markup changed. The sizes'
// books share their first rows: a row still at the markup another size saved would be left
// untouched by the save.
void LivroAlterado(int64_t n)
{
    // the book of the run before freed first (fumaca.h, CasoTamanhosEmTurnosRestaurados)
    g_livros.erase(int(n));
    TPrecificacaoLivro &livro = g_livros[int(n)];
    livro = livroCom(int(n));
    for (int i = 0; i < int(livro.Linhas.size()); ++i)
        livro.Alterar(i, [](TLinhaPrecificacao &l) { l.precomarkupideal += Decimal(1); });
}

void Gravar(int64_t n)
{
    static const int dono = 0;
    if (g_livros.at(int(n)).Gravar(&dono, 1).alterados != n) throw std::runtime_error("gravação incompleta");
}

// The same rows by bare statements in one transaction: the price row, the stock row, the rule.
void GravarBruto(benchmark::State &s)
{
    const int n = int(s.range(0));
    Gerar(zvbench::Fumaca() ? 2000 : 50000);
    TPrecificacaoLivro livro = livroCom(n);
    double total = 0;
    for (auto _ : s) {
        const auto t0 = std::chrono::steady_clock::now();
        ExecutarComando(QStringLiteral("begin"));
        for (auto &l : livro.Linhas) {
            l.precomarkupideal += Decimal(1);
            ExecutarComando(QStringLiteral("update preco set precomarkupideal = :0, precoalthorario = now(), precoaltusuparcod = 1 "
                                           "where precolpcod = :1 and precoprocod = :2"),
                            {QVariant::fromValue(l.precomarkupideal), l.lpcod, l.procod});
            ExecutarComando(QStringLiteral("update est set estvlnfultentr = :0, estcustoreal = :1 where estprocod = :2 and estempparcod = :3"),
                            {QVariant::fromValue(l.estvlnfultentr), QVariant::fromValue(l.estcustoreal), l.procod, Empresa});
            ExecutarComando(QStringLiteral("update fpe set fpefrete = 10 where fpeforparcod = 0 and fpeprocod = :0 and fpeempparcod = :1"),
                            {l.procod, Empresa});
        }
        ExecutarComando(QStringLiteral("commit"));
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    Registrar(s, "gravar bruto", n, total);
}

double Tempo(const char *caso, int n)
{
    const auto i = g_tempos.find({caso, n});
    return i == g_tempos.end() ? 0 : i->second;
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        for (int64_t n : zvbench::Tamanhos({500, 50000})) {
            zvbench::CasoEmTurnos("Selecoes", n, [](int64_t q) { Gerar(int(q)); }, TurnosSelecao(int(n)))
                ->Unit(benchmark::kMillisecond)
                ->Iterations(zvbench::Fumaca() ? 1 : 5);
        }
        const std::vector<int64_t> gravar = zvbench::Tamanhos({200, 2000, 20000});
        // once: one row a statement, 20 000 rows take over a minute, and saving is a small
        // fraction of it
        for (int64_t n : gravar) zvbench::Caso("GravarBruto", GravarBruto)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(1);
        // the saves timed in turns (fumaca.h), five of each: one of 2 000 rows lasts a fraction of
        // a second, and timed as cases apart the ratio of the sizes swung with what ran beside them
        zvbench::CasoTamanhosEmTurnosRestaurados(
            "Gravar", gravar, [](int64_t) { Gerar(zvbench::Fumaca() ? 2000 : 50000); }, LivroAlterado, Gravar)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(zvbench::Fumaca() ? 1 : 5);
        status = zvbench::Executar(argc, argv);
        const double gravar20000 = zvbench::Tempo(zvbench::NomeTurnoTamanho("Gravar", 20000, 20000));
        const double bruto20000 = Tempo("gravar bruto", 20000);
        zvbench::AlvoRazao("seleção de um livro de 50 000 produtos / SELECT simples", "Selecao/50000", "SelecaoBruta/50000", 1.5);
        zvbench::Alvo("gravar 20 000 linhas / comandos simples", gravar20000 > 0 && bruto20000 > 0 ? gravar20000 / bruto20000 : -1, 3.0);
        zvbench::AlvoRazao("gravar 20 000 / 2 000 linhas", zvbench::NomeTurnoTamanho("Gravar", 20000, 20000),
                           zvbench::NomeTurnoTamanho("Gravar", 2000, 20000), 11.0);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_precificacao_livro: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
