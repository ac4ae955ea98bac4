// Cost of typing an other outgoing invoice item by item: each item is written to the user's
// copy in typing (TDigitacaoOutraNota::GravarItem) and its share added to the totals of the
// shown items (SomarItemOutraNota), as the window does after every item. Target: typing a
// 500-item invoice, the last 50 items cost at most 1.5x the first 50 (an item never rewrites
// the whole invoice nor sums every item again). Each invoice is typed nine times and a window's
// figure is the median of its sums over the typings (their total over five typings followed
// one pause of the machine in either window of one typing). The counters give both times and
// their ratio; a full run above the target is a MISS in the table of targets.
//
//   bench_outras_notas [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, every case once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "sales/invoicing/DigitacaoOutraNota.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kEmpresaOutrasNotas = 1;
constexpr int kJanela = 50;

TItemOutraNota itemBench(int k)
{
    TItemOutraNota i;
    i.produto = 900000 + k;
    i.embalagem = 900000 + k;
    i.embalagemDes = QStringLiteral("UNIDADE");
    i.unidade = QStringLiteral("UN");
    i.mult = Decimal(1);
    i.qtde = Decimal(3);
    i.custo = Decimal::deTexto(QStringLiteral("12.34"));
    i.cfop = 5910;
    i.cst = QStringLiteral("00");
    i.aliqICMS = Decimal(18);
    i.bcICMS = Decimal::deTexto(QStringLiteral("37.02"));
    i.vlICMS = Decimal::deTexto(QStringLiteral("6.66"));
    i.vl = i.bcICMS;
    return i;
}

void DigitarNotaItemAItem(benchmark::State &s)
{
    const int n = int(s.range(0));
    std::vector<double> primeiros, ultimos;   // ms of the two windows, one of each a typing
    int vez = 0;
    for (auto _ : s) {
        s.PauseTiming();
        // each typing by a user of its own: the copy a typing before left, deleted, is then no
        // part of the key ranges this one reads (its last item's order, its products' conflict
        // check), where its dead rows, still visible to another session's snapshot, made the
        // first items of the next typing the slow ones
        const TDigitacaoOutraNota d(QStringLiteral("bench_outras_notas_%1_%2").arg(n).arg(++vez), kEmpresaOutrasNotas);
        TCabecalhoOutraNota c;
        c.operacao = 1260;
        d.Iniciar(c);
        std::vector<TItemOutraNota> mostrados;
        TTotaisOutraNota totais;
        s.ResumeTiming();
        QElapsedTimer t;
        double primeiros50 = 0, ultimos50 = 0;
        for (int k = 0; k < n; ++k) {
            t.start();
            const TItemOutraNota i = itemBench(k);
            d.GravarItem(i);
            mostrados.push_back(i);
            SomarItemOutraNota(totais, i);
            benchmark::DoNotOptimize(totais);
            const double ms = double(t.nsecsElapsed()) / 1e6;
            if (k < kJanela) primeiros50 += ms;
            if (k >= n - kJanela) ultimos50 += ms;
        }
        primeiros.push_back(primeiros50);
        ultimos.push_back(ultimos50);
        s.PauseTiming();
        d.Descartar();
        s.ResumeTiming();
    }
    const double p = zvbench::Mediana(primeiros), u = zvbench::Mediana(ultimos);
    s.counters["primeiros50_ms"] = p;
    s.counters["ultimos50_ms"] = u;
    s.counters["razao"] = p > 0 ? u / p : 0;
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        ParceiroUsuarioLogado = 0;
        if (!ExisteRegistro(QStringLiteral("select 1 from emp where empparcod = :0"), kEmpresaOutrasNotas))
            throw std::runtime_error("a empresa 1 não existe: carregue os dados de demonstração (zorvane --carregar-demo)");
        for (int64_t n : zvbench::Tamanhos({100, 500})) zvbench::Caso("DigitarNotaItemAItem", DigitarNotaItemAItem)->Arg(n)->Iterations(zvbench::Fumaca() ? 1 : 9);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::Alvo("últimos 50 / primeiros 50 itens (500 itens)", zvbench::Contador("DigitarNotaItemAItem/500", "razao"), 1.5)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_outras_notas: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
