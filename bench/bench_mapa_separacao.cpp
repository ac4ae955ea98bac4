// Separation maps: the frame's two passes, the drawn pages and the marking must cost little
// more than the statements they stand on.
//   passes       counting and printing pass of a text map of 50 and 500 orders (10 items
//                each, 500 and 5 000 item rows), against running its item SELECT once: at
//                most 2x;
//   desenho      a drawn map of 30 and 60 pages (about 55 items a page): 60 pages at most
//                2.2x 30 pages;
//   marcacao     marking a loading of 500 orders mapped, against one bare UPDATE of them:
//                at most 2x.
// Each work and its statement are timed in turns at each size (zvbench::CasoEmTurnos), and so
// are the drawn map's two sizes, whose loadings stand side by side
// (zvbench::CasoTamanhosEmTurnos).
// The rows are generated for company 39101 and stay in the database; run it on a database of
// its own (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_mapa_separacao [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "MapaSeparacaoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/Sessao.h"
#include "logistics/maps/DadosMapaTexto.h"
#include "logistics/maps/MapaDesenhado.h"
#include "logistics/maps/MapaSeparacao.h"
#include "logistics/maps/MapaTexto.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr int EmpresaMapa = 39101;
std::map<int, int> g_carregamentosMapa;   // orders -> loading

void GerarCadastrosMapa()
{
    for (const char *sql :
         {"insert into par (parcod, pardes) values (39101, 'EMPRESA MAPA') on conflict do nothing",
          "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values (39101, 'VENDA MAPA', 'VE', 'S', 'G') on conflict do nothing",
          "insert into seg (segcod, segdes) values (39101, 'SEGMENTO') on conflict do nothing",
          "insert into marcas (marcascod, marcasdes) values (39101, 'MARCA') on conflict do nothing",
          "insert into sseg (ssegcod, ssegdes) values (39101, 'CX 12') on conflict do nothing",
          "insert into pro (procod, prodes, prosegcod, promarcascod, proref, proqem) select g, 'PRODUTO MAPA ' || g, 39101, 39101, 'R' || g, 12"
          " from generate_series(3910000, 3914999) g on conflict do nothing",
          "insert into est (estempparcod, estprocod, estend) select 39101, g, 'E-' || lpad(((g - 3910000) / 100)::text, 3, '0')"
          " from generate_series(3910000, 3914999) g on conflict do nothing",
          "insert into uve (uveprocod, uvecod, uveestempparcod, uvessegcod, uvemult, uvepesobruto)"
          " select g, g, 39101, 39101, 12, 1.5 from generate_series(3910000, 3914999) g where not exists (select 1 from uve where uvecod = g)"})
        ExecutarComando(QString::fromLatin1(sql));
}

// A loading of the orders, each with ten items of its own products.
int CarregamentoMapa(int pedidos)
{
    auto it = g_carregamentosMapa.find(pedidos);
    if (it != g_carregamentosMapa.end()) return it->second;
    const int car = ValorInteiro(SelecionarValor(QStringLiteral("insert into car (carempparcod, carnum, carsta) values (:0, f_proximo_carnum(:0), 'MT')"
                                                                " returning carcod"),
                                                 {EmpresaMapa, EmpresaMapa}));
    const int primeiro = ValorInteiro(SelecionarValor(QStringLiteral("select greatest(coalesce(max(pvcod), 0), 39100000) + 1 from pv")));
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcarcod, pvopnfcod, pvsta) select :0 + i, :1, :2, 39101, 'MT'"
                                   " from generate_series(0, :3 - 1) as g(i)"),
                    {primeiro, EmpresaMapa, car, pedidos});
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, pvivvate, pviuvemult)"
                                   " select pvcod, pvempparcod, 3910000 + ((pvcod - :0) * 10 + j) % 5000, 39101, 2, 2, 2, 5, 12"
                                   " from pv, generate_series(0, 9) as g(j) where pvcarcod = :1"),
                    {primeiro, car});
    ExecutarComando(QStringLiteral("vacuum analyze pv"));
    ExecutarComando(QStringLiteral("vacuum analyze pvi"));
    g_carregamentosMapa.emplace(pedidos, car);
    return car;
}

// The text map's two passes over the loading of n orders and its item SELECT, timed in turns;
// the map's data are read once, untimed, as the frame reads them before its passes.
void CasoPasses(int64_t pedidos)
{
    auto car = std::make_shared<int>(0);
    auto dados = std::make_shared<TDadosMapaTexto>();
    zvbench::CasoEmTurnos("MapaTexto", pedidos,
                          [car, dados](int64_t n) {
                              *car = CarregamentoMapa(int(n));
                              *dados = LerDadosMapaTexto(0, EmpresaMapa, *car, {});
                          },
                          {{"Passes",
                            [dados] {
                                TMapaTexto mapa(*dados, true);
                                TSaidaMemoria saida(true);
                                mapa.imprimir(saida);
                                benchmark::DoNotOptimize(saida.dados().size());
                            }},
                           {"SelectItens", [car] {
                                benchmark::DoNotOptimize(SelectItensMapaNu(EmpresaMapa, *car));
                            }}})
        ->Unit(benchmark::kMillisecond);
}

// The drawn map of 30 and of 60 pages, timed in turns: about 55 items a page, so 30 pages are
// the loading of 165 orders of ten items and 60 pages that of 330, both kept. The pages are
// drawn into a PDF of a temporary folder (the executor main sets).
void CasoDesenho()
{
    auto cars = std::make_shared<std::map<int64_t, int>>();
    zvbench::CasoTamanhosEmTurnos(
        "Desenho", zvbench::Tamanhos({30, 60}), [cars](int64_t paginas) { (*cars)[paginas] = CarregamentoMapa(int(paginas * 55 / 10)); },
        [cars](int64_t paginas) { ExecutarMapaSeparacaoDesenhado(7, {cars->at(paginas)}, {}); })
        ->Unit(benchmark::kMillisecond);
}

// Marking the loading of n orders mapped and the bare UPDATE of its orders, timed in turns.
// Both leave the orders as they found them from the first run on (status "MP"; the loading's
// "MP" history row is written once), so nothing is put back between runs.
void CasoMarcacao(int64_t pedidos)
{
    auto car = std::make_shared<int>(0);
    zvbench::CasoEmTurnos("MarcarMapeado", pedidos, [car](int64_t n) { *car = CarregamentoMapa(int(n)); },
                          {{"Marcacao", [car] { MarcarCarregamentoMapeado({*car}, {}); }},
                           {"UpdatePuro", [car] {
                                ExecutarComando(QStringLiteral("update pv set pvsta = 'MP' where pvempparcod = :0 and pvcarcod = :1"), {EmpresaMapa, *car});
                            }}})
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        EmpresaAtual = EmpresaMapa;
        GerarCadastrosMapa();
        for (int64_t n : zvbench::Tamanhos({50, 500})) CasoPasses(n);
        CasoDesenho();
        for (int64_t n : zvbench::Tamanhos({50, 500})) CasoMarcacao(n);
        QTemporaryDir pasta;
        DefinirExecutorA4([&pasta](const QString &, QPageLayout::Orientation o, const TDesenhoPaginas &desenhar) {
            DesenharPaginasPDF(pasta.filePath(QStringLiteral("mapa.pdf")), o, desenhar);
        });
        status = zvbench::Executar(argc, argv);
        DefinirExecutorA4(nullptr);
        if (!zvbench::AlvoRazao("passes, 500 pedidos / select", "Passes/500", "SelectItens/500", 2.0)) status = 1;
        if (!zvbench::AlvoRazao("desenho, 60 / 30 paginas", zvbench::NomeTurnoTamanho("Desenho", 60, 60), zvbench::NomeTurnoTamanho("Desenho", 30, 60), 2.2))
            status = 1;
        if (!zvbench::AlvoRazao("marcacao, 500 pedidos / update", "Marcacao/500", "UpdatePuro/500", 2.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_mapa_separacao: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
