/*
 * Compares a load with a vehicle limit as a percentage, and from it derives the warning, the
 * question for the user and the progress figure.
 */
#include "logistics/loadings/CapacidadeCarregamento.h"

namespace {
Decimal percentualCapacidade(const Decimal &carga, const Decimal &limite)
{
    // A zero or negative limit gives 0 %, which avoids the division by zero.
    return limite > Decimal(0) ? carga * Decimal(100) / limite : Decimal(0);
}
} // namespace

TAvisoCapacidade AvaliarCapacidade(const Decimal &carga, const std::optional<Decimal> &limite)
{
    if (!limite) return TAvisoCapacidade::Nenhum;
    // With a limit of 1000, a load of 1101 gives 110.1 and Superior, 899 gives 89.9 and Inferior,
    // while exactly 1100 or 900 gives Nenhum.
    const Decimal p = percentualCapacidade(carga, *limite);
    if (carga >= *limite && p > Decimal(110)) return TAvisoCapacidade::Superior;
    if (carga < *limite && p < Decimal(90)) return TAvisoCapacidade::Inferior;
    return TAvisoCapacidade::Nenhum;
}

QString PerguntaCapacidade(TGrandezaCapacidade grandeza, TAvisoCapacidade aviso)
{
    if (aviso == TAvisoCapacidade::Nenhum) return {};
    const bool peso = grandeza == TGrandezaCapacidade::Peso;
    QString texto = peso ? QStringLiteral("O peso do carregamento está ") : QStringLiteral("O volume do carregamento está ");
    if (aviso == TAvisoCapacidade::Superior) texto += QStringLiteral("SUPERIOR em mais de 10% ao limite estabelecido.");
    else if (peso) texto += QStringLiteral("INFERIOR em mais de 10% do limite estabelecido.");
    else texto += QStringLiteral("INFERIOR em mais de 10% ao limite estabelecido.");
    return texto + QStringLiteral("\nDeseja realmente continuar?");
}

int ProgressoCapacidade(const Decimal &peso, const Decimal &capacidade, const Decimal &volume, const Decimal &capacidadeVolume)
{
    const Decimal p = percentualCapacidade(peso, capacidade);
    const Decimal v = percentualCapacidade(volume, capacidadeVolume);
    // The fraction is cut, not rounded (79.9 gives 79), and the result is not held to 100 when the
    // load exceeds the limit.
    return static_cast<int>((p > v ? p : v).parteInteira());
}
