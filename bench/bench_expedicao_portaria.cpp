// Dispatch and gatehouse: the two lists a user opens must cost little more than the plain
// queries under them.
//   busca expedicao  the dispatch search (mapped, invoiced, not dispatched, the first 200 as
//                    the search dialog asks) over 1 000 and 100 000 loadings with four history
//                    rows each, against the bare aggregate of the same history rows: at most 2x;
//   lista portaria   the gatehouse list (loadings still expected at the gate with a loaded
//                    order line, the first 50) over the same loadings, each with one order,
//                    against its bare indexed SELECT: the pending loadings with a loaded line,
//                    read through the same two indexes without the typed code, the vehicle, the
//                    driver and the ordering: at most 2x. Its cost over the pending loadings
//                    alone (one index, no order line looked up) is printed as well; the line
//                    check, one index probe per loading listed, is the list's own condition.
// At each size each list and its bare statements are timed in turns (zvbench::CasoEmTurnos);
// the larger size's loadings are the smaller's and more, so the sizes run one after the other.
// The rows are generated for company 39101 and stay in the database; run it on a database of
// its own (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_expedicao_portaria [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/search/PadraoPesquisa.h"
#include "logistics/fleet/ConsultasPortaria.h"
#include "logistics/loadings/ServicoExpedicao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int EmpresaExpedicao = 39101;
constexpr int PrimeiroPedidoExpedicao = 39100000;

// Loadings of the company, each with "MT", "FT" and "MP" rows and, for every other one, "AT"
// (otherwise a closed "AP"); one order with one loaded item each; nine in ten back at the gate.
void GerarCarregamentosExpedicao(int quantidade)
{
    const int existentes = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from car where carempparcod = :0"), EmpresaExpedicao));
    if (existentes >= quantidade) return;
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnftopnfcod) values (39101, 'VE') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into pro (procod) values (39101) on conflict do nothing"));
    // the packaging takes its code from the sequence: a fixed code may already belong to another product
    ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvepesobruto, uvevolume) select 39101, 2.5, 0.25 "
                                   "where not exists (select 1 from uve where uveprocod = 39101)"));
    ExecutarComando(QStringLiteral("insert into car (carempparcod, carnum, carsta, carcadhorario, carportariasaidahorariolan, carportariaentradahorariolan) "
                                   "select :0, n, case when n % 2 = 0 then 'AT' else 'MP' end, localtimestamp, "
                                   "case when n % 10 <> 0 then localtimestamp end, case when n % 10 <> 0 then localtimestamp end "
                                   "from generate_series(cast(:1 as integer), cast(:2 as integer)) as g(n)"),
                    {EmpresaExpedicao, existentes + 1, quantidade});
    ExecutarComando(QStringLiteral("insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi, carsdhf, carsobs) "
                                   "select carcod, carempparcod, s.sta, localtimestamp, case when s.sta <> 'MP' then localtimestamp end, 'bench' "
                                   "from car, (values ('MT'), ('FT'), ('MP'), ('X')) as s(sta) where carempparcod = :0 and carnum > :1"),
                    {EmpresaExpedicao, existentes});
    ExecutarComando(QStringLiteral("update cars set carscarsta = case when c.carnum % 2 = 0 then 'AT' else 'AP' end from car c "
                                   "where carscarsta = 'X' and c.carcod = carscarcod and c.carempparcod = carscarempparcod"));
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcarcod, pvopnfcod, pvsta, pvvltotalatecar) "
                                   "select :0 + carnum, carempparcod, carcod, 39101, 'FT', 100 from car where carempparcod = :1 and carnum > :2"),
                    {PrimeiroPedidoExpedicao, EmpresaExpedicao, existentes});
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeatecar, pvivlven) "
                                   "select pvcod, pvempparcod, 39101, (select min(uvecod) from uve where uveprocod = 39101), 10, 10, 10 "
                                   "from pv where pvempparcod = :0 and pvcod > :1"),
                    {EmpresaExpedicao, PrimeiroPedidoExpedicao + existentes});
    for (const char *tabela : {"car", "cars", "pv", "pvi"}) ExecutarComando(QStringLiteral("vacuum analyze ") + QString::fromLatin1(tabela));
}

// A statement opened, its rows counted.
void Linhas(const QString &sql, const QVariant &argumentos)
{
    benchmark::DoNotOptimize(AbrirConsulta(sql, argumentos)->quantidadeLinhas());
}

// The dispatch search and the bare aggregate of the history rows over n loadings, in turns.
void CasoBuscaExpedicao(int64_t carregamentos)
{
    const QString sql = AcrescentarLimite(SQLBuscaExpedicao(EmpresaExpedicao), 200, true);
    zvbench::CasoEmTurnos("Expedicao", carregamentos, [](int64_t n) { GerarCarregamentosExpedicao(int(n)); },
                          {{"BuscaExpedicao", [sql] { Linhas(sql, QStringLiteral("%")); }},
                           {"AgregadoHistorico", [] {
                                Linhas(QStringLiteral("select carscarcod from cars where carscarempparcod = :0 group by carscarcod "
                                                      "having bool_or(carscarsta = 'FT') and bool_or(carscarsta = 'MP') and not bool_or(carscarsta = 'AT') "
                                                      "order by carscarcod desc limit 200"),
                                       EmpresaExpedicao);
                            }}})
        ->Unit(benchmark::kMicrosecond);
}

// The gatehouse list, its bare indexed SELECT and the bare pending loadings over n loadings,
// in turns.
void CasoListaPortaria(int64_t carregamentos)
{
    zvbench::CasoEmTurnos("Portaria", carregamentos, [](int64_t n) { GerarCarregamentosExpedicao(int(n)); },
                          {{"ListaPortaria", [] { Linhas(SQLListaCarregamentosPortaria, QVariantList{QStringLiteral("%"), EmpresaExpedicao}); }},
                           {"NucleoPortaria",
                            [] {
                                Linhas(QStringLiteral("select c.carcod from car c cross join lateral (select 1 from pv join pvi i on i.pvipvcod = pv.pvcod "
                                                      "join uve u on u.uveprocod = i.pviprocod and u.uvecod = i.pviuvecod "
                                                      "where pv.pvcarcod = c.carcod and i.pviqtdeatecar > 0 limit 1) linha "
                                                      "where c.carempparcod = :0 and (c.carportariaentradahorariolan is null "
                                                      "or c.carportariasaidahorariolan is null) order by c.carcod desc limit 50"),
                                       EmpresaExpedicao);
                            }},
                           {"PendentesPortaria", [] {
                                Linhas(QStringLiteral("select carcod from car where carempparcod = :0 and (carportariaentradahorariolan is null "
                                                      "or carportariasaidahorariolan is null) order by carcod desc limit 50"),
                                       EmpresaExpedicao);
                            }}})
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
        for (int64_t n : zvbench::Tamanhos({1000, 100000})) {
            CasoBuscaExpedicao(n);
            CasoListaPortaria(n);
        }
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("busca expedicao, 100 000 carreg.", "BuscaExpedicao/100000", "AgregadoHistorico/100000", 2.0)) status = 1;
        if (!zvbench::AlvoRazao("lista portaria, 100 000 carreg.", "ListaPortaria/100000", "NucleoPortaria/100000", 2.0)) status = 1;
        if (!zvbench::Fumaca()) {
            const double lista = zvbench::Tempo("ListaPortaria/100000"), pendentes = zvbench::Tempo("PendentesPortaria/100000");
            if (lista > 0 && pendentes > 0)
                std::printf("  (lista portaria sobre os pendentes sem a linha carregada: %.2f, informativo)\n", lista / pendentes);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_expedicao_portaria: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
