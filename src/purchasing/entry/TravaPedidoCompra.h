#pragma once
// The purchase order an entry serves: locked inside the entry's transaction and read again
// under the lock, so one order is received by one entry only, whatever the stations do.

// Locks the order's row; throws Excecao, naming the order, when it is no longer open ("AA"):
// received by another entry ("FT"), cancelled or gone.
void TravarPedidoCompraEmAberto(int pedido, int empresa);
