#pragma once
// How a product's quantity for the loading is shared among the order items that hold it.
// Pure routines over the items' served quantities (in the items' order); every result keeps
// each item between 0 and its served quantity and adds up to the quantity asked for.
#include "framework/core/Decimal.h"
#include <optional>
#include <vector>

// A blind count of one product spread over its items: each item loses its share of the
// shortfall (cut toward zero), then what is left over or missing is settled from the first
// item on, never taking an item below 0 nor above what it serves. Nothing (no value) when the
// items serve nothing or serve less than was counted: the release refuses that product.
std::optional<std::vector<Decimal>> RatearContagemConferencia(const std::vector<Decimal> &atendidas,
                                                              const Decimal &contada);

// The quantity typed for a product in the loading divergences, apportioned over its items:
// whole shares first, then passes that take or give one unit per item from the first one on,
// ending when the difference is below one unit or a pass moves nothing; a last pass settles
// the rest as far as the items allow. Passes are bounded by the difference, so the routine
// always ends. The caller refuses a quantity above the served sum first
// (QuantidadeDivergenciaValida).
std::vector<Decimal> RatearDivergenciaCarregamento(const std::vector<Decimal> &atendidas,
                                                   const Decimal &quantidade);

// The message for a loading quantity above what the orders serve, or empty when it is valid.
QString ValidarQuantidadeDivergencia(const std::vector<Decimal> &atendidas, const Decimal &quantidade);

// The release's check of one product of a blind conference: counted (S) above served (R), or
// items whose loaded quantities do not add up to the count; empty when it passes.
// `produto` is the product line: code, " - ", description, a blank and the packaging's.
QString ValidarRateioConferencia(const QString &produto, const Decimal &separada, const Decimal &romaneio,
                                 const std::vector<Decimal> &carregadas);
