// Cost of a production entry: an order of 20 items of 15 raw materials each, one composition
// of each item entered (20 products in, 300 materials out with their reservation released,
// history, reservation recompute, unblocking of the movements), against the bare stock-function
// calls of the same entry in one transaction. Target: at most 3x the bare calls. And the
// unblocking of a product's movements costs the same whether the product has 2 000 or
// 200 000 earlier movements (target: at most 2x between the two sizes).
// The entry and its bare calls are timed in turns (zvbench::CasoEmTurnos), each run finding the
// order, the stock and the movements as prepared (undone before it, untimed); the unblocking's
// two sizes are timed in turns too (zvbench::CasoTamanhosEmTurnosRestaurados).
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
#include <memory>
#include <stdexcept>
#include <string>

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

// The order, the stock and the movements as prepared, before every run: what an entry or the bare
// calls wrote is taken away, the order open again with nothing produced, the stock back and the
// materials' reservation recomputed for it (as the entry leaves it, less what it consumed).
void Restaurar()
{
    for (const char *sql : {
             "delete from estmv where estmvempparcod = 9881 and (estmvprocod between 98810001 and 98810020 "
             "or estmvprocod between 98820001 and 98820300)",
             "delete from opmv where opmvopcod = 98810001",
             "update opi set opiqtdeate = 0, opiqtdeperda = 0 where opiopcod = 98810001 and (opiqtdeate <> 0 or opiqtdeperda <> 0)",
             "update op set opsta = 'AA' where opcod = 98810001 and opsta <> 'AA'",
             "update est set estqtde = 1000000 where estempparcod = 9881 and (estprocod between 98810001 and 98810020 "
             "or estprocod between 98820001 and 98820300) and estqtde <> 1000000",
             "select f_tratar_reserva(9881, null, 98810001)"})
        ExecutarComando(QString::fromUtf8(sql));
}

// The entry as the window leaves it to save: the order loaded, one composition of each item.
TEntradaProducao Carregar()
{
    TEntradaProducao e = EntradaProducao::Abrir(kOrdem, kEmpresa);
    if (e.itens.size() != kItens) throw std::runtime_error("the order was not loaded with its items");
    for (TItemEntradaProducao &i : e.itens) i.qtde = Decimal(1);
    return e;
}

// The stock functions the entry calls, bare, in one transaction.
std::string ComandosNus()
{
    std::string sql = "begin;";
    const std::string emp = std::to_string(kEmpresa), op = std::to_string(kOrdem);
    for (int i = 1; i <= kItens; ++i) {
        sql += "select f_insert_estmv(" + emp + ", " + std::to_string(98810000 + i) + ", 1, 'UNIDADE', 'UN', 1, 'E', 'G', 1, 'BENCH', 'BENCH', " + op +
               ", null, " + emp + ", 0, 'ENTRADA PRODUCAO');";
        for (int m = 1; m <= kMaterias; ++m)
            sql += "select f_insert_estmv(" + emp + ", " + std::to_string(98820000 + (i - 1) * kMaterias + m) +
                   ", 1, 'UNIDADE', 'UN', 1, 'S', 'G', 1, 'BENCH', 'BENCH', " + op + ", null, " + emp + ", 0, 'ENTRADA PRODUCAO');";
    }
    return sql + "commit;";
}

int64_t Vezes(int64_t n) { return zvbench::Fumaca() ? 1 : n; }

// The entry and its bare calls timed in turns; one run of each first, unmeasured, so the first
// timed one finds the statements as the others do.
void CasoEntradaEFuncoes()
{
    auto e = std::make_shared<TEntradaProducao>();
    auto sql = std::make_shared<std::string>();
    zvbench::CasoEmTurnos("EntradaEFuncoes", kItens * kMaterias,
                          [e, sql](int64_t) {
                              Preparar();
                              EmpresaAtual = kEmpresa;
                              *sql = ComandosNus();
                              Restaurar();
                              *e = Carregar();
                              EntradaProducao::Gravar(*e);
                              Restaurar();
                              ExecutarNu(TControleTransacao::ObterDatabase()->pg(), *sql);
                          },
                          {{"Nosso_EntradaProducao", [e] { EntradaProducao::Gravar(*e); },
                            [e] {
                                Restaurar();
                                *e = Carregar();
                            }},
                           {"Libpq_FuncoesEstoque", [sql] { ExecutarNu(TControleTransacao::ObterDatabase()->pg(), *sql); }, Restaurar}})
        ->Iterations(Vezes(30))
        ->Unit(benchmark::kMillisecond);
}

// The unblocking of one product's movements when it already has n movements unblocked and one
// new blocked movement (written before every run, untimed); the two sizes in turns.
int ProdutoDesbloqueio(int64_t n) { return 98830000 + int(n / 1000); }

void CasoDesbloqueio()
{
    zvbench::CasoTamanhosEmTurnosRestaurados(
        "Desbloquear", zvbench::Tamanhos({2000, 200000}),
        [](int64_t n) {
            const int produto = ProdutoDesbloqueio(n);
            ExecutarComando(QStringLiteral("delete from estmv where estmvprocod = :0"), produto);
            ExecutarComando(QStringLiteral("insert into estmv (estmvprocod, estmvempparcod, estmvnatcod, estmvqtde, estmvbloqest) "
                                           "select :0, :1, 'E', 1, 'N' from generate_series(1, :2)"),
                            {produto, kEmpresa, qlonglong(n)});
            ExecutarComando(QStringLiteral("analyze estmv"));
        },
        [](int64_t n) {
            ExecutarComando(QStringLiteral("insert into estmv (estmvprocod, estmvempparcod, estmvnatcod, estmvqtde) values (:0, :1, 'E', 1)"),
                            {ProdutoDesbloqueio(n), kEmpresa});
        },
        [](int64_t n) {
            // the entry's statement over the products it moved (here one)
            ExecutarComando(QStringLiteral("update estmv set estmvbloqest = 'N' where estmvempparcod = :0 and estmvprocod = any(array(select cast(:1 as integer))) "
                                           "and estmvbloqest is distinct from 'N'"),
                            {kEmpresa, ProdutoDesbloqueio(n)});
        })
        ->Iterations(Vezes(200))
        ->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        CasoEntradaEFuncoes();
        CasoDesbloqueio();
        status = zvbench::Executar(argc, argv);
        const std::string n = "/" + std::to_string(kItens * kMaterias);
        if (!zvbench::AlvoRazao("entrada 20 x 15 / funções de estoque nuas", "Nosso_EntradaProducao" + n, "Libpq_FuncoesEstoque" + n, 3.0)) status = 1;
        if (!zvbench::AlvoRazao("desbloqueio com 200 000 / com 2 000 movimentos", zvbench::NomeTurnoTamanho("Desbloquear", 200000, 200000),
                                zvbench::NomeTurnoTamanho("Desbloquear", 2000, 200000), 2.0))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_entrada_producao: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
