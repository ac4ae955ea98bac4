#pragma once
// What the counter order's item editor shows and tells besides the price: the quantity-discount
// bands of the product ("Desc Qtde" list, the order item's own text) and the checks before the
// price's origin is told.
#include "sales/orders/ItemPedido.h"
#include "sales/orders/PoliticaPVI.h"

#include <QString>
#include <vector>

// The first of seller, customer, plan, product and packaging still missing, in the window's
// words ("Selecione o RCA." ...); empty when all are there.
QString FaltaOrigemPrecoBalcao(int rca, int cliente, int plano, int produto, int embalagem);
