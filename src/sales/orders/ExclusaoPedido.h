#pragma once
// Excluding a sales order with a reason: the shared routine of the exclusion dialog, the
// order windows and the invoice cancellation.
#include "framework/core/Excecao.h"

#include <QString>

// The order may not be excluded (the message is shown as a warning).
class ErroExclusaoPedido : public Excecao {
public:
    using Excecao::Excecao;
};

// Excludes the order of the company: 'EX' with the reason (tme.tmecod) and "EXCLUSAO DE
// PEDIDO - " + observacao in pvacao, the author and server time, its discount requests
// deleted, the customer's last order recomputed, an 'EX' row in the status history and the
// reservation of its products recomputed. The order's row is locked first; an order another
// user is editing (edit marker) is refused, and so, under the lock, is an order whose status
// the button refuses (invoiced or excluded meanwhile by another station, mapped or loaded
// without the user's right). Works alone (its own transaction) or inside the
// caller's transaction (a savepoint): on failure it throws and changes nothing.
void ExcluirPedido(int empresa, int pedido, int motivo, const QString &observacao, int usuario);

// The same for the order of an invoice being cancelled: its invoiced status is expected;
// only an order already excluded is refused.
void ExcluirPedidoDaNotaCancelada(int empresa, int pedido, int motivo, const QString &observacao, int usuario);

// The checks of the order window's "&Excluir" before the dialog opens: mapped and loaded
// orders need the user's rights, invoiced and excluded orders are refused, and so is an
// order that a live copy references. Throws ErroExclusaoPedido.
void VerificarExclusaoPedido(int pedido);
