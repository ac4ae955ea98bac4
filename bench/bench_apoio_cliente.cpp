// Cost of the support desk's customer and agenda lists.
//
// Loading a customer (TExtratoApoio::Abrir: the open titles with f_calc_juros inside their
// SELECT, the purchase figures, the invoice and order histories with the first row's items, the
// pending orders, the charge types, alternative representatives and credit protections, the
// available credit, the sales total and the days without buying) for a customer with 5 000
// invoices, 2 000 open titles and 400 orders, against the same SELECTs sent bare through libpq
// with their values bound. Target: at most 2x the bare SELECTs.
//
// The agenda ("Visitas", the operator's pending visits of one week) and the prospects to call
// back ("Prospect - Retorno", every seller's pending visits of prospects scheduled in one week)
// over 200 000 and 2 000 000 visits: the rows shown are the same, the rest is other sellers'
// history. Target: each list over 2 000 000 visits at most 1.5x its time over 200 000. Each size
// has its own tables of visits and of the customers' realised-visit counts, and a connection of
// its own (EsquemaPorTamanho.h), so the two sizes and both lists are timed in turns, their
// ratios taken turn by turn.
//
//   bench_apoio_cliente [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "CargaNotas.h"
#include "EsquemaPorTamanho.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "desk/AgendaApoio.h"
#include "desk/ExtratoApoio.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kEmpresa = 9870;
constexpr int kCliente = 9871;
constexpr int kOperador = 9872;
constexpr int kPrimeiroCliente = 98710000;   // the agenda's customers
constexpr int kClientesAgenda = 20000;
constexpr int kVisitasOperador = 60;         // the operator's pending visits in the week shown
constexpr int kVisitasProspect = 60;         // prospects' pending visits in the week shown
const QDate kSemana(2026, 6, 1);

double g_nosso = 0, g_nu = 0;                     // seconds per customer load

double Segundos(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

PGconn *pg() { return TControleTransacao::ObterDatabase()->pg(); }

// ":0", ":1" ... of the program's statements as libpq's "$1", "$2" ... (a "::" cast stays).
std::string ParaLibpq(const QString &sql)
{
    static const QRegularExpression marca(QStringLiteral("(?<!:):(\\d+)"));
    QString r;
    qsizetype de = 0;
    for (auto it = marca.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        r += sql.mid(de, m.capturedStart() - de) + QLatin1Char('$') + QString::number(m.captured(1).toInt() + 1);
        de = m.capturedEnd();
    }
    r += sql.mid(de);
    return r.toStdString();
}

struct TSelectNu {
    std::string sql;
    std::vector<std::string> valores;
};

bool ExecutarNu(benchmark::State &s, const TSelectNu &c)
{
    std::vector<const char *> v;
    for (const std::string &x : c.valores) v.push_back(x.c_str());
    PGresult *r = PQexecParams(pg(), c.sql.c_str(), int(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
    if (Falhou(s, r, PGRES_TUPLES_OK)) return false;
    PQclear(r);
    return true;
}

// The customer: 5 000 sales invoices of the company, 2 000 open titles (a third overdue),
// 400 orders (half invoiced), charge types, representatives and protections.
void PrepararCliente()
{
    const QStringList comandos{
        QStringLiteral("insert into par (parcod, pardes, parcnpjcpf, parsit) values (9870, 'EMPRESA APOIO CLIENTE', '11111111000191', 'A'), "
                       "(9871, 'CLIENTE APOIO EXTRATO', '12345678000199', 'A'), (9872, 'OPERADOR APOIO AGENDA', '', 'A') on conflict do nothing"),
        QStringLiteral("insert into emp (empparcod) values (9870) on conflict do nothing"),
        QStringLiteral("insert into conf (confempparcod) values (9870) on conflict do nothing"),
        QStringLiteral("insert into cli (cliparcod, clilim) values (9871, 100000) on conflict do nothing"),
        QStringLiteral("insert into rca (rcaparcod) values (9872) on conflict do nothing"),
        QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod) values (9870, 'VENDA APOIO', 'G', 'S', 'VE') on conflict do nothing"),
        QStringLiteral("insert into tc (tccod, tcdes, tctdoc) values (9870, 'BOLETO APOIO', 'BL') on conflict do nothing"),
        QStringLiteral("insert into pp (ppcod, ppdes) values (9870, '30 DIAS APOIO') on conflict do nothing"),
        QStringLiteral("insert into clitc (clitccliparcod, clitctccod, clitcseq) values (9871, 9870, 1) on conflict do nothing"),
        QStringLiteral("insert into clirca (clircacliparcod, clircarcaparcod) values (9871, 9872) on conflict do nothing"),
        QStringLiteral("delete from nf where nfparcod = 9871"),
        QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfdemi, nfvl, nfvc, nfrcaparcod) "
                       "select 98700000 + g, 9870, 9871, g, '1', 9870, 'FT', date '2021-01-01' + (g * 1800 / 5000), "
                       "date '2021-01-01' + (g * 1800 / 5000), 100 + g % 50, 100 + g % 50, 9872 from generate_series(1, 5000) g"),
        QStringLiteral("delete from doc where docdevparcod = 9871"),
        QStringLiteral("insert into doc (docempparcod, doctipo, docsta, docv, docdlan, docdvenc, docdevparcod, doctccod) "
                       "select 9870, 'CRC', 'LA', 100 + g % 70, localtimestamp - interval '60 days', current_date - 40 + (g % 120), 9871, 9870 "
                       "from generate_series(1, 2000) g"),
        QStringLiteral("delete from pv where pvcliparcod = 9871"),
        QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvparcod, pvopnfcod, pvtccod, pvppcod, pvdprog, pvsta, pvca, pvdlanc, "
                       "pvbloq, pvsit, pvvt) select 98700000 + g, 98700000 + g, 9870, 9871, 9872, 9870, 9870, 9870, current_date, "
                       "case when g % 2 = 0 then 'FT' else 'AA' end, 'CC', localtimestamp - make_interval(days => g), 'N', '', 100 "
                       "from generate_series(1, 400) g"),
        QStringLiteral("analyze nf"),
        QStringLiteral("analyze doc"),
        QStringLiteral("analyze pv"),
    };
    for (const QString &c : comandos) ExecutarComando(c);
}

// The same SELECTs as the load, with the values it binds.
std::vector<TSelectNu> SelectsNus(const TExtratoApoio &e)
{
    const std::string cli = std::to_string(kCliente), emp = std::to_string(kEmpresa);
    auto pedido = [&](const TDataSet &lista) {
        const QVariantList r = SelecionarValor(QString::fromStdString(
            "select pvcod, pvempparcod from pv where pvcliparcod = " + cli + " and pvsta " +
            (&lista == &e.QHistPV ? "in" : "not in") + " ('FT','EX','RJ','RE') order by pvdlanc desc limit 1")).toList();
        return std::vector<std::string>{std::to_string(ValorInteiro(r.value(0))), std::to_string(ValorInteiro(r.value(1)))};
    };
    const QVariantList nota =
        SelecionarValor(QStringLiteral("select nfparcod, nfnum, nfserie, nfempparcod from nf where nfparcod = :0 order by nfdemi desc limit 1"), kCliente)
            .toList();
    std::vector<TSelectNu> r{
        {"select f_calc_clilimdisp($1,$2)", {emp, cli}},
        {ParaLibpq(e.QueryExt.sql()), {cli}},
        {ParaLibpq(e.QDados.sql()), {cli, cli, cli}},
        {ParaLibpq(e.QueryNF.sql()), {cli}},
        {ParaLibpq(e.QueryNFI.sql()),
         {std::to_string(ValorInteiro(nota.value(0))), std::to_string(ValorInteiro(nota.value(1))), ValorTexto(nota.value(2)).toStdString(),
          std::to_string(ValorInteiro(nota.value(3)))}},
        {ParaLibpq(e.QiPV.sql()), {cli}},
        {ParaLibpq(e.QiPVI.sql()), pedido(e.QiPV)},
        {ParaLibpq(e.QHistPV.sql()), {cli}},
        {ParaLibpq(e.QHistPVI.sql()), pedido(e.QHistPV)},
        {ParaLibpq(e.QueryCliTC.sql()), {cli}},
        {ParaLibpq(e.QueryCliRCA.sql()), {cli}},
        {ParaLibpq(e.QueryCliPCred.sql()), {cli}},
        {"select coalesce(sum(nfvc), 0) from nf join opnf on nfopnfcod = opnfcod and opnftopnfcod = 'VE' and opnfnat = 'S' "
         "where nfparcod = $1 and nfsta <> 'EX' and nfempparcod = $2",
         {cli, emp}},
        {"select (select count(pvcod) from pv where pvcliparcod=$1 and pvempparcod=$2 and pvsta not in ('EX','NC','RJ')), "
         "(select extract(day from localtimestamp - max(pvdlanc))::integer from pv where pvcliparcod=$3 and pvempparcod=$4)",
         {cli, emp, cli, emp}},
    };
    return r;
}

void CarregarCliente(benchmark::State &s)
{
    PrepararCliente();
    TExtratoApoio extrato;
    const std::vector<TSelectNu> nus = SelectsNus(extrato);
    double nosso = 0, nu = 0;
    int n = 0;
    for (auto _ : s) {
        auto t0 = std::chrono::steady_clock::now();
        extrato.Abrir(kCliente, kEmpresa);
        nosso += Segundos(t0);
        if (extrato.QueryNF.quantidadeRegistros() != 5000 || extrato.QueryExt.quantidadeRegistros() != 2000 || !extrato.PendenciaFinanceira()) {
            s.SkipWithError("extrato incompleto");
            break;
        }
        t0 = std::chrono::steady_clock::now();
        bool ok = true;
        for (const TSelectNu &c : nus) ok = ok && ExecutarNu(s, c);
        nu += Segundos(t0);
        if (!ok) break;
        ++n;
    }
    if (n > 0) {
        g_nosso = nosso / n;
        g_nu = nu / n;
        s.counters["razao"] = g_nosso / g_nu;
    }
}

// The agenda's customers (a tenth of them prospects, sales area 1), once, in the program's tables.
void PrepararClientesAgenda()
{
    static bool feito = false;
    if (feito) return;
    feito = true;
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parsit) select :0 + g, 'CLIENTE AGENDA ' || g, 'A' "
                                   "from generate_series(0, :1) g on conflict do nothing"),
                    {kPrimeiroCliente, kClientesAgenda - 1});
    ExecutarComando(QStringLiteral("insert into cli (cliparcod, cli_av_codigo) select :0 + g, case when g % 10 = 0 then 1 else 2 end "
                                   "from generate_series(0, :1) g on conflict (cliparcod) do update set cli_av_codigo = excluded.cli_av_codigo"),
                    {kPrimeiroCliente, kClientesAgenda - 1});
    ExecutarComando(QStringLiteral("analyze cli"));
    ExecutarComando(QStringLiteral("analyze par"));
}

// The visits of a size (EsquemaPorTamanho.h: each size its own table of visits, the customers
// the program's): the operator's and the prospects' pending visits of the week shown, every
// other visit another seller's, scheduled and realised before it.
std::unique_ptr<EsquemasPorTamanho> g_visitas;

void PrepararVisitas(int64_t visitas)
{
    PrepararClientesAgenda();
    if (g_visitas->existe(visitas)) return;
    g_visitas->criar(visitas, [](int64_t visitas) {
        // the rows the lists show: the operator's week, the prospects' week
        ExecutarComando(QStringLiteral("insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_cod_vendedor, visitas_dlan, visitas_nat) "
                                       "select :0 + (g * 7) % :1, cast(:2 as timestamp) + make_interval(hours => g), :3, cast(:4 as timestamp) - interval '10 days', 'I' "
                                       "from generate_series(1, :5) g"),
                        {kPrimeiroCliente, kClientesAgenda, QDateTime(kSemana, QTime(8, 0)), kOperador, QDateTime(kSemana, QTime(8, 0)), kVisitasOperador});
        ExecutarComando(QStringLiteral("insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_cod_vendedor, visitas_dlan, visitas_nat) "
                                       "select :0 + :1 / 2 + (g * 10) % (:2 / 2), cast(:3 as timestamp) + make_interval(hours => g), 9000 + g % 50, cast(:4 as timestamp) - interval '10 days', 'I' "
                                       "from generate_series(1, :5) g"),
                        // the prospects sit in the upper half: one open visit per customer
                        {kPrimeiroCliente, kClientesAgenda, kClientesAgenda, QDateTime(kSemana, QTime(8, 0)), QDateTime(kSemana, QTime(8, 0)), kVisitasProspect});
        // the history: other sellers' visits, realised, spread over the years before the week
        // (the size's indexes built again after the load, CargaNotas.h)
        EmTransacao([&] {
            CarregarComIndicesRefeitos(QStringLiteral("visitas"), [&] {
                ExecutarComando(QStringLiteral("insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_data_realizacao, visitas_cod_vendedor, "
                                               "visitas_cod_vendedor_realizou, visitas_dlan, visitas_nat) "
                                               "select :0 + g % :1, t, t + interval '1 hour', 9000 + g % 300, 9000 + g % 300, t - interval '5 days', 'I' "
                                               "from (select g, cast(:2 as timestamp) - make_interval(mins => cast(g as integer)) as t "
                                               "from generate_series(cast(:3 as integer), cast(:4 as integer)) g) x"),
                                {kPrimeiroCliente, kClientesAgenda, QDateTime(kSemana.addDays(-1), QTime(0, 0)), qlonglong(kVisitasOperador + kVisitasProspect + 1),
                                 qlonglong(visitas)});
            });
        });
        // the customers' counts of realised visits, as the visits' triggers keep them in the
        // program's tables (the size's copies have no trigger)
        ExecutarComando(QStringLiteral("insert into visitas_realizadas_cli (vrc_cliparcod, vrc_qtde) select visitas_cliparcod, count(*) from visitas "
                                       "where visitas_data_realizacao is not null group by visitas_cliparcod"));
    });
}

int AbrirLista(const TConsultaApoio &c)
{
    TDataSet ds(c.sql);
    for (int i = 0; i < c.parametros.size(); ++i) ds.definirParametro(i, c.parametros[i]);
    ds.abrir();
    return ds.quantidadeRegistros();
}

TConsultaApoio ConsultaAgenda()
{
    TFiltroAgendaApoio f;
    f.inicio = kSemana;
    f.fim = kSemana.addDays(6);
    f.operador = kOperador;
    return MontarAgendaApoio(f);
}

TConsultaApoio ConsultaProspects()
{
    TFiltroProspectApoio f;
    f.data = DataProspectApoio::Agendamento;
    f.inicio = kSemana;
    f.fim = kSemana.addDays(6);
    return MontarProspectApoio(f);
}

void AbrirAgenda()
{
    if (AbrirLista(ConsultaAgenda()) != kVisitasOperador) throw std::runtime_error("agenda do operador incompleta");
}

void AbrirProspects()
{
    if (AbrirLista(ConsultaProspects()) <= 0) throw std::runtime_error("nenhum prospect listado");
}

// Both lists at both sizes timed in turns (fumaca.h), each size on its own connection (made the
// program's before its turn, untimed): timed as cases a minute apart, the table grown in
// between, what ran beside each size moved the ratio (prospects 1.21x, 1.36x, 1.58x in three runs).
std::vector<zvbench::Turno> TurnosListas(const std::vector<int64_t> &tamanhos)
{
    std::vector<zvbench::Turno> turnos;
    for (int64_t n : tamanhos) {
        const auto usar = [n] { g_visitas->usar(n); };
        turnos.push_back({"Agenda_" + std::to_string(n), AbrirAgenda, usar});
        turnos.push_back({"Prospects_" + std::to_string(n), AbrirProspects, usar});
    }
    return turnos;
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
        zvbench::Caso("CarregarCliente", CarregarCliente)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(zvbench::Fumaca() ? 1 : 20);
        g_visitas = std::make_unique<EsquemasPorTamanho>(QStringLiteral("bench_apoio_visitas"), QStringList{"visitas", "visitas_realizadas_cli"});
        const std::vector<int64_t> tamanhos = zvbench::Tamanhos({200000, 2000000});
        const int64_t maior = tamanhos.back();
        zvbench::CasoEmTurnos("Listas", maior,
                              [tamanhos](int64_t) {
                                  for (int64_t n : tamanhos) {
                                      PrepararVisitas(n);
                                      // planned and their pages read once, as lists a window reopens
                                      g_visitas->usar(n);
                                      AbrirAgenda();
                                      AbrirProspects();
                                  }
                              },
                              TurnosListas(tamanhos))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(zvbench::Fumaca() ? 1 : 300);
        status = zvbench::Executar(argc, argv);
        TControleTransacao::DefinirDatabase(banco.banco());
        g_visitas.reset();
        if (!zvbench::Alvo("carregar cliente de 5 000 notas e 2 000 títulos / selects nus", g_nu > 0 ? g_nosso / g_nu : -1, 2.0)) status = 1;
        // each iteration's ratio of the two sizes, their median (Alvos.h, AlvoRazaoPareada): the
        // medians of each size apart gave 1.54x for the prospects in a run of every program
        if (!zvbench::AlvoRazaoPareada("agenda do operador 2 000 000 / 200 000 visitas", "Agenda_2000000/2000000", "Agenda_200000/2000000", 1.5))
            status = 1;
        if (!zvbench::AlvoRazaoPareada("prospects a retornar 2 000 000 / 200 000 visitas", "Prospects_2000000/2000000", "Prospects_200000/2000000",
                                       1.5))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_apoio_cliente: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
