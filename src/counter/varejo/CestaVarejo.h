#pragma once
// "Incluir Cesta" on the cash-and-carry and fiscal-printer orders, which live in memory until
// "&Gravar": the basket's marked products enter as items priced by the order's price routine,
// and the order remembers the basket launched, so that an item typed with that basket's
// number passes and any other number is refused.
#include "counter/CestaPedido.h"
#include "counter/varejo/PedidoVarejo.h"

// The choice checked as the dialog checks it; with substituir the items of the launched
// basket leave first; every marked product enters (or replaces the item of its product and
// packaging) with quantity baskets x its quantity, at the price the order's customer gets.
// A product without a packaging or a price refuses the whole basket ("Este produto está sem
// valor para venda. Escolha outro produto." and the product) and leaves the order as it was.
void IncluirCestaVarejo(TPedidoVarejo &p, int cesta, int quantidade, const std::vector<TProdutoCesta> &produtos, bool substituir);
