#pragma once
// The supplier's defaults on a purchase order's header: its freight type, the delivery date
// (launch + the supplier's lead time), its charge type and the plan whose condition text is
// the supplier's payment condition (cleared when no plan has it).
#include "purchasing/orders/GravacaoPedidoCompra.h"

#include <QDateTime>

// False (the order untouched) when the supplier is not found.
bool AplicarDadosFornecedor(TPedidoCompra &pedido, int fornecedor, const QDateTime &lancamento);
