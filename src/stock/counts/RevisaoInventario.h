#pragma once
// Corrections typed in the count control window while the inventory is open: an item's
// count 1 and accounting count, a lot line's count 1 and accounting count, each checked
// against the committed stock and written at once with its differences against the stock
// as listed. A finished inventory is never changed.
#include "framework/core/Decimal.h"

#include <optional>

struct TItemRevisao {
    int produto = 0;
    std::optional<Decimal> contagem1;
    std::optional<Decimal> contagem2;   // as stored; only checked
    std::optional<Decimal> contabil;
    Decimal estoque;                    // estqtde as listed
    Decimal estoqueContabil;            // estqtdecont as listed
};
void GravarItemRevisao(int inventario, const TItemRevisao &item, const void *dono);

struct TLoteRevisao {
    int produto = 0;
    int lote = 0;
    std::optional<Decimal> contagem1;
    std::optional<Decimal> contagem2;
    std::optional<Decimal> contabil;
    Decimal estoque;                    // estloteqtde as listed
};
void GravarLoteRevisao(int inventario, const TLoteRevisao &lote, const void *dono);
