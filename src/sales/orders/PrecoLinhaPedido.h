#pragma once
// The line writer of a new unit price for an order item: table and sale value, the older
// twins of the sale value (served and sold), the line total, ST and IPI again (ST from the
// price's ST index, f_preco's fprindicest, as the counter cashier computes it); the order's
// totals are then recomputed by f_pv_totais (one call per order, by the caller). Runs inside
// the caller's transaction.
#include "framework/core/Decimal.h"
#include "sales/orders/ItemPedido.h"

struct TNovoPrecoLinha {
    int seq = 0;
    int produto = 0;
    Decimal quantidade;     // pviqtde
    Decimal tabela;         // new table value
    Decimal venda;          // new sale value
    Decimal indiceIPI;      // IPI rate as a fraction
    Decimal indiceST;       // ST of one unit of sale value (fprindicest)
    int promocao = 0;       // the promotion that priced it (0: none)
};

void GravarNovoPrecoLinha(const TContextoItemPedido &ctx, const TNovoPrecoLinha &linha);
