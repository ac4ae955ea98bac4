// Print manager: its text layouts must cost little more than the statements they stand on.
//   passes       the counting and printing passes of the "MAPA_SEP_CAR" map (layout 1) of a
//                loading of 300 orders of 40 items, the loading taken from the checked
//                parameters, among 2 million other order items: at most 2x its item SELECT
//                run once;
//   lay02        the order maps of layout 2 ("MAPA_SEP_PED", read and written) of 150 and 300
//                orders: 300 at most 2.2x 150.
// Each target's two sides are timed in turns: the passes and the SELECT over the same loading
// (zvbench::CasoEmTurnos), the maps of 150 and of 300 orders, each size on a loading of its own
// that stands beside the other's (zvbench::CasoTamanhosEmTurnos). None of them writes to the
// database, so nothing is restored between runs.
// The rows are generated for company 39201 and stay in the database; run it on a database of
// its own (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_gerenciador_impressao [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "MapaSeparacaoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/Sessao.h"
#include "logistics/maps/DadosMapaTexto.h"
#include "logistics/maps/MapaTexto.h"
#include "printing/DadosMapaPedido.h"
#include "printing/FiltroImpressao.h"
#include "printing/MapasPedidoTexto.h"

#include <QGuiApplication>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

constexpr int EmpresaGer = 39201;
constexpr int ItensPedidoGer = 40;
std::map<int, std::pair<int, int>> g_pedidosGer;              // orders -> (loading, first order)

int ContarGer(const QString &sql, const QVariant &v) { return ValorInteiro(SelecionarValor(sql, v)); }

void GerarCadastrosGer(int itensFundo)
{
    for (const char *sql :
         {"insert into par (parcod, pardes) values (39201, 'EMPRESA GERENCIADOR'), (39202, 'CLIENTE GERENCIADOR') on conflict do nothing",
          "insert into cli (cliparcod) values (39202) on conflict do nothing",
          "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values (39201, 'VENDA GER', 'VE', 'S', 'G') on conflict do nothing",
          "insert into seg (segcod, segdes) values (39201, 'SEGMENTO') on conflict do nothing",
          "insert into marcas (marcascod, marcasdes) values (39201, 'MARCA') on conflict do nothing",
          "insert into sseg (ssegcod, ssegdes) values (39201, 'CX 12') on conflict do nothing",
          "insert into pro (procod, prodes, prosegcod, promarcascod, proref, proqem) select g, 'PRODUTO GER ' || g, 39201, 39201, 'R' || g, 12"
          " from generate_series(3920000, 3924999) g on conflict do nothing",
          "insert into est (estempparcod, estprocod, estend) select 39201, g, 'E-' || lpad(((g - 3920000) / 100)::text, 3, '0')"
          " from generate_series(3920000, 3924999) g on conflict do nothing",
          "insert into uve (uveprocod, uvecod, uveestempparcod, uvessegcod, uvemult, uvepesobruto)"
          " select g, g, 39201, 39201, 12, 1.5 from generate_series(3920000, 3924999) g where not exists (select 1 from uve where uvecod = g)"})
        ExecutarComando(QString::fromLatin1(sql));
    // the other orders of the company, 40 items each, that no case selects
    if (ContarGer(QStringLiteral("select count(*) from pv where pvempparcod = :0 and pvcarcod is null"), EmpresaGer) > 0) return;
    const int pedidos = itensFundo / ItensPedidoGer;
    const int primeiro = ValorInteiro(SelecionarValor(QStringLiteral("select greatest(coalesce(max(pvcod), 0), 39200000) + 1 from pv")));
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvopnfcod, pvsta, pvcliparcod) select :0 + i, :1, 39201, 'AA', 39202"
                                   " from generate_series(0, :2 - 1) as g(i)"),
                    {primeiro, EmpresaGer, pedidos});
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, pvivvate, pviuvemult)"
                                   " select pvcod, pvempparcod, 3920000 + ((pvcod - :0) * 40 + j) % 5000, 39201, 2, 2, 2, 5, 12"
                                   " from pv, generate_series(0, 39) as g(j) where pvempparcod = :1 and pvcod >= :2"),
                    {primeiro, EmpresaGer, primeiro});
}

// A loading of the orders, each with 40 items of its own products.
std::pair<int, int> PedidosGer(int pedidos)
{
    auto it = g_pedidosGer.find(pedidos);
    if (it != g_pedidosGer.end()) return it->second;
    const int car = ValorInteiro(SelecionarValor(QStringLiteral("insert into car (carempparcod, carnum, carsta) values (:0, f_proximo_carnum(:1), 'MT')"
                                                                " returning carcod"),
                                                 {EmpresaGer, EmpresaGer}));
    const int primeiro = ValorInteiro(SelecionarValor(QStringLiteral("select greatest(coalesce(max(pvcod), 0), 39200000) + 1 from pv")));
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcarcod, pvopnfcod, pvsta, pvcliparcod) select :0 + i, :1, :2, 39201, 'MT', 39202"
                                   " from generate_series(0, :3 - 1) as g(i)"),
                    {primeiro, EmpresaGer, car, pedidos});
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, pvivvate, pviuvemult)"
                                   " select pvcod, pvempparcod, 3920000 + ((pvcod - :0) * 40 + j) % 5000, 39201, 2, 2, 2, 5, 12"
                                   " from pv, generate_series(0, 39) as g(j) where pvcarcod = :1"),
                    {primeiro, car});
    ExecutarComando(QStringLiteral("vacuum analyze pv"));
    ExecutarComando(QStringLiteral("vacuum analyze pvi"));
    g_pedidosGer.emplace(pedidos, std::make_pair(car, primeiro));
    return {car, primeiro};
}

// The counting and printing passes of the loading's map.
void PassesGer(const TDadosMapaTexto &dados)
{
    TMapaTexto mapa(dados, true);
    TSaidaMemoria saida(true);
    mapa.imprimir(saida);
    if (saida.dados().isEmpty()) throw std::runtime_error("the map printed nothing");
}

// The map's item SELECT, run once.
void SelectItensGer(int car)
{
    if (SelectItensMapaNu(EmpresaGer, car) <= 0) throw std::runtime_error("the loading's items were not selected");
}

// The passes and the SELECT over the same loading of n orders, timed in turns; the loading is
// taken from the checked parameters and its data read before, untimed.
void CasoPassesGer(int64_t n)
{
    struct Carregamento {
        int car = 0;
        TDadosMapaTexto dados;
    };
    auto c = std::make_shared<Carregamento>();
    zvbench::CasoEmTurnos("MapaSepCar", n,
                          [c](int64_t pedidos) {
                              c->car = PedidosGer(int(pedidos)).first;
                              const int carregamento =
                                  FiltroImpressao(QStringLiteral("MAPA_SEP_CAR"), QStringLiteral("P_CARCOD=%1&P_EMP=%2").arg(c->car).arg(EmpresaGer))
                                      .codigo(QStringLiteral("P_CARCOD"));
                              c->dados = LerDadosMapaTexto(0, EmpresaGer, carregamento, {});
                              // one run of each first, unmeasured: the rows just written are read once before timing
                              if (zvbench::Fumaca()) return;
                              PassesGer(c->dados);
                              SelectItensGer(c->car);
                          },
                          {{"Passes", [c] { PassesGer(c->dados); }}, {"SelectItens", [c] { SelectItensGer(c->car); }}})
        ->Unit(benchmark::kMillisecond);
}

// The order maps of layout 2 of 150 and of 300 orders, timed in turns: each size's orders are a
// loading of their own (PedidosGer), so both stand in the tables together.
void CasoLay02Ger()
{
    auto filtros = std::make_shared<std::map<int64_t, TFiltroImpressao>>();
    const TCabecalhoTexto cabecalho{EmpresaGer, QStringLiteral("EMPRESA GERENCIADOR"), QStringLiteral("BENCH"), QDateTime::currentDateTime()};
    const auto lay02 = [filtros, cabecalho](int64_t n) {
        const TDadosMapaPedido dados = LerDadosMapaPedido(filtros->at(n), false);
        if (dados.pedidos.size() != n) throw std::runtime_error("the map did not read every order");
        TSaidaMemoria saida(true);
        EscreverMapaPedidoLay02(dados, cabecalho, saida);
        if (saida.dados().isEmpty()) throw std::runtime_error("the map printed nothing");
    };
    zvbench::CasoTamanhosEmTurnos("Lay02", zvbench::Tamanhos({150, 300}),
                                  [filtros, lay02](int64_t n) {
                                      const int primeiro = PedidosGer(int(n)).second;
                                      QStringList codigos{QStringLiteral("0")};
                                      for (int i = 0; i < n; ++i) codigos << QString::number(primeiro + i);
                                      (*filtros)[n] = FiltroImpressao(QStringLiteral("MAPA_SEP_PED"), QStringLiteral("P_PVCOD=") + codigos.join(u','));
                                      // one run first, unmeasured: the size's rows are read once before timing (the 300
                                      // orders' loading was written first, for the passes)
                                      if (!zvbench::Fumaca()) lay02(n);
                                  },
                                  lay02)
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
        EmpresaAtual = EmpresaGer;
        GerarCadastrosGer(zvbench::Fumaca() ? 4000 : 2000000);
        for (int64_t n : zvbench::Tamanhos({300})) CasoPassesGer(n);
        CasoLay02Ger();
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("passes, 300 pedidos / select dos itens", "Passes/300", "SelectItens/300", 2.0)) status = 1;
        if (!zvbench::AlvoRazao("layout 2, 300 / 150 pedidos", zvbench::NomeTurnoTamanho("Lay02", 300, 300), zvbench::NomeTurnoTamanho("Lay02", 150, 300),
                                2.2))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_gerenciador_impressao: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
