// Cost of a production entry: an order of 20 items of 15 raw materials each, one composition
// of each item entered (20 products in, 300 materials out with their reservation released,
// history, reservation recompute, unblocking of the movements), against the bare stock-function
// calls of the same entry in one transaction. Target: at most 3x the bare calls. And the
// unblocking of a product's movements costs the same whether the product has 2 000 or
// 200 000 earlier movements (target: at most 2x between the two sizes).
//
//   bench_entrada_producao [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "production/entry/EntradaProducao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <cstdio>

namespace {

constexpr int kEmpresa = 9881;
constexpr int kOrdem = 98810001;
constexpr int kItens = 20, kMaterias = 15;
bool g_preparado = false;

// products 98810001..98810020, materials 98820001..98820300 (15 per item), plenty of stock
void Preparar()
{
    if (g_preparado) return;
    g_preparado = true;
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, promarcascod, protipo, proun) "
                                   "select g, 'BENCH ENTRADA ' || g, 900, 'PR', 'UN' from "
                                   "(select 98810000 + x as g from generate_series(1, 20) x union all select 98820000 + x from generate_series(1, 300) x) p "
                                   "on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod, uvedes, uvetipo, uveun, uvemult, uvedispven, uvedispentr) "
                                   "select procod, nextval('uve_uvecod_seq'), 'UNIDADE', 'P', 'UN', 1, 'S', 'S' from pro "
                                   "where (procod between 98810001 and 98810020 or procod between 98820001 and 98820300) "
                                   "and not exists (select 1 from uve where uveprocod = procod)"));
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estcustocompra, estcustoreal) "
                                   "select :0, procod, 1000000, 1, 1 from pro where procod between 98810001 and 98810020 "
                                   "or procod between 98820001 and 98820300 on conflict do nothing"),
                    kEmpresa);
    ExecutarComando(QStringLiteral("insert into op (opcod, opempparcod, opsta) values (:0, :1, 'AA') on conflict do nothing"), {kOrdem, kEmpresa});
    ExecutarComando(QStringLiteral("insert into opi (opiopcod, opiprocod, opiqtde, opiproacabqtde, opicustocompra, opicustoreal) "
                                   "select :0, 98810000 + g, 1000000, 1, 15, 15 from generate_series(1, 20) g on conflict do nothing"),
                    kOrdem);
    ExecutarComando(QStringLiteral("insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde) "
                                   "select :0, 98810000 + i, 98820000 + (i - 1) * 15 + m, 1 from generate_series(1, 20) i, generate_series(1, 15) m "
                                   "on conflict do nothing"),
                    kOrdem);
}

void Nosso_EntradaProducao(benchmark::State &s)
{
    Preparar();
    EmpresaAtual = kEmpresa;
    for (auto _ : s) {
        s.PauseTiming();
        TEntradaProducao e = EntradaProducao::Abrir(kOrdem, kEmpresa);
        for (TItemEntradaProducao &i : e.itens) i.qtde = Decimal(1);
        s.ResumeTiming();
        try {
            EntradaProducao::Gravar(e);
        } catch (const std::exception &ex) {
            s.SkipWithError(ex.what());
            break;
        }
    }
    s.SetItemsProcessed(s.iterations() * kItens * kMaterias);
}

// The stock functions the entry calls, bare, in one transaction.
void Libpq_FuncoesEstoque(benchmark::State &s)
{
    Preparar();
    PGconn *c = TControleTransacao::ObterDatabase()->pg();
    std::string sql = "begin;";
    const std::string emp = std::to_string(kEmpresa), op = std::to_string(kOrdem);
    for (int i = 1; i <= kItens; ++i) {
        sql += "select f_insert_estmv(" + emp + ", " + std::to_string(98810000 + i) + ", 1, 'UNIDADE', 'UN', 1, 'E', 'G', 1, 'BENCH', 'BENCH', " + op +
               ", null, " + emp + ", 0, 'ENTRADA PRODUCAO');";
        for (int m = 1; m <= kMaterias; ++m)
            sql += "select f_insert_estmv(" + emp + ", " + std::to_string(98820000 + (i - 1) * kMaterias + m) +
                   ", 1, 'UNIDADE', 'UN', 1, 'S', 'G', 1, 'BENCH', 'BENCH', " + op + ", null, " + emp + ", 0, 'ENTRADA PRODUCAO');";
    }
    sql += "commit;";
    for (auto _ : s) {
        PGresult *r = PQexec(c, sql.c_str());
        if (Falhou(s, r, PGRES_COMMAND_OK)) break;
        PQclear(r);
    }
    s.SetItemsProcessed(s.iterations() * kItens * kMaterias);
}

// The unblocking of one product's movements when it already has n movements unblocked and one
// new blocked movement.
void Nosso_DesbloquearMovimentos(benchmark::State &s)
{
    const int produto = 98830000 + int(s.range(0) / 1000);
    ExecutarComando(QStringLiteral("delete from estmv where estmvprocod = :0"), produto);
    ExecutarComando(QStringLiteral("insert into estmv (estmvprocod, estmvempparcod, estmvnatcod, estmvqtde, estmvbloqest) "
                                   "select :0, :1, 'E', 1, 'N' from generate_series(1, :2)"),
                    {produto, kEmpresa, qlonglong(s.range(0))});
    ExecutarComando(QStringLiteral("analyze estmv"));
    for (auto _ : s) {
        s.PauseTiming();
        ExecutarComando(QStringLiteral("insert into estmv (estmvprocod, estmvempparcod, estmvnatcod, estmvqtde) values (:0, :1, 'E', 1)"),
                        {produto, kEmpresa});
        s.ResumeTiming();
        // the entry's statement over the products it moved (here one)
        ExecutarComando(QStringLiteral("update estmv set estmvbloqest = 'N' where estmvempparcod = :0 and estmvprocod = any(array(select cast(:1 as integer))) "
                                       "and estmvbloqest is distinct from 'N'"),
                        {kEmpresa, produto});
    }
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        zvbench::Caso("Nosso_EntradaProducao", Nosso_EntradaProducao)->Unit(benchmark::kMillisecond);
        zvbench::Caso("Libpq_FuncoesEstoque", Libpq_FuncoesEstoque)->Unit(benchmark::kMillisecond);
        for (int64_t n : zvbench::Tamanhos({2000, 200000}))
            zvbench::Caso("Nosso_DesbloquearMovimentos", Nosso_DesbloquearMovimentos)->Arg(n)->Unit(benchmark::kMicrosecond);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("entrada 20 x 15 / funções de estoque nuas", "Nosso_EntradaProducao", "Libpq_FuncoesEstoque", 3.0)) status = 1;
        if (!zvbench::AlvoRazao("desbloqueio com 200 000 / com 2 000 movimentos", "Nosso_DesbloquearMovimentos/200000",
                                "Nosso_DesbloquearMovimentos/2000", 2.0))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_entrada_producao: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
