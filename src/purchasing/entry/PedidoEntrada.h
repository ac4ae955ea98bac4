#pragma once
// The comparison of a typed entry with its purchase order ("Validar entrada"): products,
// quantities and values of the items, values and due dates of the instalments. The report's
// lines go into the entry's MemoValidacao (cleared first).
class TLancamentoEntrada;

// True when the entry may go on: it matches the order, or the user answered Yes to going on
// with its pendências. False, without a line, for an operation that requires no order.
// Without an order, or an order without items, it stops silently (Abortar); the tab is to
// be shown then and whenever pendências were counted (mostrarAba).
bool ValidarEntradaPedidoCompra(TLancamentoEntrada &lancamento, bool *mostrarAba = nullptr);
