// The statement of management accounts for one account group and one month, over generated
// cash movements: the statement as the window runs it (SelecionarDemonstrativoContas: the
// rows into the grid's dataset, count and total) against the bare filtered SELECT of the same
// rows through libpq on the same connection. Target, measured in one run: at most 2x.
//
// The movements go to company 77 (codes from 80 000 001), spread over 20 generated groups of
// 10 accounts each and five years of reconciliation dates, one in ten not settled. They are
// generated again whenever their count differs from the case's size.
//
//   bench_demonstrativo_contas [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, 20 000 movements, every case once, no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "CargaNotas.h"
#include "fumaca.h"

#include "finance/titles/registers/DemonstrativoContas.h"
#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <libpq-fe.h>
#include <map>
#include <stdexcept>

namespace {

constexpr int kEmpresa = 77;
constexpr int kPrimeiroMov = 80000000;
constexpr int kPrimeiroGrupo = 970000;
constexpr int kPrimeiraConta = 970000;
constexpr int kGrupo = kPrimeiroGrupo + 7;
std::map<std::string, double> g_tempos;   // case -> seconds per statement

FiltroDemContas filtroMes()
{
    FiltroDemContas f;
    f.grupo = kGrupo;
    f.inicio = QDate(2024, 3, 1);
    f.fim = QDate(2024, 3, 31);
    return f;
}

void GerarMovimentos(int64_t n)
{
    ExecutarComando(QStringLiteral("insert into grupo_conta (gc_id, gc_descricao, gc_codigo) "
                                   "select :0 + g, 'GRUPO BENCH ' || g, 'B' || g from generate_series(0, 19) as s(g) on conflict do nothing"),
                    kPrimeiroGrupo);
    ExecutarComando(QStringLiteral("insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_gc_id) "
                                   "select :0 + c, 'CONTA BENCH ' || c, 'B.' || c, 'D', 'V', :1 + c / 10 "
                                   "from generate_series(0, 199) as s(c) on conflict do nothing"),
                    {kPrimeiraConta, kPrimeiroGrupo});
    const int64_t existentes = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from cxmv where cxmvempparcod = :0"), kEmpresa));
    if (existentes == n) return;
    ExecutarComando(QStringLiteral("delete from cxmv where cxmvempparcod = :0"), kEmpresa);
    // millions of rows: cxmv's indexes built again after the load (CargaNotas.h)
    EmTransacao([&] {
        CarregarComIndicesRefeitos(QStringLiteral("cxmv"), [&] {
            ExecutarComando(QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvsta, cxmvv, cxmv_conta_id, cxmv_d_conc, cxmvobs) "
                                           "select :0, :1 + i, case when i % 10 = 0 then 'A' else 'B' end, ((cast(i as bigint) * 7919) % 100000) / 100.0, "
                                           ":2 + (i * 31) % 200, date '2021-01-01' + (i % 1826), 'MOV ' || i "
                                           "from generate_series(1, cast(:3 as integer)) as s(i)"),
                            {kEmpresa, kPrimeiroMov, kPrimeiraConta, qlonglong(n)});
        });
    });
    ExecutarComando(QStringLiteral("analyze cxmv"));
}

double segundos(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void Nosso_Demonstrativo(benchmark::State &s)
{
    GerarMovimentos(s.range(0));
    TDataSet ds;
    const FiltroDemContas f = filtroMes();
    double total = 0;
    ResumoDemContas r;
    for (auto _ : s) {
        const auto t0 = std::chrono::steady_clock::now();
        ds.fechar();
        r = SelecionarDemonstrativoContas(ds, f);
        total += segundos(t0);
        benchmark::DoNotOptimize(r.quantidade);
    }
    s.counters["linhas"] = r.quantidade;
    if (s.iterations() > 0) g_tempos["nosso"] = total / double(s.iterations());
}

void Libpq_SelectFiltrado(benchmark::State &s)
{
    GerarMovimentos(s.range(0));
    const ConsultaDemContas c = MontarDemonstrativoContas(filtroMes());
    // the same text with libpq's placeholders
    QString sql = c.sql;
    for (int i = int(c.parametros.size()) - 1; i >= 0; --i)
        sql.replace(QStringLiteral(":") + QString::number(i), QStringLiteral("$") + QString::number(i + 1));
    const QByteArray texto = sql.toUtf8();
    const QByteArray grupo = QByteArray::number(kGrupo);
    const QByteArray inicio = filtroMes().inicio.toString(Qt::ISODate).toUtf8(), fim = filtroMes().fim.toString(Qt::ISODate).toUtf8();
    const char *v[3] = {grupo.constData(), inicio.constData(), fim.constData()};
    PGconn *con = TControleTransacao::ObterDatabase()->pg();
    double total = 0;
    int linhas = 0;
    for (auto _ : s) {
        const auto t0 = std::chrono::steady_clock::now();
        PGresult *r = PQexecParams(con, texto.constData(), 3, nullptr, v, nullptr, nullptr, 0);
        if (Falhou(s, r, PGRES_TUPLES_OK)) break;
        linhas = PQntuples(r);
        PQclear(r);
        total += segundos(t0);
    }
    s.counters["linhas"] = linhas;
    if (s.iterations() > 0) g_tempos["libpq"] = total / double(s.iterations());
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        for (int64_t n : zvbench::Tamanhos({20000, 5000000})) {
            zvbench::Caso("Nosso_Demonstrativo", Nosso_Demonstrativo)->Arg(n)->Unit(benchmark::kMillisecond);
            zvbench::Caso("Libpq_SelectFiltrado", Libpq_SelectFiltrado)->Arg(n)->Unit(benchmark::kMillisecond);
        }
        status = zvbench::Executar(argc, argv);
        const bool medido = g_tempos.count("nosso") && g_tempos.count("libpq") && g_tempos["libpq"] > 0;
        if (!zvbench::Alvo("demonstrativo / select filtrado", medido ? g_tempos["nosso"] / g_tempos["libpq"] : -1, 2.0)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_demonstrativo_contas: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
