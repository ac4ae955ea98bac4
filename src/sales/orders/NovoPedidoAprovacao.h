#pragma once
// A new order typed in the approval window. As the window writes as it goes, the order is
// stored the moment "&Novo" is pressed, under the supervisor's edit marker, in situation
// "DIGITANDO" and status 'AP' (no stock is held while it is typed); the header codes and the
// items are then written as for an order being altered. "&Gravar" records the decision on it
// as a new order; Esc or closing the window discards it whole.
#include "sales/orders/AprovacaoPedido.h"

#include <QString>
#include <functional>

// Stores the new order of the company and marks it as edited by the user (an employee's
// party code). Code from pv_pvcod_seq, channel 'TA', entry date and programmed date the
// server's, freight, insurance, totals and price columns 0, accompaniment 'N'. Returns the code.
int CriarNovoPedidoAprovacao(int empresa, int usuario);

// Whether the order is a new one still being typed in the approval window by the user.
bool NovoPedidoEmDigitacao(int empresa, int pedido, int usuario);

// Records the decision on a new order, in one transaction: the customer, the charge type and
// the operation are required ("É obrigatório o preenchimento do campo \"Cliente\"" ...);
// another order of the customer not excluded with the same remote code refuses it ("Código
// Remoto já cadastrado."); the order takes the customer's sales area and group and its
// representative's supervisor; the decision is then recorded as for an order in quotation
// (GravarAprovacaoPedido) and the situation follows the status. A refusal raises
// ErroAprovacaoPedido (or Abortar when confirmar said no) and writes nothing.
ResultadoAprovacao GravarNovoPedidoAprovacao(int empresa, int pedido, DecisaoAprovacao decisao, int usuario,
                                             const std::function<bool(const QString &)> &confirmar = {});

// Esc or closing while the new order is typed: the order and its items are deleted. Only an
// order still in "DIGITANDO" that the user created and holds is touched.
void DescartarNovoPedidoAprovacao(int empresa, int pedido, int usuario);

// "+" beside the customer found the customer register already open while a new order is
// typed: the order's customer is emptied (the register is where he is being made).
void LimparClienteNovoPedidoAprovacao(int empresa, int pedido, int usuario);
