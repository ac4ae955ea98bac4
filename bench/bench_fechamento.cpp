// Cash closing: a box with M posted movements a day over D days, closed from the day before
// the first up to the last (TFechamentoCaixa::GerarFechamentos, one cxf row a day with its
// running balance), against one grouped SUM over the same rows, measured in the same run.
// Each iteration runs inside a transaction that is rolled back, so the box stays open.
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
#include <chrono>
#include <cstdio>
#include <map>

namespace {

constexpr int Empresa = 1;
constexpr int Caixa = 48;
const QDate Inicio(2001, 1, 1);   // the first day of the movements
int g_porDia = 10000;
int g_dias = 30;
std::map<int64_t, std::pair<double, double>> g_tempos;   // days -> (closing s, grouped sum s)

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

double Segundos(const std::chrono::steady_clock::time_point &desde)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

void Fechamento(benchmark::State &s)
{
    const int dias = int(s.range(0));
    const QDate ultimo = Inicio.addDays(dias - 1);
    double fechamento = 0, soma = 0;
    int chamadas = 0;
    for (auto _ : s) {
        const int dono = 0;
        TControleTransacao::IniciarTransacao(&dono);
        auto t = std::chrono::steady_clock::now();
        TFechamentoCaixa().GerarFechamentos(Caixa, Inicio.addDays(-1), ultimo);
        const double a = Segundos(t);
        s.PauseTiming();
        t = std::chrono::steady_clock::now();
        const auto q = AbrirConsulta(QStringLiteral("select cxmv_d_conc, sum(case cxmvtipo when 'C' then cxmvv when 'D' then -cxmvv else 0 end)"
                                                    " from cxmv where cxmvcxcod = :0 and cxmvsta = 'B' and cxmv_d_conc between :1 and :2 group by 1"),
                                     {Caixa, Inicio, ultimo});
        const double b = Segundos(t);
        if (ValorInteiro(SelecionarValor(QStringLiteral("select count(*) from cxf where cxfcxcod = :0"), Caixa)) != dias || q->quantidadeLinhas() != dias)
            throw std::runtime_error("fechamento incompleto");
        TControleTransacao::CancelarTransacao(&dono);
        fechamento += a;
        soma += b;
        ++chamadas;
        s.ResumeTiming();
    }
    if (chamadas > 0) g_tempos[dias] = {fechamento / chamadas, soma / chamadas};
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
    for (int64_t n : zvbench::Tamanhos({2, 15, 30}))
        if (n <= g_dias) zvbench::Caso("GerarFechamentos", Fechamento)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(zvbench::Fumaca() ? 1 : 5);
    int status = zvbench::Executar(argc, argv);
    const bool medido = g_tempos.count(15) && g_tempos.count(30) && g_tempos[15].first > 0 && g_tempos[30].second > 0;
    if (!zvbench::Alvo("fechar 30 dias / soma agrupada", medido ? g_tempos[30].first / g_tempos[30].second : -1, 2.0)) status = 1;
    if (!zvbench::Alvo("fechar 30 / 15 dias", medido ? g_tempos[30].first / g_tempos[15].first : -1, 2.2)) status = 1;
    // the grouped sum reads the same rows: its own ratio is what the machine did meanwhile
    if (medido && g_tempos[15].second > 0)
        std::printf("soma agrupada 30 / 15 dias: %.2fx (sem alvo)\n", g_tempos[30].second / g_tempos[15].second);
    return zvbench::Concluir(status);
}
