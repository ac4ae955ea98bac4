#pragma once
#include <QString>

// "Salvar Como" of the purchase order query: the order copied by f_pedido_compra_salvar_como
// for the logged employee, in one transaction owned by the caller.

// The new order's code.
int CopiarPedidoCompra(int codigo, const void *dono);
// "O pedido 7 foi copiado com sucesso.\r\nPedido Novo:8"
QString MensagemPedidoCopiado(int antigo, int novo);
