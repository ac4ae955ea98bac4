// Cost of the stock-movement statement of one product over a year (the movements and the
// period's totals, as the product window shows them) with 50 000 and 5 000 000 movements of
// other products in the table. The product always has the same 730 movements. Target: the
// statement at 5 000 000 rows costs at most 1.5x what it costs at 50 000 (the index on
// product, company and time serves it; the table's size must not count).
//
//   bench_extrato_produto [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
#include "BancoBench.h"
#include "fumaca.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "registers/products/records/ExtratoMovimentacao.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kProduto = 96000001;
int64_t g_linhas = 0;

// The product's year of movements, then other products' movements up to `total` rows.
void PrepararMovimentos(int64_t total)
{
    if (g_linhas == 0) {
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (:0, 'PRODUTO DO EXTRATO BENCH') on conflict do nothing"), kProduto);
        ExecutarComando(QStringLiteral(
            "insert into estmv (estmvprocod, estmvempparcod, estmvnatcod, estmvqtde, estmvuvemult, estmvestqtde, estmvesp, estmvcadhorario) "
            "select :0, 1, case when g % 2 = 0 then 'E' else 'S' end, 1 + g % 5, 12, 1000 + g, 'G', "
            " timestamp '2025-01-01' + ((g - 1) * interval '12 hours') from generate_series(1, 730) g"),
            kProduto);
        g_linhas = 730;
    }
    if (g_linhas >= total) return;
    // a batch at a time, so the server never holds millions of rows in one statement's memory
    while (g_linhas < total) {
        const int64_t lote = std::min<int64_t>(500000, total - g_linhas);
        ExecutarComando(QStringLiteral(
            "insert into estmv (estmvprocod, estmvempparcod, estmvnatcod, estmvqtde, estmvuvemult, estmvestqtde, estmvesp, estmvcadhorario) "
            "select 95000000 + (g % 20000), 1 + (g % 3), 'E', 1, 1, 0, 'G', timestamp '2024-06-01' + ((g % 700000) * interval '1 minute') "
            "from generate_series(1, :0) g"),
            qlonglong(lote));
        g_linhas += lote;
    }
    ExecutarComando(QStringLiteral("analyze estmv"));
}

void Extrato_UmAnoDeUmProduto(benchmark::State &s)
{
    PrepararMovimentos(s.range(0));
    const QDate de(2025, 1, 1), ate(2025, 12, 31);
    for (auto _ : s) {
        const auto q = AbrirConsulta(SQLExtratoMovimentacao(), ParametrosExtratoMovimentacao(kProduto, 1, de, ate));
        int linhas = 0;
        for (; !q->eof(); q->proximo()) ++linhas;
        const TotaisExtratoMovimentacao t = CalcularTotaisExtrato(kProduto, 1, de, ate);
        benchmark::DoNotOptimize(t.saldo);
        if (linhas != 730) {
            s.SkipWithError("the statement did not list the product's year");
            break;
        }
    }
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
        for (int64_t n : zvbench::Tamanhos({50000, 5000000})) zvbench::Caso("Extrato_UmAnoDeUmProduto", Extrato_UmAnoDeUmProduto)->Arg(n);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("extrato com 5 000 000 / com 50 000 movimentos", "Extrato_UmAnoDeUmProduto/5000000", "Extrato_UmAnoDeUmProduto/50000", 1.5)) status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_extrato_produto: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
