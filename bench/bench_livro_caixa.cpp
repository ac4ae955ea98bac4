// Cash book: B boxes with movements every day over Y years (5 M movements over 5 years and
// 300 boxes at full size), closed month by month with their balances.
//
// Targets (checked after a full run, reported always):
//   - one box-month statement (TExtratoCaixa::SQLMovimentos) costs at most 3x the bare
//     statement a hand-written client sends to fill the same grid: the box's movements of the
//     month with the descriptions the grid shows joined by hand (box, document, charge type,
//     party, account, cost centre, employee, movement type), the box's balance before the month
//     from its last closing, and each row's day-start and running balance by window sums. Its
//     balances never scan the box's history. Both measured as a station repeats them (each run
//     untimed until the server keeps its plan), the first run of the session printed apart,
//     and timed in turns (zvbench::CasoEmTurnos) with the bare select of the movements alone
//     (every column of cxmv, no description, no balance). That select was the baseline: it
//     left out work the grid needs (docs/desempenho.md, Baselines); its ratio is still
//     printed, for information;
//   - f_retornar_saldo_anterior for every box at the end of the fifth year costs at most 2x
//     the same call at the end of the first year; each run once untimed first, on vacuumed
//     tables (the first call at a day reads its month from disk); the two days are timed in
//     turns (zvbench::CasoTamanhosEmTurnos).
//
//   bench_livro_caixa [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, 3 boxes over 60 days, one iteration, no target checked.
#include "BancoBench.h"
#include "CargaNotas.h"
#include "fumaca.h"

#include "finance/cash/ExtratoCaixa.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr int Empresa = 1;
constexpr int PrimeiroCaixa = 50000;
const QDate Inicio(2001, 1, 1);
int g_caixas = 300;
int g_dias = 5 * 365;
int g_porDia = 9;   // per box and day: 300 x 1825 x 9 = 4.9 M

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
    // millions of movements: cxmv's indexes built again after the load (CargaNotas.h)
    EmTransacao([&] {
        CarregarComIndicesRefeitos(QStringLiteral("cxmv"), [&] {
            ExecutarComando(QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvtipo, cxmvcxcod, cxmvv, cxmvsta, cxmv_d_conc, cxmvdlanc, cxmv_conta_id)"
                                           " select :0, nextval('seq_cxmv'), case when i % 3 = 0 then 'D' else 'C' end, c, (i % 500) + 0.25, 'B',"
                                           " cast(:1 as date) + d, cast(:2 as date) + d, 40"
                                           " from generate_series(cast(:3 as integer), cast(:4 as integer)) as b(c), generate_series(0, cast(:5 as integer)) as g(d),"
                                           " generate_series(1, cast(:6 as integer)) as h(i)"),
                            {Empresa, Inicio, Inicio, PrimeiroCaixa, ultimo, g_dias - 1, g_porDia});
        });
    });
    // a closing at each month's end with the balance of the box at that day's end
    ExecutarComando(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfdlanc, cxfsaldo)"
                                   " select :0, cxmvcxcod, dia, dia, sum(vlmov) over (partition by cxmvcxcod order by dia)"
                                   "   from (select cxmvcxcod, cast(date_trunc('month', cxmv_d_conc) + interval '1 month' - interval '1 day' as date) as dia,"
                                   "                sum(case cxmvtipo when 'C' then cxmvv else -cxmvv end) as vlmov"
                                   "           from cxmv where cxmvcxcod between :1 and :2 and cxmvsta = 'B' group by 1, 2) as m"
                                   "  where dia < :3"),
                    {Empresa, PrimeiroCaixa, ultimo, Inicio.addDays(g_dias - 1)});
    // vacuumed as well as analysed: the load is millions of rows in one statement, which
    // autovacuum otherwise vacuums at some moment of the run, and until then every read of the
    // covering index also fetches each row's page; a box in use has been vacuumed long before
    ExecutarComando(QStringLiteral("vacuum analyze cxmv"));
    ExecutarComando(QStringLiteral("vacuum analyze cxf"));
}

// The grid's rows as a hand-written client asks for them (one box, one month, no other filter):
// the same columns as the statement, the descriptions joined straight on cxmv, the balance
// before the month from the box's last closing and the movements after it, and the balances
// of each row by two window sums. :0 box, :1 first day, :2 last day (named first in that order:
// a repeated placeholder takes its first occurrence's value).
const QString kGradeNua = QStringLiteral(
    "with ab as materialized (select coalesce(f.cxfsaldo, 0)"
    "   + coalesce((select sum(case m.cxmvtipo when 'C' then m.cxmvv else -m.cxmvv end) from cxmv m"
    "                where m.cxmvcxcod = u.caixa and m.cxmvsta = 'B' and m.cxmv_d_conc < u.de"
    "                  and m.cxmv_d_conc > coalesce(f.dia, date '0001-01-01')), 0) as saldo"
    "  from (select cast(:0 as integer) as caixa, cast(:1 as date) as de, cast(:2 as date) as ate) as u"
    "  left join lateral (select cast(cxfdfech as date) as dia, cxfsaldo from cxf where cxfcxcod = u.caixa and cxfdfech < u.de"
    "                     order by cxfdfech desc limit 1) as f on true)"
    " select '' as \"check\", m.cxmvempparcod as c_cxmvempparcod, m.cxmvempparcod, cx.cxdes || ' (Cód:' || cx.cxcod || ')' as cxmv_cx_des,"
    "  m.cxmvcod, m.cxmv_d_conc, m.cxmvdlanc, case when m.cxmvtipo = 'C' then m.cxmvv else 0 end as credito,"
    "  case when m.cxmvtipo = 'D' then m.cxmvv else 0 end as debito,"
    "  ab.saldo + sum(case m.cxmvtipo when 'C' then m.cxmvv else -m.cxmvv end) over (order by m.cxmv_d_conc, m.cxmvcod) as acumulado,"
    "  m.cxmv_conta_id, ct.conta_descricao, tc.tctdoc, coalesce(d.doc_notafiscal, nullif(trim(m.cxmvnumdoc), ''), d.docnum) as doc_notafiscal,"
    "  d.docparc, p.pardes as cxmv_par_des, m.cxmv_cc_id, cc.cc_descricao, m.cxmvobs, fu.pardes as cxmv_fun_des, t.tcxmvdes as historico,"
    "  case m.cxmvtipo when 'C' then 'CREDITO' else 'DEBITO' end as cxmv_tipo, case m.cxmvtipo when 'C' then 'CREDITO' else 'DEBITO' end as tipo,"
    "  m.cxmvcheckdt, m.cxmvcheckusuparcod, m.cxmvcxcod as cxmv_cx_cod, p.parcod as cxmv_par_cod, m.cxmv_d_conc as fretsaldodt,"
    "  ab.saldo + coalesce(sum(case m.cxmvtipo when 'C' then m.cxmvv else -m.cxmvv end)"
    "    over (order by m.cxmv_d_conc range between unbounded preceding and interval '1 day' preceding), 0) as fretsaldovlsaldo,"
    "  m.cxmvv as cxmv_vl, case m.cxmvtipo when 'C' then m.cxmvv else -m.cxmvv end as cxmv_vlnat, ct.conta_codigo as cxmv_conta_codigo,"
    "  d.docdvenc as conta_dvenc, d.docdemi as conta_dtemi, ct.conta_conta_contabil as conta_contabil"
    " from cxmv m cross join ab"
    " join cx on cx.cxcod = m.cxmvcxcod"
    " left join doc d on d.doccod = m.cxmvdoccod and d.docempparcod = m.cxmvempparcod"
    " left join tc on tc.tccod = coalesce(m.cxmvtccod, d.doctccod)"
    " left join lateral (select c.cprparcod from cde join cpr c on c.cprcod = cde.cdecprpgcprcod and c.cprempparcod = cde.cdecprpgcprempparcod"
    "                     where cde.cdedoccod = d.doccod limit 1) as dp on true"
    " left join par p on p.parcod = case when d.doccod is null then m.cxmvparcod else coalesce(dp.cprparcod, d.docdevparcod) end"
    " left join conta ct on ct.conta_id = m.cxmv_conta_id"
    " left join centro_custo cc on cc.cc_id = m.cxmv_cc_id"
    " left join par fu on fu.parcod = m.cxmvfunparcod"
    " left join tcxmv t on t.tcxmvcod = m.cxmvtcxmvcod"
    " where m.cxmvcxcod = :0 and m.cxmvsta = 'B' and m.cxmv_d_conc between :1 and :2"
    " order by m.cxmv_d_conc, m.cxmvcod");

// One box's last month: the statement's text and values, the box, the month, and what the
// statement and the bare grid agreed on before the runs (their rows, and the last row's
// running and day-start balances).
struct MesDeUmCaixa {
    TFiltroSQL extrato;
    QVariantList valores;   // box, first day, last day
    int linhas = 0;
    Decimal acumulado, saldoDia;
};

const QString kLinhasNuas = QStringLiteral("select * from cxmv where cxmvcxcod = :0 and cxmvsta = 'B' and cxmv_d_conc between :1 and :2"
                                           " order by cxmv_d_conc, cxmvcod");

// The month of the box in the middle, its statements run untimed as a station that has opened
// the statement before: from its second run the query layer executes a statement prepared on
// the connection, and the server plans a prepared statement afresh for its first five
// executions before it keeps a plan; the first run's cost (parsing and planning the statement's
// view) is printed apart. The statement and the bare grid are checked equal then.
void PrepararMes(MesDeUmCaixa &m)
{
    TFiltrosExtrato f;
    f.caixas = {PrimeiroCaixa + g_caixas / 2};
    f.ate = Inicio.addDays(g_dias - 1);
    f.de = QDate(f.ate.year(), f.ate.month(), 1);
    m.extrato = TExtratoCaixa::SQLMovimentos(f);
    m.valores = {f.caixas.first(), f.de, f.ate};
    if (!zvbench::Fumaca()) {
        const auto t = std::chrono::steady_clock::now();
        AbrirConsulta(m.extrato.sql, m.extrato.valores);
        std::printf("extrato, primeira execução na sessão: %.2f ms\n", Segundos(t) * 1e3);
        for (int i = 0; i < 6; ++i) {
            AbrirConsulta(m.extrato.sql, m.extrato.valores);
            AbrirConsulta(kGradeNua, m.valores);
            AbrirConsulta(kLinhasNuas, m.valores);
        }
    }
    // the same rows and the same balances
    const auto q = AbrirConsulta(m.extrato.sql, m.extrato.valores);
    const auto g = AbrirConsulta(kGradeNua, m.valores);
    if (q->vazia() || q->quantidadeLinhas() != g->quantidadeLinhas()) throw std::runtime_error("extrato incompleto");
    q->irPara(q->quantidadeLinhas() - 1);
    g->irPara(g->quantidadeLinhas() - 1);
    for (const char *coluna : {"acumulado", "fretsaldovlsaldo"})
        if (q->decimal(QString::fromLatin1(coluna)) != g->decimal(QString::fromLatin1(coluna)))
            throw std::runtime_error("saldos diferentes na grade nua");
    m.linhas = q->quantidadeLinhas();
    m.acumulado = q->decimal(QStringLiteral("acumulado"));
    m.saldoDia = q->decimal(QStringLiteral("fretsaldovlsaldo"));
}

// Each run brings the month's rows, and the statement and the grid their balances as checked.
void ConferirMes(const MesDeUmCaixa &m, TConsulta &q, bool saldos)
{
    if (q.quantidadeLinhas() != m.linhas) throw std::runtime_error("extrato incompleto");
    if (!saldos) return;
    q.irPara(q.quantidadeLinhas() - 1);
    if (q.decimal(QStringLiteral("acumulado")) != m.acumulado || q.decimal(QStringLiteral("fretsaldovlsaldo")) != m.saldoDia)
        throw std::runtime_error("saldos diferentes na grade nua");
}

// The statement, the bare grid and the bare select of the rows, timed in turns; the case stands
// at the days of history.
void CasoExtrato(int iteracoes)
{
    auto mes = std::make_shared<MesDeUmCaixa>();
    zvbench::CasoEmTurnos("ExtratoMesDeUmCaixa", g_dias, [mes](int64_t) { PrepararMes(*mes); },
                          {{"Extrato",
                            [mes] {
                                const auto q = AbrirConsulta(mes->extrato.sql, mes->extrato.valores);
                                ConferirMes(*mes, *q, true);
                            }},
                           {"GradeNua",
                            [mes] {
                                const auto q = AbrirConsulta(kGradeNua, mes->valores);
                                ConferirMes(*mes, *q, true);
                            }},
                           {"SelectLinhas", [mes] {
                                const auto q = AbrirConsulta(kLinhasNuas, mes->valores);
                                ConferirMes(*mes, *q, false);
                            }}})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iteracoes);
}

const QString kSaldoAnterior = QStringLiteral("select sum(fretsaldovlsaldo) from f_retornar_saldo_anterior(:0)");

// The balances before the day `dias` of history of every box, at the end of the first year and
// of the fifth, timed in turns. Each day's call runs once untimed first, as for the statement:
// the first call at a day reads that month's movements of every box from disk, which the mean
// of five runs would carry.
void CasoSaldoAnterior(int iteracoes)
{
    const auto dia = [](int64_t dias) { return Inicio.addDays(int(dias) - 1); };
    zvbench::CasoTamanhosEmTurnos(
        "SaldoAnteriorTodosCaixas", zvbench::Tamanhos({std::min(365, g_dias - 1), g_dias}),
        [dia](int64_t dias) {
            if (!zvbench::Fumaca()) AbrirConsulta(kSaldoAnterior, {dia(dias)});
        },
        [dia](int64_t dias) {
            if (AbrirConsulta(kSaldoAnterior, {dia(dias)})->vazia()) throw std::runtime_error("sem saldo");
        })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iteracoes);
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
    CasoExtrato(iteracoes);
    CasoSaldoAnterior(iteracoes);
    int status = zvbench::Executar(argc, argv);
    // the month's turns stand at the days of history
    const auto mes = [](const char *turno) { return std::string(turno) + "/" + std::to_string(g_dias); };
    if (!zvbench::AlvoRazao("extrato de um caixa-mês / grade nua (descrições e saldos)", mes("Extrato"), mes("GradeNua"), 3.0)) status = 1;
    if (const double extrato = zvbench::Tempo(mes("Extrato")), grade = zvbench::Tempo(mes("GradeNua")), linhas = zvbench::Tempo(mes("SelectLinhas"));
        linhas > 0)
        std::printf("  (informação) extrato de um caixa-mês / select das linhas: %.2f (grade nua / select das linhas: %.2f)\n", extrato / linhas,
                    grade / linhas);
    if (!zvbench::AlvoRazao("saldo anterior, 5 anos / 1 ano", zvbench::NomeTurnoTamanho("SaldoAnteriorTodosCaixas", g_dias, g_dias),
                            zvbench::NomeTurnoTamanho("SaldoAnteriorTodosCaixas", std::min(365, g_dias - 1), g_dias), 2.0))
        status = 1;
    return zvbench::Concluir(status);
}
