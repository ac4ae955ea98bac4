// Cost of the visit management's list and of the bulk rescheduling.
//
// The visit list ("Selecionar" of the visit management: one seller's pending visits of the
// customers of one state, with each customer's sales total, performed-visit count and latest
// date, days overdue and the order's value) over 2 000 000 visits of 200 000 customers, against
// the bare join of customers, parties, municipalities and visits with the same filters.
// Target: at most 3x the bare join. Both are run one after the other in every iteration, and
// their medians compared (as the rescheduling's below).
//
// Rescheduling 5 000 checked open visits (one transaction, each kept open) against one bare
// UPDATE of the same visits. Target: at most 2x the bare UPDATE.
//
//   bench_visitas [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, a small database once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "CargaNotas.h"
#include "fumaca.h"

#include "commercial/visits/FiltroVisitas.h"
#include "commercial/visits/ServicosVisitas.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

namespace {

constexpr int kEmpresa = 9890;
constexpr int kVendedor = 9891;      // launched one pending visit in every 200 customers
constexpr int kOutro = 9892;         // launched and performed the rest
constexpr int kPrimeiro = 98900000;  // the customers' codes
constexpr int kMun = 9890;

int g_clientes = 0;
double g_lista = 0, g_juncao = 0, g_reagendar = 0, g_update = 0;

double Segundos(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The customers (every one in the state "ZB") and their visits: performed ones spread over the
// last years, one open visit for every 20th customer (every 200th launched by the seller).
void Preparar(int clientes, int visitas)
{
    if (g_clientes == clientes) return;
    for (const QString &c : {
             QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (9890, 'CIDADE BENCH VISITAS', 'ZB') on conflict do nothing"),
             QStringLiteral("insert into par (parcod, pardes, parsit) values (9890, 'EMPRESA VISITAS', 'A'), (9891, 'VENDEDOR VISITAS', 'A'), "
                            "(9892, 'OUTRO VENDEDOR', 'A') on conflict do nothing"),
             QStringLiteral("insert into emp (empparcod) values (9890) on conflict do nothing"),
             QStringLiteral("insert into rca (rcaparcod) values (9891), (9892) on conflict do nothing"),
             QStringLiteral("delete from visitas where visitas_cliparcod >= 98900000 and visitas_cliparcod < 99000000"),
         })
        ExecutarComando(c);
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parsit, parmuncod) select :0 + g, 'CLIENTE VISITA ' || g, 'A', :1 "
                                   "from generate_series(0, :2) g on conflict do nothing"),
                    {kPrimeiro, kMun, clientes - 1});
    ExecutarComando(QStringLiteral("insert into cli (cliparcod, cli_av_codigo, cli_cabecas_gado, climuncodent) select :0 + g, case when g % 10 = 0 then 1 else 2 end, "
                                   "g % 300, :1 from generate_series(0, :2) g on conflict do nothing"),
                    {kPrimeiro, kMun, clientes - 1});
    // millions of visits: the table's indexes built again after the load (CargaNotas.h)
    EmTransacao([&] {
        CarregarComIndicesRefeitos(QStringLiteral("visitas"), [&] {
            ExecutarComando(QStringLiteral("insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_data_realizacao, visitas_cod_vendedor, "
                                           "visitas_cod_vendedor_realizou, visitas_tipo, visitas_obs, visitas_nat, visitas_dlan) "
                                           "select :0 + g % :1, t, t + interval '1 hour', cast(:2 as integer), cast(:3 as integer), 'N', 'VISITA', 'E', t - interval '2 days' "
                                           "from (select g, timestamp '2026-06-01' - make_interval(mins => g) as t from generate_series(1, :4) g) x"),
                            {kPrimeiro, clientes, kOutro, kOutro, visitas - clientes / 20});
        });
    });
    ExecutarComando(QStringLiteral("insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_cod_vendedor, visitas_tipo, visitas_obs, visitas_nat) "
                                   "select :0 + g, timestamp '2026-06-10 08:00', case when g % 200 = 0 then cast(:1 as integer) else cast(:2 as integer) end, 'N', 'AGENDADA', 'E' "
                                   "from generate_series(0, :3, 20) g"),
                    {kPrimeiro, kVendedor, kOutro, clientes - 1});
    // vacuumed as autovacuum leaves a table that has settled: the visibility map lets the
    // per-customer counts read the index alone
    for (const char *t : {"vacuum analyze visitas", "analyze cli", "analyze par"}) ExecutarComando(QString::fromLatin1(t));
    g_clientes = clientes;
}

int Linhas(const TFiltroSQL &sql)
{
    auto q = AbrirConsulta(sql.sql, QVariant(sql.valores));
    return q->quantidadeLinhas();
}

void Lista(benchmark::State &s)
{
    const int clientes = int(s.range(0));
    Preparar(clientes, clientes * 10);
    TFiltroVisitas f;
    f.situacao = 0;
    f.vendedor = QString::number(kVendedor);
    f.uf = QStringLiteral("ZB");
    const TFiltroSQL nossa = SQLListaVisitas(f, kEmpresa);
    const TFiltroSQL juncao{QStringLiteral("select visitas_cod, cliparcod, pardes from cli join par on cliparcod=parcod "
                                           "join mun on munufsigla = :0 and muncod = parmuncod "
                                           "join visitas on visitas_cod_vendedor = :1 and cliparcod=visitas_cliparcod "
                                           "and visitas_data_realizacao is null order by pardes"),
                            {QStringLiteral("ZB"), kVendedor}};
    const int esperado = (clientes - 1) / 200 + 1;
    Linhas(nossa);
    Linhas(juncao);
    std::vector<double> tn, tj;
    for (auto _ : s) {
        auto t0 = std::chrono::steady_clock::now();
        const int a = Linhas(nossa);
        tn.push_back(Segundos(t0));
        t0 = std::chrono::steady_clock::now();
        const int b = Linhas(juncao);
        tj.push_back(Segundos(t0));
        if (a != esperado || b != esperado) {
            s.SkipWithError("lista de visitas incompleta");
            return;
        }
    }
    // medians: one run that met a neighbour's burst moves them no more than any other
    g_lista = zvbench::Mediana(tn);
    g_juncao = zvbench::Mediana(tj);
}

void Reagendar(benchmark::State &s)
{
    const int clientes = int(s.range(0));
    Preparar(clientes, clientes * 10);
    const int quantos = std::min(5000, clientes / 20);
    QList<int> codigos;
    auto q = AbrirConsulta(QStringLiteral("select visitas_cod from visitas where visitas_cliparcod >= :0 and visitas_data_realizacao is null "
                                          "order by visitas_cod limit :1"),
                           {kPrimeiro, quantos});
    for (q->primeiro(); !q->eof(); q->proximo()) codigos << q->inteiro(QStringLiteral("visitas_cod"));
    const QString lista = ArrayInteirosSQL(codigos);
    std::vector<double> tr, tu;
    int dia = 0;
    for (auto _ : s) {
        const QDateTime data(QDate(2026, 7, 1).addDays(++dia % 300), QTime(9, 0));
        auto t0 = std::chrono::steady_clock::now();
        const int movidas = ReagendarVisitas(codigos, data);
        tr.push_back(Segundos(t0));
        t0 = std::chrono::steady_clock::now();
        ExecutarComando(QStringLiteral("update visitas set visitas_data_agendamento = :0 where visitas_cod = any(cast(:1 as integer[]))"), {data.addDays(1), lista});
        tu.push_back(Segundos(t0));
        if (movidas != codigos.size()) {
            s.SkipWithError("reagendamento incompleto");
            return;
        }
    }
    g_reagendar = zvbench::Mediana(tr);
    g_update = zvbench::Mediana(tu);
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        EmpresaAtual = kEmpresa;
        const int64_t clientes = zvbench::Fumaca() ? 2000 : 200000;
        zvbench::Caso("ListaVisitas", Lista)->Arg(clientes)->Unit(benchmark::kMillisecond)->Iterations(zvbench::Fumaca() ? 1 : 50);
        zvbench::Caso("Reagendar", Reagendar)->Arg(clientes)->Unit(benchmark::kMillisecond)->Iterations(zvbench::Fumaca() ? 1 : 30);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::Alvo("lista de visitas 2 000 000 visitas / junção nua", g_juncao > 0 ? g_lista / g_juncao : -1, 3.0)) status = 1;
        if (!zvbench::Alvo("reagendar 5 000 visitas / update nu", g_update > 0 ? g_reagendar / g_update : -1, 2.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_visitas: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
