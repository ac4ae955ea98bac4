#pragma once
// The purchase order page drawn by the program ("PedidoCompra"), the default layout of the
// print-manager key "PEDIDO_COMPRA" (parameter P_PCCOD): header, items with their costs,
// totals and instalments.
#include <QString>
#include <memory>

class QTextDocument;

// The page of an order of the logged company; nullptr when there is no such order.
std::unique_ptr<QTextDocument> DocumentoPedidoCompra(int pedido);
void RegistrarRelatorioPedidoCompra();
