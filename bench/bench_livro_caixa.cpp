// Cash book: B boxes with movements every day over Y years (5 M movements over 5 years and
// 300 boxes at full size), closed month by month with their balances.
//
// Targets (checked after a full run, reported always):
//   - one box-month statement (TExtratoCaixa::SQLMovimentos) costs at most 3x the bare select
//     of its rows: its balances never scan the box's history; both measured as a station
//     repeats them (each run untimed until the server keeps its plan), the first run of the
//     session printed apart;
//   - f_retornar_saldo_anterior for every box at the end of the fifth year costs at most 2x
//     the same call at the end of the first year.
//
//   bench_livro_caixa [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, 3 boxes over 60 days, one iteration, no target checked.
#include "BancoBench.h"
#include "fumaca.h"

#include "finance/cash/ExtratoCaixa.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

namespace {

constexpr int Empresa = 1;
constexpr int PrimeiroCaixa = 50000;
const QDate Inicio(2001, 1, 1);
int g_caixas = 300;
int g_dias = 5 * 365;
int g_porDia = 9;   // per box and day: 300 x 1825 x 9 = 4.9 M
double g_extrato = 0, g_linhas = 0, g_saldo1 = 0, g_saldo5 = 0;

double Segundos(const std::chrono::steady_clock::time_point &desde)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

void Preparar()
{
    const int ultimo = PrimeiroCaixa + g_caixas - 1;
    ExecutarComando(QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes) select c, :0, 'CAIXA BENCH LIVRO ' || c from generate_series(cast(:1 as integer), cast(:2 as integer)) as c"
                                   " on conflict do nothing"),
                    {Empresa, PrimeiroCaixa, ultimo});
    ExecutarComando(QStringLiteral("delete from cxf where cxfcxcod between :0 and :1"), {PrimeiroCaixa, ultimo});
    ExecutarComando(QStringLiteral("delete from cxmv where cxmvcxcod between :0 and :1"), {PrimeiroCaixa, ultimo});
    ExecutarComando(QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvtipo, cxmvcxcod, cxmvv, cxmvsta, cxmv_d_conc, cxmvdlanc, cxmv_conta_id)"
                                   " select :0, nextval('seq_cxmv'), case when i % 3 = 0 then 'D' else 'C' end, c, (i % 500) + 0.25, 'B',"
                                   " cast(:1 as date) + d, cast(:2 as date) + d, 40"
                                   " from generate_series(cast(:3 as integer), cast(:4 as integer)) as b(c), generate_series(0, cast(:5 as integer)) as g(d),"
                                   " generate_series(1, cast(:6 as integer)) as h(i)"),
                    {Empresa, Inicio, Inicio, PrimeiroCaixa, ultimo, g_dias - 1, g_porDia});
    // a closing at each month's end with the balance of the box at that day's end
    ExecutarComando(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfdlanc, cxfsaldo)"
                                   " select :0, cxmvcxcod, dia, dia, sum(vlmov) over (partition by cxmvcxcod order by dia)"
                                   "   from (select cxmvcxcod, cast(date_trunc('month', cxmv_d_conc) + interval '1 month' - interval '1 day' as date) as dia,"
                                   "                sum(case cxmvtipo when 'C' then cxmvv else -cxmvv end) as vlmov"
                                   "           from cxmv where cxmvcxcod between :1 and :2 and cxmvsta = 'B' group by 1, 2) as m"
                                   "  where dia < :3"),
                    {Empresa, PrimeiroCaixa, ultimo, Inicio.addDays(g_dias - 1)});
    ExecutarComando(QStringLiteral("analyze cxmv"));
    ExecutarComando(QStringLiteral("analyze cxf"));
}

void Extrato(benchmark::State &s)
{
    TFiltrosExtrato f;
    f.caixas = {PrimeiroCaixa + g_caixas / 2};
    f.ate = Inicio.addDays(g_dias - 1);
    f.de = QDate(f.ate.year(), f.ate.month(), 1);
    const TFiltroSQL sql = TExtratoCaixa::SQLMovimentos(f);
    double extrato = 0, linhas = 0;
    int n = 0;
    const QString linhasSql = QStringLiteral("select * from cxmv where cxmvcxcod = :0 and cxmvsta = 'B' and cxmv_d_conc between :1 and :2"
                                             " order by cxmv_d_conc, cxmvcod");
    // both statements run untimed first, as a station that has opened the statement before: from
    // its second run the query layer executes a statement prepared on the connection, and the
    // server plans a prepared statement afresh for its first five executions before it keeps a
    // plan; the first run's cost (parsing and planning the statement's view) is printed apart
    if (!zvbench::Fumaca()) {
        const auto t = std::chrono::steady_clock::now();
        AbrirConsulta(sql.sql, sql.valores);
        std::printf("extrato, primeira execução na sessão: %.2f ms\n", Segundos(t) * 1e3);
        for (int i = 0; i < 6; ++i) {
            AbrirConsulta(sql.sql, sql.valores);
            AbrirConsulta(linhasSql, {f.caixas.first(), f.de, f.ate});
        }
    }
    for (auto _ : s) {
        auto t = std::chrono::steady_clock::now();
        const auto q = AbrirConsulta(sql.sql, sql.valores);
        extrato += Segundos(t);
        s.PauseTiming();
        t = std::chrono::steady_clock::now();
        const auto b = AbrirConsulta(linhasSql, {f.caixas.first(), f.de, f.ate});
        linhas += Segundos(t);
        if (q->quantidadeLinhas() != b->quantidadeLinhas() || q->vazia()) throw std::runtime_error("extrato incompleto");
        ++n;
        s.ResumeTiming();
    }
    if (n) {
        g_extrato = extrato / n;
        g_linhas = linhas / n;
    }
}

void SaldoAnterior(benchmark::State &s)
{
    const QDate dia = Inicio.addDays(int(s.range(0)) - 1);
    double total = 0;
    int n = 0;
    for (auto _ : s) {
        const auto t = std::chrono::steady_clock::now();
        const auto q = AbrirConsulta(QStringLiteral("select sum(fretsaldovlsaldo) from f_retornar_saldo_anterior(:0)"), {dia});
        total += Segundos(t);
        if (q->vazia()) throw std::runtime_error("sem saldo");
        ++n;
    }
    if (n) (s.range(0) >= g_dias ? g_saldo5 : g_saldo1) = total / n;
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    BancoBench banco;
    EmpresaAtual = Empresa;
    if (zvbench::Fumaca()) {
        g_caixas = 3;
        g_dias = 60;
        g_porDia = 3;
    }
    Preparar();
    const int iteracoes = zvbench::Fumaca() ? 1 : 5;
    zvbench::Caso("ExtratoMesDeUmCaixa", Extrato)->Unit(benchmark::kMillisecond)->Iterations(iteracoes);
    zvbench::Caso("SaldoAnteriorTodosCaixas", SaldoAnterior)
        ->Arg(std::min(365, g_dias - 1))
        ->Arg(g_dias)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iteracoes);
    int status = zvbench::Executar(argc, argv);
    if (!zvbench::Alvo("extrato de um caixa-mês / select das linhas", g_linhas > 0 ? g_extrato / g_linhas : -1, 3.0)) status = 1;
    if (!zvbench::Alvo("saldo anterior, 5 anos / 1 ano", g_saldo1 > 0 ? g_saldo5 / g_saldo1 : -1, 2.0)) status = 1;
    return zvbench::Concluir(status);
}
