#pragma once
// Opening a stored order for alteration in the order window, giving an edit up, and the
// block details of an order held by discount requests.
#include "framework/core/Excecao.h"

#include <QString>

// The order may not be altered (the message is shown as a warning).
class ErroAlteracaoPedido : public Excecao {
public:
    using Excecao::Excecao;
};

// Checks the stored status (separated, loaded, invoiced and excluded orders; the rights to
// alter mapped and loaded ones) and the edit marker of another user, then, in one statement
// that takes the marker, puts the order in typing. Nothing is written on a refusal.
void IniciarAlteracaoPedido(int pedido, int usuario);

// Gives an edit up. A new (or resumed) order is excluded: its requests deleted, 'EX', the
// reservation recomputed, in one transaction. An altered order must keep a charge type that
// fits its plan ("Cobrança inválida para esse plano de pagamento") and goes back to
// "APROVADO". The marker is cleared either way.
void DesistirPedido(int empresa, int pedido, bool novo, int usuario);

// "Detalhes Bloq.": the message to show for the order's discount requests, "" when the order
// has no items. Every request approved unblocks the order, unless desbloquear is false (a user
// who may not alter the order is only told).
QString DetalhesBloqueioPedido(int pedido, bool desbloquear = true);
