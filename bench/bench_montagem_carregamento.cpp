// Assembling loadings: the candidate tree, the save and the driver probe must cost little more
// than the plain statements they wrap, whatever the size of the order and loading tables.
//   arvore     PedidosArvoreCarregamento + TArvoreCarregamento::montar over 5 000 candidates
//              (50 000 items) among 50 000 and 5 000 000 orders of the company, against the
//              bare statements a hand-written client sends for the same tree: the candidates'
//              lines grouped per order with their value, weight and volume (through the
//              packaging), joined with the customer's name, locality, route and operation the
//              tree shows and is ordered by, then the invoice numbers of the orders read:
//              at most 2x. The baseline was the grouped SELECT of the candidates' count and
//              value alone, which left out the weight and volume sums and the joins the tree
//              needs (docs/desempenho.md, Baselines); its ratio is still printed, for
//              information. The three are timed in the same rounds, fifteen of them, and the
//              target takes the tree's ratio round by round (its median).
//   gravar     TGravacaoCarregamento::gravar of 1 000 candidates (the number, the loading, the
//              conditional attach of each order) against the bare UPDATE of the same orders and
//              the loading insert: at most 3x.
//   motorista  ModeloMotorista::CarregamentoPendente over 10 000 and 100 000 settled loadings
//              of the driver: 100 000 at most 1.5x 10 000.
// The rows are generated for company 39101 and stay in the database; run it on a database of
// its own (scripts/bench.sh and bench/fumaca.sh create one).
//
//   bench_montagem_carregamento [--fumaca] [Google Benchmark arguments]
#include "BancoBench.h"
#include "CargaNotas.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "logistics/loadings/ArvoreCarregamento.h"
#include "logistics/loadings/ConsultaArvoreCarregamento.h"
#include "logistics/loadings/GravacaoCarregamento.h"
#include "logistics/loadings/ModeloMotorista.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int EmpresaMontagem = 39101;
constexpr int ClienteMontagem = 39102;
constexpr int MotoristaMontagem = 39103;
constexpr int CandidatosArvore = 5000;
std::map<std::pair<std::string, int>, double> g_temposMontagem;
int g_proximoPedidoMontagem = 0;

void PrepararMontagem()
{
    for (const QString &sql : {
             QStringLiteral("insert into par (parcod, pardes) values (39101, 'EMPRESA MONTAGEM'), (39102, 'CLIENTE MONTAGEM'), "
                            "(39103, 'MOTORISTA MONTAGEM') on conflict do nothing"),
             QStringLiteral("insert into emp (empparcod) values (39101) on conflict do nothing"),
             QStringLiteral("insert into conf (confempparcod) values (39101) on conflict do nothing"),
             QStringLiteral("update conf set confcarregpvsta = 'A' where confempparcod = 39101"),
             QStringLiteral("insert into cli (cliparcod) values (39102) on conflict do nothing"),
             QStringLiteral("insert into mot (motparcod, motcnhvalidade) values (39103, current_date + 365) on conflict do nothing"),
             QStringLiteral("insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat) values (39101, 'VENDA', 'VE', 'S') on conflict do nothing"),
             QStringLiteral("insert into pro (procod) values (39101) on conflict do nothing"),
             QStringLiteral("insert into uve (uveprocod, uvecod, uvepesobruto, uvevolume) values (39101, 1, 2.5, 0.25) on conflict do nothing")})
        ExecutarComando(sql);
    g_proximoPedidoMontagem = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(max(pvcod), 391000000) + 1 from pv where pvcod > 391000000")));
}

// n approved, free orders of the company with the items given each; their first code.
int CriarCandidatos(int n, int itens)
{
    const int primeiro = g_proximoPedidoMontagem;
    g_proximoPedidoMontagem += n;
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod, pvopnfcod, pvsta, pvbloq, pvsit, pvvltotal, pvvltotalate, "
                                   "pvcadhorario) select :0 + i, :1, :2, 39101, 'AA', 'N', 'APROVADO', 50, 50, localtimestamp "
                                   "from generate_series(0, cast(:3 as integer) - 1) as g(i)"),
                    {primeiro, EmpresaMontagem, ClienteMontagem, n});
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, pvivlven) "
                                   "select p, :0, s, 39101, 1, 1, 1, 1, 5 from generate_series(cast(:1 as integer), cast(:2 as integer)) as g(p), generate_series(1, cast(:3 as integer)) as h(s)"),
                    {EmpresaMontagem, primeiro, primeiro + n - 1, itens});
    return primeiro;
}

// The orders of the company up to the total: the tree's candidates once, the rest invoiced.
void GerarPedidosArvore(int total)
{
    static int gerados = 0;
    if (gerados == 0) {
        CriarCandidatos(CandidatosArvore, 10);
        gerados = CandidatosArvore;
    }
    if (gerados >= total) return;
    const int primeiro = g_proximoPedidoMontagem;
    g_proximoPedidoMontagem += total - gerados;
    // the invoiced orders (millions) with pv's row triggers off and its indexes built again after
    // them, in one transaction (CargaNotas.h): through the triggers and some twenty indexes kept
    // row by row they took most of the run. Of the pairs the triggers keep, only pvca differs
    // from its default: it takes pvcanal's ''. A few are then written again through the
    // triggers (rolled back) and must come out the same.
    const QString colunas = QStringLiteral("pvcod, pvempparcod, pvcliparcod, pvopnfcod, pvsta, pvbloq, pvsit, pvvltotal, pvvltotalate, "
                                           "pvcarcod, pvcadhorario");
    const QString valores = QStringLiteral(":0 + i, :1, :2, 39101, 'FT', 'N', 'APROVADO', 50, 50, 1, %1");
    EmTransacao([&] {
        ExecutarComando(QStringLiteral("alter table pv disable trigger user"));
        CarregarComIndicesRefeitos(QStringLiteral("pv"), [&] {
            ExecutarComando(QStringLiteral("insert into pv (%1, pvca) select %2, '' from generate_series(0, cast(:3 as integer) - 1) as g(i)")
                                .arg(colunas, valores.arg(QStringLiteral("localtimestamp"))),
                            {primeiro, EmpresaMontagem, ClienteMontagem, total - gerados});
        });
        ExecutarComando(QStringLiteral("alter table pv enable trigger user"));
    });
    const int ultimo = primeiro + total - gerados - 1;
    ConferirLinhasSemGatilhos(QStringLiteral("pv"), QStringLiteral("pvcod"), QStringLiteral("pvcod in (:0, :1)"), {primeiro, ultimo}, [&] {
        for (const int p : {primeiro, ultimo})
            // the registration time the load wrote (its transaction's)
            ExecutarComando(QStringLiteral("insert into pv (%1) select %2 from generate_series(0, 0) as g(i), "
                                           "(select pvcadhorario as h from zv_conf_linhas where pvcod = cast(:3 as integer)) t")
                                .arg(colunas, valores.arg(QStringLiteral("t.h"))),
                            {p, EmpresaMontagem, ClienteMontagem, p});
    });
    gerados = total;
    ExecutarComando(QStringLiteral("vacuum analyze pv"));
    ExecutarComando(QStringLiteral("vacuum analyze pvi"));
}

TFiltroMontagem FiltroMontagem()
{
    TFiltroMontagem f;
    f.empresaAtual = EmpresaMontagem;
    f.usuario = MotoristaMontagem;
    return f;
}

template <class F>
void MedirMontagem(benchmark::State &s, const char *caso, F trabalho)
{
    double total = 0;
    for (auto _ : s) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(trabalho());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (s.iterations() > 0) g_temposMontagem[{caso, int(s.range(0))}] = total / double(s.iterations());
}

void Arvore()
{
    TArvoreCarregamento a;
    a.montar(PedidosArvoreCarregamento(FiltroMontagem()));
    benchmark::DoNotOptimize(a.pedidos().size());
}

void AgrupadoPuro()
{
    auto q = AbrirConsulta(QStringLiteral("select pv.pvcod, count(*), sum(i.pviqtdeatecar * i.pvivlven) from pv "
                                          "join pvi i on i.pvipvcod = pv.pvcod and i.pviqtdeatecar > 0 "
                                          "where pv.pvempparcod = :0 and pv.pvsta = 'AA' and (pv.pvcarcod is null or pv.pvcarcod = 0) "
                                          "and pv.pvbloq = 'N' group by pv.pvcod order by pv.pvcod"),
                           EmpresaMontagem);
    int n = 0;
    for (q->primeiro(); !q->eof(); q->proximo()) ++n;
    benchmark::DoNotOptimize(n);
}

// The tree's rows as a hand-written client asks for them: the same candidates, the lines summed
// per order as in the grouped SELECT above with the weight and volume of their packaging, the
// descriptions joined on the grouped orders and the tree's order; then the invoice numbers of
// the orders read, in one statement.
void ArvoreNua()
{
    auto q = AbrirConsulta(QStringLiteral(
                               "select g.pvcod, g.pvempparcod, g.pvcliparcod, cast(g.pvcadhorario as date) as pvdlanc, r.rotacod, r.rotades,"
                               " l.loccod, l.locdes, p.pardes, p.parfan, o.opnfcod, o.opnftopnfcod, g.itens, g.valor, g.peso, g.volume"
                               " from (select pv.pvcod, pv.pvempparcod, pv.pvcliparcod, pv.pvcliendcod, pv.pvopnfcod, pv.pvcadhorario,"
                               "              count(*) as itens, sum(i.pviqtdeatecar * i.pvivlven) as valor,"
                               "              sum(u.uvepesobruto * i.pviqtdeatecar) as peso, sum(u.uvevolume * i.pviqtdeatecar) as volume"
                               "         from pv join pvi i on i.pvipvcod = pv.pvcod and i.pviqtdeatecar > 0"
                               "         left join uve u on u.uveprocod = i.pviprocod and u.uvecod = i.pviuvecod"
                               "        where pv.pvempparcod = :0 and pv.pvsta = 'AA' and (pv.pvcarcod is null or pv.pvcarcod = 0)"
                               "          and pv.pvbloq = 'N' group by pv.pvcod) as g"
                               " join par p on p.parcod = g.pvcliparcod"
                               " left join cli cl on cl.cliparcod = g.pvcliparcod"
                               " left join cliend e on e.cliendcod = g.pvcliendcod"
                               " left join loc l on l.loccod = coalesce(e.cliendloccod, cl.cliloccod)"
                               " left join rota r on r.rotacod = l.locrotacod"
                               " left join opnf o on o.opnfcod = g.pvopnfcod"
                               " order by r.rotacod, l.loccod, g.pvcliparcod, g.pvcod"),
                           EmpresaMontagem);
    QList<int> pedidos;
    pedidos.reserve(q->quantidadeLinhas());
    for (q->primeiro(); !q->eof(); q->proximo()) pedidos << q->inteiro(0);
    auto n = AbrirConsulta(QStringLiteral("select nfpvcod, max(nfnum) from nf where nfpvcod = any(:0::integer[]) group by nfpvcod"),
                           ArrayInteirosSQL(pedidos));
    int notas = 0;
    for (n->primeiro(); !n->eof(); n->proximo()) ++notas;
    benchmark::DoNotOptimize(pedidos.size() + notas);
}

// The save of n fresh candidates each iteration (their generation is not timed).
template <class F>
void MedirGravacao(benchmark::State &s, const char *caso, F gravar)
{
    const int n = int(s.range(0));
    double total = 0;
    for (auto _ : s) {
        s.PauseTiming();
        const int primeiro = CriarCandidatos(n, 2);
        QList<int> pedidos;
        for (int i = 0; i < n; ++i) pedidos << primeiro + i;
        s.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        gravar(pedidos);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (s.iterations() > 0) g_temposMontagem[{caso, n}] = total / double(s.iterations());
}

void Gravar(benchmark::State &s)
{
    MedirGravacao(s, "gravar", [](const QList<int> &pedidos) {
        TDadosCarregamento d;
        d.empresa = EmpresaMontagem;
        d.usuario = MotoristaMontagem;
        d.pedidos = pedidos;
        return TGravacaoCarregamento().gravar(d).pedidos;
    });
}

void UpdatePuro(benchmark::State &s)
{
    MedirGravacao(s, "update puro", [](const QList<int> &pedidos) {
        const int car = ValorInteiro(SelecionarValor(QStringLiteral("insert into car (carempparcod, carnum, carsta) "
                                                                    "values (:0, f_proximo_carnum(:1), 'MT') returning carcod"),
                                                     {EmpresaMontagem, EmpresaMontagem}));
        ExecutarComando(QStringLiteral("update pv set pvcarcod = :0, pvsta = 'MT' where pvcod = any(cast(:1 as integer[])) and pvempparcod = :2"),
                        {car, ArrayInteirosSQL(pedidos), EmpresaMontagem});
        return car;
    });
}

// Settled loadings of the driver, older than the probe's days, each with one invoice.
void GerarCarregamentosMotorista(int quantidade)
{
    const int existentes = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from car where carmotparcod = :0"), MotoristaMontagem));
    if (existentes >= quantidade) return;
    ExecutarComando(QStringLiteral("insert into car (carempparcod, carnum, carsta, carmotparcod, carcadhorario) "
                                   "select :0, 1000000 + n, 'FT', :1, localtimestamp - interval '30 days' "
                                   "from generate_series(cast(:2 as integer), cast(:3 as integer)) as g(n)"),
                    {EmpresaMontagem, MotoristaMontagem, existentes + 1, quantidade});
    ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfcarcod, nfvl, nfefetusuparcod, "
                                   "nfcadhorario) select :0, :1, 0, 'M', 'FT', 39101, c.carcod, 10, :2, localtimestamp from car c "
                                   "where c.carmotparcod = :3 and not exists (select 1 from nf where nfcarcod = c.carcod)"),
                    {EmpresaMontagem, ClienteMontagem, MotoristaMontagem, MotoristaMontagem});
    ExecutarComando(QStringLiteral("vacuum analyze car"));
    ExecutarComando(QStringLiteral("vacuum analyze nf"));
}

void Motorista(benchmark::State &s)
{
    GerarCarregamentosMotorista(int(s.range(0)));
    MedirMontagem(s, "motorista", [] { return ModeloMotorista(MotoristaMontagem).CarregamentoPendente(5); });
}

bool RazaoMontagem(const char *nome, const char *caso, int tamanhoCaso, const char *base, int tamanhoBase, double limite)
{
    const auto a = g_temposMontagem.find({caso, tamanhoCaso}), b = g_temposMontagem.find({base, tamanhoBase});
    const bool medido = !(a == g_temposMontagem.end() || b == g_temposMontagem.end() || b->second <= 0);
    return zvbench::Alvo(nome, medido ? a->second / b->second : -1, limite);
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        PrepararMontagem();
        // the tree, its bare statements and the grouped SELECT in turns, a fixed number of rounds:
        // timed as cases apart, one round of the tree that met a stall (2.2 s, against some
        // 100 ms in every other run) was the case's only iteration and its whole figure
        for (int64_t n : zvbench::Tamanhos({50000, 5000000}))
            zvbench::CasoEmTurnos("Arvore", n, [](int64_t q) { GerarPedidosArvore(int(q)); },
                                  {{"AgrupadoPuro", AgrupadoPuro}, {"ArvoreNua", ArvoreNua}, {"Arvore", Arvore}})
                ->Unit(benchmark::kMillisecond)
                ->Iterations(zvbench::Fumaca() ? 1 : 15);
        const int64_t gravados = zvbench::Fumaca() ? 50 : 1000;
        zvbench::Caso("UpdatePuro", UpdatePuro)->Arg(gravados)->Unit(benchmark::kMillisecond);
        zvbench::Caso("Gravar", Gravar)->Arg(gravados)->Unit(benchmark::kMillisecond);
        for (int64_t n : zvbench::Tamanhos({10000, 100000}))
            zvbench::Caso("Motorista", Motorista)->Arg(n)->Unit(benchmark::kMicrosecond);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazaoPareada("arvore / arvore nua, 5 000 000 pedidos (<= 2)", "Arvore/5000000", "ArvoreNua/5000000", 2.0)) status = 1;
        if (const double r = zvbench::RazaoPareada("Arvore/5000000", "AgrupadoPuro/5000000"); r > 0)
            std::printf("  (informação) arvore / agrupado puro, 5 000 000 pedidos: %.2f\n", r);
        if (!RazaoMontagem("gravar 1 000 pedidos (<= 3)", "gravar", 1000, "update puro", 1000, 3.0)) status = 1;
        if (!RazaoMontagem("motorista 100 000 / 10 000 (<= 1,5)", "motorista", 100000, "motorista", 10000, 1.5)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_montagem_carregamento: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
