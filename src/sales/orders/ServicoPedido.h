#pragma once
// Creating an order from the order window and the orders its creator left in typing.
#include "framework/core/Decimal.h"

#include <QString>

// Stores a new order at once, in its own transaction: code from pv_pvcod_seq (one sequence
// for every window and company), pvnumped = pvcod, status by StatusInicialPedido, situation
// "DIGITANDO", the window's channel, not blocked, freight '0', creator and server time (also
// the entry date the separation maps and order lists print), the delivery date the server's
// date. Returns the code.
int NovoPedido(int empresa, const QString &canal, int usuario);

struct PedidoEmDigitacao {
    int pedido = 0;                 // 0 when there is none
    int empresa = 0;
    QString empresaNome;
    int cliente = 0;
    QString clienteNome;
    Decimal total;
};

// The user's latest order of the company left in "DIGITANDO" (not excluded nor invoiced, not
// a counter order, with a customer); with balcao, the counter orders ("BL") only.
PedidoEmDigitacao BuscarPedidoEmDigitacao(int empresa, int usuario, bool balcao = false);
// "Pedido N\r\nEmpresa X (Cód: n)\r\nCliente Y (Cód: n)\r\nR$t\r\nesta em digitação, deseja recuperar?"
QString PerguntaRecuperarPedido(const PedidoEmDigitacao &p);
// The user declined to take it up again: in one transaction its discount requests are
// deleted, it becomes 'EX' and the company's reservation is recomputed.
void DeclinarPedidoEmDigitacao(int empresa, int pedido);
