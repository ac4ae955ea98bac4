// The book confrontation of a month of many invoices: accumulating both sides and pairing
// them go through indexed lookups, so the cost grows with the month. Target: 50 000 entries a
// side cost at most 2.2x 25 000.
//
//   bench_confronto [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
// Its cases last seconds and its targets compare cases measured apart: beside other programs
// the figure measured what they did. scripts/bench.sh runs it after them, with nothing beside it:
// bench.sh: sozinho
#include "Alvos.h"
#include "fumaca.h"

#include "fiscal/books/confrontation/ComparacaoConfronto.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

TLancamentoConfronto LancamentoBench(int numero)
{
    TLancamentoConfronto l;
    l.numero = numero;
    l.empresa = 1;
    l.parceiro = 1000 + numero % 700;
    l.cfop = numero % 3 ? 5102 : 5405;
    l.serie = QStringLiteral("1");
    l.cnpj = QStringLiteral("22333444000105");
    l.valorContabil = Decimal(100 + numero % 50);
    l.baseIcms = l.valorContabil;
    l.aliquota = Decimal(18);
    l.icms = Decimal::deTexto(QStringLiteral("18"));
    return l;
}

void Nosso_Confronto(benchmark::State &s)
{
    const int n = static_cast<int>(s.range(0));
    for (auto _ : s) {
        TListaLancamentos arquivo(TTipoConfronto::SaidasRTFItens), sistema(TTipoConfronto::SaidasRTFItens);
        for (int i = 1; i <= n; ++i) {
            TLancamentoConfronto l = LancamentoBench(i);
            sistema.acumular(l);
            if (i % 100 == 0) l.valorContabil += Decimal(1);
            if (i % 250 != 0) arquivo.acumular(l);
        }
        const TCriticasConfronto c = CompararLancamentos(arquivo, sistema, TTipoConfronto::SaidasRTFItens);
        benchmark::DoNotOptimize(c.divergencias.size());
    }
    s.SetItemsProcessed(s.iterations() * s.range(0));
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        for (int64_t n : zvbench::Tamanhos({25000, 50000}))
            zvbench::Caso("Nosso_Confronto", Nosso_Confronto)->Arg(n)->Unit(benchmark::kMillisecond);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("confronto 50 000 / 25 000 lancamentos", "Nosso_Confronto/50000", "Nosso_Confronto/25000", 2.2))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_confronto: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
