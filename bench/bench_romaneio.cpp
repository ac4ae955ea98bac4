// Delivery papers: the cost must grow with the work, not faster.
//   resumos      the daily summaries (simple layout, read and written to memory) of 500 and
//                1 000 loadings of two invoices each ('GC' and 'G', one instalment each), the
//                two timed in turns: 1 000 at most 2.2x 500;
//   manifesto    the drawn delivery manifest of 2 000 and 4 000 invoices (40 a loading, two
//                instalments each) read and drawn into a PDF, the two timed in turns: 4 000 at
//                most 2.2x 2 000.
// The rows are generated for company 39201 and stay in the database; run it on a database of
// its own (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_romaneio [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/Sessao.h"
#include "logistics/maps/ManifestoEntrega.h"
#include "logistics/maps/RomaneioTexto.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int EmpresaRomaneio = 39201;
std::map<std::pair<int, int>, QList<int>> g_carregamentosRomaneio; // (loadings, invoices each) -> codes

void GerarCadastrosRomaneio()
{
    for (const char *sql :
         {"insert into par (parcod, pardes) values (39201, 'EMPRESA ROMANEIO') on conflict do nothing",
          "insert into emp (empparcod) values (39201) on conflict do nothing",
          "insert into conf (confempparcod) values (39201) on conflict do nothing",
          "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values (39201, 'VENDA GC', 'VE', 'S', 'GC'),"
          " (39202, 'VENDA G', 'VE', 'S', 'G') on conflict do nothing",
          "insert into tc (tccod, tcdes, tctdoc) values (39201, 'BOLETO', 'BO'), (39202, 'DUPLICATA', 'DP') on conflict do nothing",
          "insert into loc (loccod, locdes) select g, 'LOCALIDADE ' || g from generate_series(39201, 39220) g on conflict do nothing",
          "insert into par (parcod, pardes, parfone) select g, 'CLIENTE ' || g, '6530000000' from generate_series(3920100, 3920299) g"
          " on conflict do nothing",
          "insert into cli (cliparcod, cliloccod) select g, 39201 + g % 20 from generate_series(3920100, 3920299) g on conflict do nothing"})
        ExecutarComando(QString::fromLatin1(sql));
}

// Loadings of the company with their invoices (alternating 'GC' and 'G'), each invoice with
// its receivable title and instalments.
QList<int> CarregamentosRomaneio(int quantidade, int notas, int parcelas)
{
    const auto chave = std::make_pair(quantidade, notas);
    auto it = g_carregamentosRomaneio.find(chave);
    if (it != g_carregamentosRomaneio.end()) return it->second;
    auto c = AbrirConsulta(QStringLiteral("insert into car (carempparcod, carnum, carsta, carcadhorario) select :0, f_proximo_carnum(:0), 'FT',"
                                          " localtimestamp from generate_series(1, :1) returning carcod"),
                           {EmpresaRomaneio, EmpresaRomaneio, quantidade});
    QList<int> cars;
    for (; !c->eof(); c->proximo()) cars << c->inteiro(QStringLiteral("carcod"));
    const QString lista = QLatin1Char('{') + [&] {
        QStringList l;
        for (int car : cars) l << QString::number(car);
        return l.join(QLatin1Char(','));
    }() + QLatin1Char('}');
    ExecutarComando(QStringLiteral("insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi)"
                                   " select c, :0, 'FT', localtimestamp from unnest(:1::integer[]) c"),
                    {EmpresaRomaneio, lista});
    const int primeiro = ValorInteiro(SelecionarValor(QStringLiteral("select greatest(coalesce(max(nfnum), 0), 39200000) + 1 from nf"
                                                                     " where nfempparcod = :0"),
                                                      EmpresaRomaneio));
    ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfvc, nfpvcarcod, nfsta, nf_car_ordenacao)"
                                   " select :0, 3920100 + (k.n * :1 + j) % 200, :2 + k.n * :3 + j, '1', case when j % 2 = 0 then 39201 else 39202 end,"
                                   " 100 + j, k.c, 'A', j"
                                   " from unnest(:4::integer[]) with ordinality as k(c, n), generate_series(0, :5 - 1) as g(j)"),
                    {EmpresaRomaneio, notas, primeiro, notas, lista, notas});
    ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdocnum, cprdocserie)"
                                   " select nfempparcod, nextval('seq_cpr'), 'CRC', nfparcod, nfnum, nfserie from nf"
                                   " where nfempparcod = :0 and nfpvcarcod = any(:1::integer[])"),
                    {EmpresaRomaneio, lista});
    ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgtccod)"
                                   " select cprempparcod, cprcod, p, current_date + 30 * p, 50, 39201 + p % 2 from cpr"
                                   " join nf on nfempparcod = cprempparcod and nfnum = cprdocnum and nfserie = cprdocserie and nfparcod = cprparcod"
                                   " cross join generate_series(1, :0) p"
                                   " where cprempparcod = :1 and nfpvcarcod = any(:2::integer[])"),
                    {parcelas, EmpresaRomaneio, lista});
    for (const char *t : {"nf", "cpr", "cprpg", "car", "cars"}) ExecutarComando(QStringLiteral("vacuum analyze ") + QString::fromLatin1(t));
    g_carregamentosRomaneio.emplace(chave, cars);
    return cars;
}

// The daily summaries of the first n loadings of two invoices each, read and written to memory.
void Resumos(int64_t n)
{
    const QList<int> cars = CarregamentosRomaneio(int(n), 2, 1);
    const TDadosRomaneioTexto d = LerDadosRomaneioTexto(false, EmpresaRomaneio, cars);
    TSaidaMemoria saida(true);
    EscreverRomaneioTexto(d, saida);
    benchmark::DoNotOptimize(saida.dados().size());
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
        EmpresaAtual = EmpresaRomaneio;
        UsuarioLogado = QStringLiteral("bench");
        GerarCadastrosRomaneio();
        // the two sizes of the summaries timed in turns of equal length (the 500 twice a turn),
        // the ratio turn by turn: as cases apart, the 500 timed before the 1 000 loadings were
        // written and analysed, what ran beside each decided the ratio (1.37x to 2.51x in
        // back-to-back runs of the same binary; 1.93x in turns of one run each)
        const std::vector<int64_t> cargas = zvbench::Tamanhos({500, 1000});
        zvbench::CasoTamanhosEmTurnosIgualados("resumos", cargas, [](int64_t n) { CarregamentosRomaneio(int(n), 2, 1); }, {}, Resumos)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(zvbench::Fumaca() ? 1 : 25);
        // the two manifests timed in turns (fumaca.h): timed as cases apart, a minute apart in a
        // run of every program, their ratio followed what ran beside each (2.56x, 1.52x alone).
        // The turns are of equal length (the manifest of 2 000 invoices drawn twice a turn) and
        // the ratio is taken turn by turn: with one drawing a turn, a second of drawing of 4 000
        // invoices met a neighbour's burst that the half second of 2 000 missed (2.77x in a run of
        // every program, 1.39x-2.01x in the runs before)
        QTemporaryDir pasta;
        const std::vector<int64_t> notas = zvbench::Tamanhos({2000, 4000});
        zvbench::CasoTamanhosEmTurnosIgualados("manifesto", notas, [](int64_t n) { CarregamentosRomaneio(int(n) / 40, 40, 2); }, {},
                                      [arquivo = pasta.filePath(QStringLiteral("manifesto.pdf"))](int64_t n) {
                                          const QList<int> cars = CarregamentosRomaneio(int(n) / 40, 40, 2);
                                          const QStringList itens{QStringLiteral("%1-%2").arg(cars.first()).arg(cars.last())};
                                          const TDadosManifesto d = LerDadosManifesto(EmpresaRomaneio, itens);
                                          benchmark::DoNotOptimize(DesenharPaginasPDF(arquivo, QPageLayout::Landscape,
                                                                                      [&d](TPaginaDesenhada &p) { DesenharManifesto(d, p); }));
                                      })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(zvbench::Fumaca() ? 1 : 7);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazaoPareada("resumos, 1 000 / 500 carregamentos", zvbench::NomeTurnoTamanho("resumos", 1000, 1000),
                                zvbench::NomeTurnoTamanho("resumos", 500, 1000), 2.2))
            status = 1;
        if (!zvbench::AlvoRazaoPareada("manifesto, 4 000 / 2 000 notas", zvbench::NomeTurnoTamanho("manifesto", 4000, 4000),
                                zvbench::NomeTurnoTamanho("manifesto", 2000, 4000), 2.2))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_romaneio: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
