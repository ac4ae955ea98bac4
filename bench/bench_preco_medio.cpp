// Cost of the average price of a month (one row per product and packaging, the company's own
// packaging weight, the classification names) over 1 000 000 invoice items of two companies,
// against the bare grouped statement with the same conditions (sums by product and packaging
// only). Target: at most 2x the bare statement; the two are timed in turns.
//
//   bench_preco_medio [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "CargaNotas.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "reports/PrecoMedio.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kOperacao = 96135;
constexpr int kNotasBase = 96000000;
int64_t g_itens = 0;

TFiltrosPrecoMedio Mes()
{
    TFiltrosPrecoMedio f;
    f.empresa = 1;
    f.saida = true;
    f.de = QDate(2025, 3, 1);
    f.ate = QDate(2025, 3, 31);
    return f;
}

// 200 products in two packagings per company (each a code of its own, so every one carries its
// weight), and invoices of ten items each (a third of them of the other company, spread over
// three months) up to `total` items.
void Preparar(int64_t total)
{
    if (g_itens == 0) {
        ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod) values (:0, 'VENDA BENCH', 'GC', 'S', 'VE') "
                                       "on conflict do nothing"),
                        kOperacao);
        ExecutarComando(QStringLiteral("insert into emp (empparcod) select 2 where exists (select 1 from par where parcod = 2) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) select 96100000 + g, 'PRODUTO BENCH ' || g from generate_series(1, 200) g "
                                       "on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uveestprocod, uveestempparcod, uvessegcod, uvemult, uvepesob) "
                                       "select 96000000 + g * 4 + (e - 1) * 2 + k, 96100000 + g, 96100000 + g, e, 96000 + k, case k when 0 then 12 else 1 end, "
                                       "case k when 0 then 12.5 else 1.05 end "
                                       "from generate_series(1, 200) g, generate_series(1, 2) e, generate_series(0, 1) k on conflict do nothing"));
    }
    while (g_itens < total) {
        const int64_t notas = std::min<int64_t>(50000, (total - g_itens) / 10);
        const qlonglong primeira = kNotasBase + g_itens / 10;
        CarregarNotasSemGatilhos([&] {
            ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfcadhorario, nfdlan, nfdemi, nfdsai) "
                                           "select :0 + g, 1 + (g % 3 = 0)::int, 1, 0, 'BM', 'FT', :1, "
                                           "timestamp '2025-02-01' + (g % 89) * interval '1 day', date '2025-02-01' + (g % 89), "
                                           "date '2025-02-01' + (g % 89), date '2025-02-01' + (g % 89) from generate_series(0, :2) g"),
                            {primeira, kOperacao, qlonglong(notas - 1)});
            ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiseq, nfipprocod, nfiprocod, nfipuvessegcod, nfiqtde, nfipuvemult, nfivt, nfivl) "
                                           "select :0 + g, i, 96100000 + 1 + ((g * 10 + i) % 200), 96100000 + 1 + ((g * 10 + i) % 200), 96000 + ((g + i) % 2), "
                                           "1 + i, case i % 2 when 0 then 12 else 1 end, 10 * (1 + i), 10 * (1 + i) "
                                           "from generate_series(0, :1) g, generate_series(1, 10) i"),
                            {primeira, qlonglong(notas - 1)});
        });
        g_itens += notas * 10;
    }
    ExecutarComando(QStringLiteral("analyze nf"));
    ExecutarComando(QStringLiteral("analyze nfi"));
}

// The month's average price and its bare grouped statement, timed in turns (zvbench::CasoEmTurnos).
void CasoPrecoMedio(int64_t itens)
{
    zvbench::CasoEmTurnos("PrecoMedio", itens, [](int64_t n) { Preparar(n); },
                          {{"PrecoMedio_Mes",
                            [] {
                                const TResultadoPrecoMedio r = LerPrecoMedio(Mes());
                                benchmark::DoNotOptimize(r.totais.valor);
                                if (r.linhas.isEmpty()) throw std::runtime_error("the month listed nothing");
                            }},
                           {"PrecoMedio_AgrupamentoNu", [] {
                                const TFiltrosPrecoMedio f = Mes();
                                const auto q = AbrirConsulta(
                                    QStringLiteral("select nfipprocod, nfipuvessegcod, sum(nfiqtde), sum(nfivt), sum(nfiqtde * nfipuvemult) "
                                                   "from nf join opnf on opnfcod = nfopnfcod join nfi on nfinfcod = nfcod "
                                                   "where nfempparcod = :0 and opnftopnfcod <> 'AJ' and nfsta <> 'EX' and opnfnat = 'S' and opnfsta in ('GC', 'C') "
                                                   "and cast(nfdlan as date) between :1 and :2 group by nfipprocod, nfipuvessegcod"),
                                    {f.empresa, f.de, f.ate});
                                int linhas = 0;
                                for (; !q->eof(); q->proximo()) ++linhas;
                                benchmark::DoNotOptimize(linhas);
                            }}})
        ->Iterations(zvbench::Fumaca() ? 1 : 3);
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        const BancoBench banco;
        EmpresaAtual = 1;
        for (int64_t n : zvbench::Tamanhos({20000, 1000000})) CasoPrecoMedio(n);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("preço médio / agrupamento nu, 1 000 000 itens", "PrecoMedio_Mes/1000000",
                                "PrecoMedio_AgrupamentoNu/1000000", 2.0))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_preco_medio: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
