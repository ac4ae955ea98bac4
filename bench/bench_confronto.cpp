// The book confrontation of a month of many invoices: accumulating both sides and pairing
// them go through indexed lookups, so the cost grows with the month. Target: 50 000 entries a
// side cost at most 2.2x 25 000, the two timed in turns (fumaca.h): timed as cases apart, what
// ran beside each decided the ratio (2.12x, 2.47x on the same build).
//
//   bench_confronto [--fumaca] [Google Benchmark arguments]
// --fumaca: smoke mode, the smallest size once with no timing asserted (see fumaca.h).
// Its case lasts seconds of processor work, which the other programs' load still moves:
// scripts/bench.sh runs it after them, with nothing beside it:
// bench.sh: sozinho
#include "Alvos.h"
#include "fumaca.h"

#include "books/confrontation/ComparacaoConfronto.h"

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

// Both sides of a month of n entries accumulated and paired.
void Confrontar(int64_t n)
{
    TListaLancamentos arquivo(TTipoConfronto::SaidasRTFItens), sistema(TTipoConfronto::SaidasRTFItens);
    for (int i = 1; i <= int(n); ++i) {
        TLancamentoConfronto l = LancamentoBench(i);
        sistema.acumular(l);
        if (i % 100 == 0) l.valorContabil += Decimal(1);
        if (i % 250 != 0) arquivo.acumular(l);
    }
    const TCriticasConfronto c = CompararLancamentos(arquivo, sistema, TTipoConfronto::SaidasRTFItens);
    benchmark::DoNotOptimize(c.divergencias.size());
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    int status = 0;
    try {
        // nothing to prepare: each run builds its month in memory
        zvbench::CasoTamanhosEmTurnos("Nosso_Confronto", zvbench::Tamanhos({25000, 50000}), [](int64_t) {}, Confrontar)
            ->Unit(benchmark::kMillisecond);
        status = zvbench::Executar(argc, argv);
        if (!zvbench::AlvoRazao("confronto 50 000 / 25 000 lancamentos", zvbench::NomeTurnoTamanho("Nosso_Confronto", 50000, 50000),
                                zvbench::NomeTurnoTamanho("Nosso_Confronto", 25000, 50000), 2.2))
            status = 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_confronto: %s\n", e.what());
        status = 1;
    }
    return zvbench::Concluir(status);
}
