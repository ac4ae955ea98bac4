#pragma once
// The capacity rule of the assembly window: the loaded weight (or volume) against the
// vehicle's limit. Within 90 % to 110 % nothing is asked; beyond, the user confirms. An empty
// or zero limit asks nothing.
#include "framework/core/Decimal.h"

#include <QString>
#include <optional>

enum class TAvisoCapacidade { Nenhum, Superior, Inferior };

// carga: PesoB or Volume of the loading; limite: the capacity or volume box (empty = none).
TAvisoCapacidade AvaliarCapacidade(const Decimal &carga, const std::optional<Decimal> &limite);

enum class TGrandezaCapacidade { Peso, Volume };
// The question asked for the warning (empty for Nenhum), with its second line.
QString PerguntaCapacidade(TGrandezaCapacidade grandeza, TAvisoCapacidade aviso);

// The progress bar: the integer part of the larger of the weight and volume percentages.
int ProgressoCapacidade(const Decimal &peso, const Decimal &capacidade, const Decimal &volume, const Decimal &capacidadeVolume);
