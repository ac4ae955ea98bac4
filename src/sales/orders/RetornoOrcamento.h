#pragma once
// Taking an order that went beyond quotation, and was never invoiced, back to 'AP'
// ("ESTORNO DE PEDIDOS"), and the count of the orders of the company's special operation.
#include "framework/core/Excecao.h"

#include <QString>

class ErroRetornoOrcamento : public Excecao {
public:
    using Excecao::Excecao;
};

// The order search of the return: orders of the companies the user may access (usuemp; the
// built-in login all of them), by customer name (pattern bound as :0), not invoiced, not a
// quotation, never invoiced by their history (the search dialog lists at most 200). Bound
// after the pattern: :1 whether every company counts (the built-in login), :2 the user's code.
QString SQLPesquisaRetornoOrcamento();

// In one transaction: the order's row locked, refused when invoiced ("Pedido já foi
// Faturado.") or out of the user's companies; its history rows other than 'AP', 'NC' and
// 'FT' deleted, 'AP' set and the reservation of its products recomputed.
void RetornarPedidoOrcamento(int empresa, int pedido, int usuario, bool todasEmpresas);

// "Qtde de Pedidos": the company's special operation (conf_opnf_pedido_especial, 213 when unset).
int OperacaoPedidoEspecial(int empresa);
// Orders of that operation not excluded, rejected or unconfirmed.
int TotalPedidosOperacao(int operacao);
// Month by month, newest first: "mes", "ano", "qtde" (bound :0 the operation).
QString SQLQuantidadePedidosMes();
