// The spreads of one product's quantity over its order items in a loading: the divergence
// apportion and the blind count, over 500 and 1 000 items. Passes are bounded by the
// difference, so 1 000 items should cost about twice 500, not four times. Target: the time per
// item at 1 000 at most 1.5x that at 500.
// Its cases last seconds and its targets compare cases measured apart: beside other programs
// the figure measured what they did. scripts/bench.sh runs it after them, with nothing beside it:
// bench.sh: sozinho
#include "fumaca.h"

#include "logistics/conference/RateioCarregamento.h"

#include <QCoreApplication>

namespace {

// served quantities with whole and half units, and the quantity to spread: about two thirds
std::vector<Decimal> ItensRateio(int64_t n, Decimal &total)
{
    std::vector<Decimal> itens;
    itens.reserve(static_cast<size_t>(n));
    total = Decimal();
    for (int64_t i = 0; i < n; ++i) {
        Decimal v(static_cast<int>(i % 7) + 1);
        if (i % 3 == 0) v += Decimal::deTexto(u"0.5");
        itens.push_back(v);
        total += v;
    }
    return itens;
}

void Nosso_RatearDivergencia(benchmark::State &s)
{
    Decimal total;
    const std::vector<Decimal> itens = ItensRateio(s.range(0), total);
    const Decimal alvo = (total * Decimal(2) / Decimal(3)).truncado(1);
    for (auto _ : s) benchmark::DoNotOptimize(RatearDivergenciaCarregamento(itens, alvo));
}

void Nosso_RatearContagem(benchmark::State &s)
{
    Decimal total;
    const std::vector<Decimal> itens = ItensRateio(s.range(0), total);
    const Decimal contada = (total * Decimal(2) / Decimal(3)).truncado(0);
    for (auto _ : s) benchmark::DoNotOptimize(RatearContagemConferencia(itens, contada));
}

} // namespace

int main(int argc, char **argv)
{
    zvbench::LerArgumentos(argc, argv);
    QCoreApplication app(argc, argv);
    for (int64_t n : zvbench::Tamanhos({500, 1000})) {
        zvbench::Caso("Nosso_RatearDivergencia", Nosso_RatearDivergencia)->Arg(n)->Unit(benchmark::kMicrosecond);
        zvbench::Caso("Nosso_RatearContagem", Nosso_RatearContagem)->Arg(n)->Unit(benchmark::kMicrosecond);
    }
    int status = zvbench::Executar(argc, argv);
    if (!zvbench::AlvoLinear("divergência, tempo por item, 1 000 / 500", "Nosso_RatearDivergencia/500", 500,
                             "Nosso_RatearDivergencia/1000", 1000, 1.5))
        status = 1;
    if (!zvbench::AlvoLinear("contagem, tempo por item, 1 000 / 500", "Nosso_RatearContagem/500", 500, "Nosso_RatearContagem/1000", 1000, 1.5))
        status = 1;
    return zvbench::Concluir(status);
}
