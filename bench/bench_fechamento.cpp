// Cash closing: a box with M posted movements a day over D days, closed from the day before
// the first up to the last (TFechamentoCaixa::GerarFechamentos, one cxf row a day with its
// running balance), against one grouped SUM over the same rows. The closings of 15 and of 30
// days and the grouped sums over the same days are timed in turns (zvbench::CasoEmTurnos), so
// whatever runs beside the program weighs on all of them alike. Each closing runs inside a
// transaction begun before it and rolled back before the next turn (the last after the run),
// both untimed, so the box stays open; the rollback first checks the closing wrote one row a day.
//
// Targets (checked after a full run, reported always):
//   - closing 30 days of 10 000 movements each costs at most 2x the grouped SUM;
//   - 30 days cost at most 2.2x 15 days.
//
//   bench_fechamento [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, one iteration on 2 days of 100 movements, no target checked.
#include "BancoBench.h"
#include "fumaca.h"

#include "finance/titles/model/FechamentoCaixa.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Empresa = 1;
constexpr int Caixa = 48;
const QDate Inicio(2001, 1, 1);   // the first day of the movements
int g_porDia = 10000;
int g_dias = 30;
const int g_donoFechamento = 0;   // owner of the transaction a closing runs in
int g_diasFechados = 0;           // the days the closing in the open transaction closed

void Preparar()
{
    ExecutarComando(QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes) values (48, 1, 'CAIXA BENCH FECHAMENTO') on conflict do nothing"));
    ExecutarComando(QStringLiteral("delete from cxmv where cxmvcxcod = 48"));
    ExecutarComando(QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvtipo, cxmvcxcod, cxmvv, cxmvsta, cxmv_d_conc, cxmv_conta_id)"
                                   " select :0, nextval('seq_cxmv'), case when i % 3 = 0 then 'D' else 'C' end, :1, (i % 500) + 0.25, 'B',"
                                   " cast(:2 as date) + d, case when i % 7 = 0 then null else 40 end"
                                   " from generate_series(0, :3) as g(d), generate_series(1, :4) as h(i)"),
                    {Empresa, Caixa, Inicio, g_dias - 1, g_porDia});
    ExecutarComando(QStringLiteral("analyze cxmv"));
}

// Rolls back the transaction of the last closing, when one is open, after counting the rows it
// wrote: one a day, or the closing is reported as failed.
void DesfazerFechamento()
{
    if (TControleTransacao::Dono() != &g_donoFechamento) return;
    int linhas = -1;
    try {
        linhas = ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from cxf where cxfcxcod = :0"), Caixa));
    } catch (...) {
        TControleTransacao::CancelarTransacao(&g_donoFechamento);
        throw;
    }
    TControleTransacao::CancelarTransacao(&g_donoFechamento);
    if (linhas != g_diasFechados)
        throw std::runtime_error("fechamento incompleto: " + std::to_string(linhas) + " dias fechados de " + std::to_string(g_diasFechados));
}

// Before a closing: the previous one rolled back and a transaction of its own begun.
void AbrirFechamento()
{
    DesfazerFechamento();
    TControleTransacao::IniciarTransacao(&g_donoFechamento);
    if (TControleTransacao::Dono() != &g_donoFechamento) throw std::runtime_error("o fechamento não abriu sua transação");
    g_diasFechados = 0;
}

// The closing of the first `dias` days, in the transaction AbrirFechamento began.
void Fechar(int dias)
{
    TFechamentoCaixa().GerarFechamentos(Caixa, Inicio.addDays(-1), Inicio.addDays(dias - 1));
    g_diasFechados = dias;
}

// The grouped sum of the same days' movements.
void SomaAgrupada(int dias)
{
    const auto q = AbrirConsulta(QStringLiteral("select cxmv_d_conc, sum(case cxmvtipo when 'C' then cxmvv when 'D' then -cxmvv else 0 end)"
                                                " from cxmv where cxmvcxcod = :0 and cxmvsta = 'B' and cxmv_d_conc between :1 and :2 group by 1"),
                                 {Caixa, Inicio, Inicio.addDays(dias - 1)});
    if (q->quantidadeLinhas() != dias) throw std::runtime_error("soma agrupada incompleta");
}

// The closings and the grouped sums of every size in turns, the case standing at the largest.
// Their times are kept as "GerarFechamentos_<days>/<largest>" and "SomaAgrupada_<days>/<largest>".
void CasoFechamento(const std::vector<int64_t> &tamanhos)
{
    std::vector<zvbench::Turno> turnos;
    for (int64_t n : tamanhos) {
        const int dias = int(n);
        turnos.push_back({"GerarFechamentos_" + std::to_string(n), [dias] { Fechar(dias); }, AbrirFechamento});
        turnos.push_back({"SomaAgrupada_" + std::to_string(n), [dias] { SomaAgrupada(dias); }, DesfazerFechamento});
    }
    zvbench::CasoEmTurnos("Fechamento", tamanhos.back(), [](int64_t) {}, std::move(turnos))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(zvbench::Fumaca() ? 1 : 20);
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    BancoBench banco;
    EmpresaAtual = Empresa;
    if (zvbench::Fumaca()) {
        g_porDia = 100;
        g_dias = 2;
    }
    Preparar();
    // smoke mode: the closing of its 2 days alone
    CasoFechamento(zvbench::Fumaca() ? std::vector<int64_t>{g_dias} : std::vector<int64_t>{15, 30});
    int status = zvbench::Executar(argc, argv);
    // the last closing's transaction, still open after the last turn
    try {
        DesfazerFechamento();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_fechamento: %s\n", e.what());
        status = 1;
    }
    const auto tempo = [](const char *nome, int64_t dias) { return zvbench::Tempo(zvbench::NomeTurnoTamanho(nome, dias, 30)); };
    if (!zvbench::AlvoRazao("fechar 30 dias / soma agrupada", zvbench::NomeTurnoTamanho("GerarFechamentos", 30, 30),
                            zvbench::NomeTurnoTamanho("SomaAgrupada", 30, 30), 2.0))
        status = 1;
    if (!zvbench::AlvoRazao("fechar 30 / 15 dias", zvbench::NomeTurnoTamanho("GerarFechamentos", 30, 30),
                            zvbench::NomeTurnoTamanho("GerarFechamentos", 15, 30), 2.2))
        status = 1;
    // the grouped sum's own growth from 15 to 30 days, beside the closing's
    if (tempo("SomaAgrupada", 30) > 0 && tempo("SomaAgrupada", 15) > 0)
        std::printf("soma agrupada 30 / 15 dias: %.2fx (sem alvo)\n", tempo("SomaAgrupada", 30) / tempo("SomaAgrupada", 15));
    return zvbench::Concluir(status);
}
