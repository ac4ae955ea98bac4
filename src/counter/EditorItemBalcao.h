#pragma once
// What the counter order's item editor tells besides the price: the checks before the price's
// origin is told. The quantity-discount bands ("Desc Qtde" list) are told by the orders' own
// TextoFaixasDescontoQtde (ItemPedido.h).
#include "sales/orders/ItemPedido.h"

#include <QString>

// The first of seller, customer, plan, product and packaging still missing, in the window's
// words ("Selecione o RCA." ...); empty when all are there.
QString FaltaOrigemPrecoBalcao(int rca, int cliente, int plano, int produto, int embalagem);
