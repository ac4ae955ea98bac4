// Cost of recalculating a company's commissions for a period (f_recalcular_comissao) against
// a bare UPDATE ... FROM that writes the same percentage columns of the same order and invoice
// items, over 2 000 and 1 000 000 order items (a year) with twice as many invoice items (the
// items' own row triggers are paid by both sides). Every iteration changes the commission line
// first, so both rewrite every item. Targets: at most 2x the bare update, and linear in the
// items (the per-item time of the larger size at most 1.5x that of the smaller).
// An invoice of the company saved (header and 20 items, one transaction) while a run goes on
// in another session takes at most 2x the same save alone (the median of 21 saves each): the
// run locks only the items it rewrites, never the invoices being written meanwhile.
// The run is long by nature (minutes): at 1 000 000 the recalculation and the bare update each
// rewrite three million items once. The invoices and items are loaded with their row triggers
// off (CargaNotas.h) and the run under the saves is cancelled once they are measured.
//
//   bench_recalculo_comissao [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "CargaNotas.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int kEmpresa = 9892;
int64_t g_itens = -1;
int g_rodada = 0;
double g_notaSozinha = 0, g_notaDurante = 0;   // median seconds of one invoice save

// The invoices' own columns and their values for invoice g of the load (its registration time
// cad and issue date d), and the items' for item k of invoice o (its product p).
const char *const kColunasNfRecalculo = "nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfrcaparcod, nfcadhorario, nfdtemi, nfpvcod";
const char *const kValoresNfRecalculo = "91000000 + g, :0, 98921, g, 'B', 'IM', 98921, cad, d, 91000000 + g";
const char *const kCadastroNfRecalculo = "timestamp '2025-01-01' + (g % 365) * interval '1 day'";
const char *const kEmissaoNfRecalculo = "date '2025-01-01' + g % 365";
const char *const kColunasNfiRecalculo = "nfinfcod, nfiprocod, nfiqtde, nfivl";
const char *const kValoresNfiRecalculo = "91000000 + o, p, 1, 10";
const char *const kProdutoNfiRecalculo = "98920001 + (o * 20 + k) % 1000";

// Orders of 10 items, each order with one invoice of 20 items, spread over 2025, all of one
// representative paid per product, products of one commission category.
void PrepararItens(int64_t itensPedido)
{
    if (g_itens == itensPedido) return;
    ExecutarComando(QStringLiteral("delete from nf where nfempparcod = :0"), kEmpresa);
    ExecutarComando(QStringLiteral("delete from pv where pvempparcod = :0"), kEmpresa);
    for (const char *sql : {"insert into par (parcod, pardes, parsit) values (9892, 'EMPRESA BENCH COMISSAO', 'A'), (98921, 'RCA BENCH', 'A') "
                            "on conflict do nothing",
                            "insert into emp (empparcod) values (9892) on conflict do nothing",
                            "insert into cr (crcod, crdes) values (9892, 'CAT BENCH') on conflict do nothing",
                            "insert into ce (cecod, cedes) values (9892, 'CE BENCH') on conflict do nothing",
                            "insert into rca (rcaparcod, rcacrcod, rca_tipo_comissao) values (98921, 9892, 'P') on conflict do nothing",
                            "insert into est (estempparcod, estprocod, estcecod) select 9892, 98920000 + g, 9892 from generate_series(1, 1000) g "
                            "on conflict do nothing",
                            "delete from comissao where comisscatcomcod = 9892",
                            "insert into comissao (comisscatcomcod, comisscecod, comissempparcod, comissperccom, comisspercmax) values (9892, 9892, 9892, 1, 10)"})
        ExecutarComando(QString::fromLatin1(sql));
    const int pedidos = int(itensPedido / 10);
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvrcaparcod, pvcadhorario) select 91000000 + g, :0, 98921, "
                                   "timestamp '2025-01-01' + (g % 365) * interval '1 day' from generate_series(1, :1) g"),
                    {kEmpresa, pedidos});
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq) "
                                   "select 91000000 + o, :0, 98920001 + (o * 10 + k) % 1000, 1, k from generate_series(1, :1) o cross join generate_series(0, 9) k"),
                    {kEmpresa, pedidos});
    // the invoices and their items set-based with nf's and nfi's row triggers off (CargaNotas.h:
    // through them the two million items took minutes); the columns the triggers fill are written
    // by the statements: the older names of the issue date, the value and the product (nfdemi,
    // nfvc, nfivt, nfipprocod), the registration's date and time, the item's header key and the
    // money twins defaulting to 0. A few invoices are then written again through the triggers
    // (rolled back) and must come out the same.
    const QString zerosNf = QString::fromLatin1(kNfGemeasZero), zerosNfi = QString::fromLatin1(kNfiGemeasZero);
    CarregarNotasSemGatilhos([&] {
        ExecutarComando(QStringLiteral("insert into nf (%1, nfdemi, nfvc, nfdlan, nfhlan, %2) select %3, d, 0, cast(cad as date), cast(cad as time), %4 "
                                       "from generate_series(1, :1) g, lateral (select %5 as cad, %6 as d) t")
                            .arg(QLatin1String(kColunasNfRecalculo), zerosNf, QLatin1String(kValoresNfRecalculo), ZerosGemeas(zerosNf),
                                 QLatin1String(kCadastroNfRecalculo), QLatin1String(kEmissaoNfRecalculo)),
                        {kEmpresa, pedidos});
        ExecutarComando(QStringLiteral("insert into nfi (%1, nfipprocod, nfivt, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, %2) "
                                       "select %3, p, 10, :0, 98921, o, 'B', %4 from generate_series(1, :1) o cross join generate_series(0, 19) k, "
                                       "lateral (select %5 as p) t")
                            .arg(QLatin1String(kColunasNfiRecalculo), zerosNfi, QLatin1String(kValoresNfiRecalculo), ZerosGemeas(zerosNfi),
                                 QLatin1String(kProdutoNfiRecalculo)),
                        {kEmpresa, pedidos});
    });
    ConferirNotasSemGatilhos(QStringLiteral("nfcod in (91000001, :0)"), {91000000 + pedidos}, [&] {
        for (const int g : {1, pedidos}) {
            ExecutarComando(QStringLiteral("insert into nf (%1) select %2 from generate_series(cast(:1 as integer), cast(:2 as integer)) g, lateral (select %3 as cad, %4 as d) t")
                                .arg(QLatin1String(kColunasNfRecalculo), QLatin1String(kValoresNfRecalculo), QLatin1String(kCadastroNfRecalculo),
                                     QLatin1String(kEmissaoNfRecalculo)),
                            {kEmpresa, g, g});
            ExecutarComando(QStringLiteral("insert into nfi (%1) select %2 from generate_series(cast(:0 as integer), cast(:1 as integer)) o cross join generate_series(0, 19) k, "
                                           "lateral (select %3 as p) t")
                                .arg(QLatin1String(kColunasNfiRecalculo), QLatin1String(kValoresNfiRecalculo), QLatin1String(kProdutoNfiRecalculo)),
                            {g, g});
        }
    });
    // vacuumed as a year-old table is: the first statement to read the fresh rows would otherwise
    // pay for setting their visibility hints, and the case that runs first would carry it
    for (const char *t : {"pv", "pvi", "nf", "nfi", "est", "comissao"}) ExecutarComando(QStringLiteral("vacuum analyze ") + QString::fromLatin1(t));
    g_itens = itensPedido;
}

// Another percentage each time, untimed: every item is rewritten by the run that follows.
void MudarPercentual()
{
    ++g_rodada;
    ExecutarNu(TControleTransacao::ObterDatabase()->pg(),
               "update comissao set comissperccom = " + std::to_string(1 + g_rodada % 2) + " where comisscatcomcod = 9892");
}

// One run of `sql`, %P standing for the percentage MudarPercentual set.
void Rodar(const char *sql)
{
    const QByteArray comando = QByteArray(sql).replace("%P", QByteArray::number(1 + g_rodada % 2));
    PQclear(ResultadoNu(PQexec(TControleTransacao::ObterDatabase()->pg(), comando.constData()), PGRES_TUPLES_OK));
}

void Executar(benchmark::State &s, const char *sql)
{
    PrepararItens(s.range(0));
    for (auto _ : s) {
        s.PauseTiming();
        MudarPercentual();
        s.ResumeTiming();
        Rodar(sql);
    }
    s.SetItemsProcessed(s.iterations() * s.range(0) * 3);
}

const char *const kRecalculo = "select codigo, mens from f_recalcular_comissao(9892, '2025-01-01', '2025-12-31')";
const char *const kUpdateNu = "with p as (update pvi i set pvicrceperccom = %P, pvicrcecrcod = 9892, pvicecod = 9892 from pv "
                "where pv.pvcod = i.pvipvcod and pv.pvempparcod = 9892 and pv.pvcadhorario >= '2025-01-01' and pv.pvcadhorario < '2026-01-01' "
                "returning 1), n as (update nfi i set nfipcrceperccom = %P, nfipcrcecrcod = 9892, nficecod = 9892 from nf "
                "where nf.nfcod = i.nfinfcod and nf.nfempparcod = 9892 and nf.nfcadhorario >= '2025-01-01' and nf.nfcadhorario < '2026-01-01' "
                "returning 1) select (select count(*) from p), (select count(*) from n)";

void Nosso_Recalculo(benchmark::State &s) { Executar(s, kRecalculo); }
void Libpq_UpdateNu(benchmark::State &s) { Executar(s, kUpdateNu); }

// One invoice of the company in the recalculated period, saved in one transaction on the
// program's connection; its time alone or while another session runs the recalculation. The
// saves during a run share one run (started before the first save, cancelled after the last):
// a run over a year of items takes minutes, and each save only needs one under way.
void SalvarNota(benchmark::State &s, bool durante)
{
    PrepararItens(s.range(0));
    PGconn *c = TControleTransacao::ObterDatabase()->pg();
    PGconn *outra = durante ? PQconnectdb("service=zorvane") : nullptr;
    if (outra && PQstatus(outra) != CONNECTION_OK) {
        s.SkipWithError(PQerrorMessage(outra));
        PQfinish(outra);
        return;
    }
    ++g_rodada;
    PQclear(PQexec(c, QByteArray("update comissao set comissperccom = " + QByteArray::number(1 + g_rodada % 2)
                                 + " where comisscatcomcod = 9892").constData()));
    if (outra) {
        PQsendQuery(outra, "select codigo, mens from f_recalcular_comissao(9892, '2025-01-01', '2025-12-31')");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));   // the run under way
    }
    int sobrepostas = 0, nota = 0;
    std::vector<double> tempos;
    for (auto _ : s) {
        const QByteArray cod = QByteArray::number(92000000 + (++nota));
        const QByteArray sql = "begin; insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfrcaparcod, nfcadhorario, nfdtemi) "
                               "values (" + cod + ", 9892, 98921, " + cod + ", 'C', 'IM', 98921, timestamp '2025-06-30 10:00', date '2025-06-30'); "
                               "insert into nfi (nfinfcod, nfiprocod, nfiqtde, nfivl) select " + cod + ", 98920001 + k, 1, 10 "
                               "from generate_series(0, 19) k; commit";
        const auto inicio = std::chrono::steady_clock::now();
        PGresult *r = PQexec(c, sql.constData());
        const auto fim = std::chrono::steady_clock::now();
        if (Falhou(s, r, PGRES_COMMAND_OK)) break;
        PQclear(r);
        s.SetIterationTime(std::chrono::duration<double>(fim - inicio).count());
        tempos.push_back(std::chrono::duration<double>(fim - inicio).count());
        if (outra) {
            PQconsumeInput(outra);
            if (PQisBusy(outra)) ++sobrepostas;   // the save ended before the run did
        }
        PQclear(PQexec(c, QByteArray("delete from nf where nfcod = " + cod).constData()));
    }
    // the median save: a lock held by the run would slow every save, while one save that meets
    // a checkpoint's flush says nothing about the run
    if (!tempos.empty()) {
        std::nth_element(tempos.begin(), tempos.begin() + tempos.size() / 2, tempos.end());
        (durante ? g_notaDurante : g_notaSozinha) = tempos[tempos.size() / 2];
    }
    if (outra) {
        // the saves are measured: the run, which over a year of items goes on for minutes more,
        // is cancelled (its transaction rolled back) instead of awaited
        if (PGcancel *cancelar = PQgetCancel(outra)) {
            char erro[256];
            PQcancel(cancelar, erro, int(sizeof erro));
            PQfreeCancel(cancelar);
        }
        while (PGresult *x = PQgetResult(outra)) PQclear(x);
        s.counters["sobrepostas"] = sobrepostas;
        PQfinish(outra);
    }
}

void Nosso_NotaSozinha(benchmark::State &s) { SalvarNota(s, false); }
void Nosso_NotaDuranteRecalculo(benchmark::State &s) { SalvarNota(s, true); }

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        const std::vector<int64_t> tamanhos = zvbench::Tamanhos({2000, 1000000});
        // the smaller size's run and bare update in the same turns, fifteen of them (as cases
        // apart, a second each, the ratio went from 1.23x to 2.03x between runs); the larger's,
        // a minute and a half each, once as cases
        zvbench::CasoEmTurnos("Recalculos", tamanhos.front(), PrepararItens,
                              {{"Nosso_Recalculo", [] { Rodar(kRecalculo); }, MudarPercentual},
                               {"Libpq_UpdateNu", [] { Rodar(kUpdateNu); }, MudarPercentual}})
            ->Unit(benchmark::kMillisecond)
            ->Iterations(zvbench::Fumaca() ? 1 : 15);
        for (size_t i = 1; i < tamanhos.size(); ++i) {
            zvbench::Caso("Nosso_Recalculo", Nosso_Recalculo)->Arg(tamanhos[i])->Unit(benchmark::kMillisecond);
            zvbench::Caso("Libpq_UpdateNu", Libpq_UpdateNu)->Arg(tamanhos[i])->Unit(benchmark::kMillisecond);
        }
        // the invoice saved alone and during a run over the largest size
        const int64_t maior = tamanhos.back();
        zvbench::CasoTempoManual("Nosso_NotaSozinha", Nosso_NotaSozinha)->Arg(maior)->Iterations(zvbench::Fumaca() ? 1 : 21)
            ->Unit(benchmark::kMillisecond);
        zvbench::CasoTempoManual("Nosso_NotaDuranteRecalculo", Nosso_NotaDuranteRecalculo)->Arg(maior)
            ->Iterations(zvbench::Fumaca() ? 1 : 21)->Unit(benchmark::kMillisecond);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("recalculo / update nu (2 000)", "Nosso_Recalculo/2000", "Libpq_UpdateNu/2000", 2.0))
            status = 1;
        if (!zvbench::AlvoRazao("recalculo / update nu (1 000 000)", "Nosso_Recalculo/1000000", "Libpq_UpdateNu/1000000", 2.0))
            status = 1;
        if (!zvbench::AlvoLinear("recalculo: tempo por item, 1 000 000 / 2 000", "Nosso_Recalculo/2000", 2000, "Nosso_Recalculo/1000000",
                                 1000000, 1.5))
            status = 1;
        if (!zvbench::Alvo("nota durante o recalculo / sozinha (1 000 000)", g_notaSozinha > 0 ? g_notaDurante / g_notaSozinha : -1, 2.0))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_recalculo_comissao: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
