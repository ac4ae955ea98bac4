// The goal windows' two statements at size:
//  - opening a goal by representative and category (header, stored items, the group list and
//    the first member's items): 500 representatives x 3 000 categories against 50 x 3 000,
//    target at most 2x (the items are read per member, never the whole product);
//  - the goal history of one representative over n invoiced lines against the bare aggregate
//    of nf/nfi with the same filters (company, representative, not cancelled, and the days the
//    statement reads: the quarter window its average needs and the current month), target at
//    most 3x at 5 000 000 lines; at each size the two are timed in turns (zvbench::CasoEmTurnos).
// The goal's two sizes are timed in turns, one opening a turn (zvbench::CasoEmTurnos): the group
// list reads every representative of the database, a size being how many of them are active, so
// each size has its own representatives and goal rows (EsquemaPorTamanho.h: tables par, rca and
// metai of its own, read through a connection of its own), and the turns only switch connection.
// They set one size's representatives and rows again before each turn of twenty openings at
// first: under the load of a run of every program those writes and the fresh rows they left
// weighed on the larger size (1.48x-2.70x, 1.40x alone).
//
//   bench_metas [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "CargaNotas.h"
#include "EsquemaPorTamanho.h"
#include "fumaca.h"

#include "commercial/goals/GravacaoMeta.h"
#include "commercial/goals/HistoricoMeta.h"
#include "framework/db/ConsultasSQL.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

constexpr int kEmpresa = 99800;
constexpr int kMeta = 99800;
constexpr int kRcaBase = 9980000;
// the item twins of CargaNotas.h that default to 0, but the real cost's (nficre), written here
constexpr const char *kNfiGemeasSemCusto = "nfivipi, nfivret, nfi_frete, nfivodesp, nfi_seguro, nfivbcicms, nfivbcicmsret";

void Base()
{
    static bool feito = false;
    if (feito) return;
    feito = true;
    for (const char *sql : {
             "insert into par (parcod, pardes, parsit) values (99800, 'EMPRESA BENCH METAS', 'A') on conflict do nothing",
             "insert into emp (empparcod) values (99800) on conflict do nothing",
             "insert into depp (deppcod, deppdes) values (99800, 'BENCH') on conflict do nothing",
             "insert into secp (secpcod, secpdes, secpdeppcod) values (99800, 'BENCH', 99800) on conflict do nothing",
             "insert into cat (catcod, catsecpcod, catdes) select 99800000 + i, 99800, 'CATEGORIA ' || i from generate_series(1, 3000) i "
             "on conflict do nothing",
             "insert into par (parcod, pardes, parsit) select 9980000 + i, 'RCA BENCH ' || lpad(i::text, 4, '0'), 'A' "
             "from generate_series(1, 500) i on conflict do nothing",
             "insert into rca (rcaparcod) select 9980000 + i from generate_series(1, 500) i on conflict do nothing"})
        ExecutarComando(QString::fromUtf8(sql));
    // the statistics a running database's autovacuum keeps, for the rows just written
    for (const char *tabela : {"par", "rca", "cat"}) ExecutarComando(QStringLiteral("analyze %1").arg(QLatin1String(tabela)));
}

// Each size's tables and connection (par, rca and metai of its own).
std::unique_ptr<EsquemasPorTamanho> g_metas;
TBancoDados *g_bancoPrograma = nullptr;   // the program's own connection (the goal's turns leave a size's)

// The goal's header, in the program's tables; its rows are each size's.
void PrepararCabecalhoMeta()
{
    ExecutarComando(QStringLiteral("delete from metai where metaimetacod = 99800"));
    ExecutarComando(QStringLiteral("delete from meta where metacod = 99800"));
    ExecutarComando(QStringLiteral("insert into meta (metacod, metades, metasta, metagrupo, metaitem) values (99800, 'BENCH', 'A', 'VENDEDOR', 'CATEGORIA')"));
}

// The size's tables: the 500 representatives, m of them active in the goal (the others left out
// of the group list by their status), each with a goal on 10 categories.
void PrepararMeta(int64_t m)
{
    if (g_metas->existe(m)) return;
    g_metas->criar(m, [](int64_t m) {
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parsit) select 9980000 + i, 'RCA BENCH ' || lpad(i::text, 4, '0'), "
                                       "case when i <= cast(:0 as integer) then 'A' else 'I' end from generate_series(1, 500) i"),
                        qlonglong(m));
        ExecutarComando(QStringLiteral("insert into rca (rcaparcod) select 9980000 + i from generate_series(1, 500) i"));
        ExecutarComando(QStringLiteral("insert into metai (metaimetacod, metaigrupocod, metaiitemcod, metaiobjvl) "
                                       "select 99800, 9980000 + r, 99800000 + (r * 7 + k) % 3000 + 1, 100 from generate_series(1, cast(:0 as integer)) r, "
                                       "generate_series(1, 10) k on conflict do nothing"),
                        qlonglong(m));
    });
}

// One opening of the goal: its header, stored items, group list and the first member's items.
void AbrirMeta()
{
    const TCabecalhoMeta c = LerCabecalhoMeta(kMeta);
    TItensMeta itens;
    itens.iniciar(LerItensGravadosMetaAdiados(kMeta, TItensMeta::Medidas), [](int g) { return LerItensMembroMeta(tgmVendedor, timCategoria, kMeta, g); });
    auto grupos = AbrirConsulta(MontarSQLGrupos(tgmVendedor, QStringLiteral(" and parsit = 'A'")), kMeta);
    benchmark::DoNotOptimize(itens.membro(grupos->inteiro(QStringLiteral("grupocod"))).size());
    benchmark::DoNotOptimize(c.codigo);
}

// n invoiced lines of the company: invoices of 5 lines over twelve months up to June 2025,
// spread over 100 representatives and their 1 000 customers, 200 products of one supplier
void PrepararNotas(int64_t n)
{
    static int64_t preparado = -1;
    if (preparado == n) return;
    preparado = n;
    Base();
    for (const char *sql : {
             "delete from nfi where nfinfempparcod = 99800", "delete from nf where nfempparcod = 99800",
             "update par set parsit = 'A' where parcod between 9980001 and 9980500",
             "insert into par (parcod, pardes, parsit, pardcad) select 9981000 + i, 'CLIENTE BENCH ' || i, 'A', '2020-01-01' "
             "from generate_series(1, 1000) i on conflict do nothing",
             "insert into cli (cliparcod, clircaparcod) select 9981000 + i, 9980000 + 1 + (i - 1) % 100 from generate_series(1, 1000) i "
             "on conflict do nothing",
             "insert into distri (distri_cod, distri_des) values (99800, 'BENCH') on conflict do nothing",
             "insert into par (parcod, pardes, parsit) values (9982000, 'FORNECEDOR BENCH', 'A') on conflict do nothing",
             "insert into forn (forparcod, forn_distri_cod) values (9982000, 99800) on conflict do nothing",
             "insert into pro (procod, prodes, procatcod) select 9983000 + i, 'PRODUTO BENCH ' || i, 99800000 + i from generate_series(1, 200) i "
             "on conflict do nothing",
             "insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpetipo) select 9982000, 99800, 9983000 + i, 'P' "
             "from generate_series(1, 200) i on conflict do nothing",
             "insert into opnf (opnfcod, opnftopnfcod, opnfsta) values (99801, 'VE', 'A') on conflict do nothing"})
        ExecutarComando(QString::fromUtf8(sql));
    // set-based, with the row triggers off and each table's indexes built again after its rows
    // (CargaNotas.h): the twins the triggers would fill are written here (emission, launch date
    // and time, the item's header key, product, value, real cost)
    CarregarNotasSemGatilhos([&] {
        CarregarComIndicesRefeitos(QStringLiteral("nf"), [&] {
            ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfrcaparcod, nfopnfcod, nfnum, nfserie, nfsta, nfdtemi, nfdemi, "
                                           "nfcadhorario, nfdlan, nfhlan, %1) "
                                           "select 990000000 + k, 99800, 9981000 + 1 + k % 1000, 9980000 + 1 + (k % 1000) % 100, 99801, k, 'B', 'IM', "
                                           "date '2025-06-30' - (k % 365), date '2025-06-30' - (k % 365), date '2025-06-30' - (k % 365), "
                                           "date '2025-06-30' - (k % 365), time '00:00', %2 "
                                           "from generate_series(1, cast(:0 as integer) / 5) k")
                                .arg(QLatin1String(kNfGemeasZero), ZerosGemeas(kNfGemeasZero)),
                            qlonglong(n));
        });
        CarregarComIndicesRefeitos(QStringLiteral("nfi"), [&] {
            ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiprocod, nfipprocod, nfiqtde, "
                                           "nfivl, nfivt, nfivltab, nficustocompra, nficustoreal, nficre, nfipvcme, %1) "
                                           "select nfcod, 99800, nfparcod, nfnum, nfserie, 9983000 + 1 + (nfcod + j * 37) % 200, "
                                           "9983000 + 1 + (nfcod + j * 37) % 200, 1 + j, 10 + j, 10 + j, 11, 5, 6, 6, 5, %2 "
                                           "from nf, generate_series(0, 4) j where nfempparcod = 99800")
                                .arg(QLatin1String(kNfiGemeasSemCusto), ZerosGemeas(kNfiGemeasSemCusto)));
        });
    });
    ExecutarComando(QStringLiteral("vacuum analyze nf"));
    ExecutarComando(QStringLiteral("vacuum analyze nfi"));
    for (const char *tabela : {"par", "cli", "pro", "fpe", "forn", "opnf"}) ExecutarComando(QStringLiteral("analyze %1").arg(QLatin1String(tabela)));
}

// the history of representative 7 for a goal of June 2025
TParametrosHistoricoMeta ParametrosBench()
{
    return ParametrosHistoricoMeta(tmaEmpresaRCA, kEmpresa, kRcaBase + 7, kEmpresa, {2025, 6, 1}, {2025, 6, 30});
}

// The days the history statement reads: from the earlier of the comparison period's start and
// three months before the goal's start (the quarter average) to the later of the two ends
// (1 March to 30 June 2025), and the current month up to today.
std::pair<QDate, QDate> JanelaHistorico()
{
    const TParametrosHistoricoMeta p = ParametrosBench();
    return {std::min(UmMesAntes(p.inicio), p.inicio.addMonths(-3)), std::max(UmMesAntes(p.fim), p.fim)};
}

// The history and the bare aggregate over the same rows, timed in turns (zvbench::CasoEmTurnos).
void CasoHistorico(int64_t linhas)
{
    const QVariantList valores = ValoresHistoricoMeta(ParametrosBench());
    const std::pair<QDate, QDate> janela = JanelaHistorico();
    zvbench::CasoEmTurnos("HistoricoMeta", linhas,
                          [](int64_t n) {
                              TControleTransacao::DefinirDatabase(g_bancoPrograma);
                              PrepararNotas(n);
                          },
                          {{"Nosso_Historico",
                            [valores] { benchmark::DoNotOptimize(AbrirConsulta(SQLHistoricoMeta(), valores)->quantidadeLinhas()); }},
                           {"Puro_Agregado", [janela] {
                                SelecionarValor(QStringLiteral("select sum(nfivl) from nf join nfi on nfinfcod = nfcod where nfempparcod = :0 "
                                                               "and nfrcaparcod = :1 and (nfdtemi between :2 and :3 or nfdtemi between "
                                                               "date_trunc('month', current_date)::date and current_date) and nfsta <> 'EX'"),
                                                {kEmpresa, kRcaBase + 7, janela.first, janela.second});
                            }}});
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        g_bancoPrograma = banco.banco();
        g_metas = std::make_unique<EsquemasPorTamanho>(QStringLiteral("bench_metas"), QStringList{"par", "rca", "metai"});
        const std::vector<int64_t> tamanhos = zvbench::Tamanhos({50, 500});
        std::vector<zvbench::Turno> turnos;
        for (int64_t m : tamanhos) turnos.push_back({"AbrirMeta_" + std::to_string(m), AbrirMeta, [m] { g_metas->usar(m); }});
        zvbench::CasoEmTurnos("AbrirMeta", tamanhos.back(),
                              [tamanhos](int64_t) {
                                  Base();
                                  PrepararCabecalhoMeta();
                                  for (int64_t m : tamanhos) {
                                      PrepararMeta(m);
                                      // planned and read once, as a window opened before
                                      g_metas->usar(m);
                                      AbrirMeta();
                                  }
                              },
                              turnos)
            ->Iterations(zvbench::Fumaca() ? 1 : 400)
            ->Unit(benchmark::kMillisecond);
        for (int64_t n : zvbench::Tamanhos({50000, 5000000})) CasoHistorico(n);
        status = zvbench::Executar(argc, argv);
        TControleTransacao::DefinirDatabase(banco.banco());
        g_metas.reset();
        if (!zvbench::AlvoRazao("abrir meta 500 x 3 000 / 50 x 3 000", zvbench::NomeTurnoTamanho("AbrirMeta", 500, 500),
                                zvbench::NomeTurnoTamanho("AbrirMeta", 50, 500), 2.0)) status = 1;
        if (!zvbench::AlvoRazao("histórico da meta / agregado puro, 5 000 000 linhas", "Nosso_Historico/5000000", "Puro_Agregado/5000000", 3.0))
            status = 1;
        // a database of its own is dropped whole (a minute of deletes of 5 000 000 lines spared)
        if (!zvbench::BancoDescartavel())
            for (const char *sql : {"delete from metai where metaimetacod = 99800", "delete from meta where metacod = 99800",
                                    "delete from nfi where nfinfempparcod = 99800", "delete from nf where nfempparcod = 99800"})
                ExecutarComando(QString::fromUtf8(sql));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_metas: %s\n", e.what());
        status = 1;
    }
    g_metas.reset();
    return zvbench::Concluir(status);
}
