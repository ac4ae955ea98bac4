// The counter product search must not grow with the register: a keystroke search on the
// description ("arroz tipo" typed, %ARROZ%TIPO%) over 300 000 products in two packagings
// costs at most 2x the same search over 30 000. The products are generated for company 39400
// (book 39400, customer 39401) and stay in the database; run it on a database of its own
// (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_busca_balcao [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "counter/BuscaProBalcao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>

namespace {

constexpr int EmpresaBuscaBalcao = 39400;
constexpr int ClienteBuscaBalcao = 39401;
constexpr int PrimeiroProdutoBuscaBalcao = 394000000;
std::map<int, double> g_temposBuscaBalcao;   // size -> seconds per search
int g_produtosBuscaBalcao = 0;

// Products "PRODUTO BALCAO nnnnnnnnnn" and, the first 60 of them, "ARROZ TIPO 1 nnnnnnnnnn"
// (the typed text finds the same products whatever the register's size); a unit and a box of
// 12 each, stock and a price in the customer's book.
void GerarProdutosBuscaBalcao(int quantidade)
{
    if (g_produtosBuscaBalcao >= quantidade) return;
    for (const char *sql : {
             "insert into par (parcod, pardes) values (39400, 'EMPRESA BENCH BUSCA BALCAO'), (39401, 'CLIENTE BENCH BUSCA BALCAO') on conflict do nothing",
             "insert into emp (empparcod) values (39400) on conflict do nothing",
             "insert into conf (confempparcod) values (39400) on conflict do nothing",
             "insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercdesc, lpsta) values (39400, 'LIVRO BENCH BALCAO', 'SP', 39400, 0, 'A') "
             "on conflict do nothing",
             "insert into cli (cliparcod, clilpcod) values (39401, 39400) on conflict do nothing"})
        ExecutarComando(QString::fromUtf8(sql));
    const int existentes = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from est where estempparcod = :0"), EmpresaBuscaBalcao));
    if (existentes < quantidade) {
        const QVariantList faixa{PrimeiroProdutoBuscaBalcao + existentes + 1, PrimeiroProdutoBuscaBalcao + quantidade};
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) select g, case when g <= 394000060 then 'ARROZ TIPO 1 ' else 'PRODUTO BALCAO ' end "
                                       "|| lpad(cast(g as varchar), 10, '0') from generate_series(cast(:0 as integer), cast(:1 as integer)) g "
                                       "on conflict do nothing"),
                        faixa);
        ExecutarComando(QStringLiteral("select setval('uve_uvecod_seq', greatest((select max(uvecod) from uve), "
                                       "(select last_value from uve_uvecod_seq)))"));
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvedes, uveun, uvemult, uvedispven) select g, e.des, e.un, e.mult, 'S' "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g "
                                       "cross join (values ('UNIDADE', 'UN', 1), ('CAIXA 12', 'CX', 12)) e(des, un, mult)"),
                        faixa);
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde) select 39400, g, 100 "
                                       "from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                        faixa);
        ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum) "
                                       "select 39400, g, 10, 0, 0 from generate_series(cast(:0 as integer), cast(:1 as integer)) g on conflict do nothing"),
                        faixa);
        for (const char *tabela : {"pro", "uve", "est", "preco"}) ExecutarComando(QStringLiteral("vacuum analyze ") + QString::fromLatin1(tabela));
    }
    g_produtosBuscaBalcao = quantidade;
}

// What the window does on the third key typed in the description column.
void BuscaDigitada(benchmark::State &s)
{
    GerarProdutosBuscaBalcao(int(s.range(0)));
    TDMPVBalcaoBuscaPro dm;
    dm.contexto.empresa = EmpresaBuscaBalcao;
    dm.contexto.cliente = ClienteBuscaBalcao;
    const int coluna = IndiceColunaBuscaPro(QStringLiteral("prodes"));
    dm.BuscarPorColuna(coluna);
    dm.digitado = QStringLiteral("ARROZ TIPO");
    const QString padrao = dm.PadraoDigitado(coluna);
    double total = 0;
    std::size_t linhas = 0;
    for (auto _ : s) {
        const auto t0 = std::chrono::steady_clock::now();
        dm.Reabrir(padrao);
        linhas = dm.linhas().size();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (linhas == 0) s.SkipWithError("a busca nao achou os produtos gerados");
    if (s.iterations() > 0) g_temposBuscaBalcao[int(s.range(0))] = total / double(s.iterations());
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        for (int64_t n : zvbench::Tamanhos({30000, 300000})) zvbench::Caso("BuscaDigitada", BuscaDigitada)->Arg(n)->Unit(benchmark::kMillisecond);
        status = zvbench::Executar(argc, argv);
        const auto a = g_temposBuscaBalcao.find(300000), b = g_temposBuscaBalcao.find(30000);
        const bool medido = a != g_temposBuscaBalcao.end() && b != g_temposBuscaBalcao.end() && b->second > 0;
        if (!zvbench::Alvo("busca digitada, 300 000 / 30 000 produtos", medido ? a->second / b->second : -1, 2.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_busca_balcao: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
