#pragma once
// The code cells of the cashier's queue (customer, charge type, plan, operation): each one's
// describe statement (kind 1, the code as ":0") and list statement (kind 2, "like :0") for
// the queue row being edited, and what a new operation brings into the row.
#include "counter/CaixaBalcao.h"

#include <QString>

enum class TCodigoFilaCaixa { Cliente, Cobranca, Plano, Operacao };

// The row's values that narrow a list (the customer's maximum average term, whether the
// customer is a CPF, the operation's status) are numbers or fixed texts chosen here, never
// typed text. Plans: average term at most the customer's; operations: of the company's list,
// active, outgoing, of the statuses the row's operation allows, and only those selling to a
// CPF for a customer whose document has at most 11 digits.
QString SQLPesquisaFilaCaixa(TCodigoFilaCaixa codigo, int tipo, const TPedidoCaixa &linha, int empresa);

// A document of at most 11 digits (a CPF; an empty one too).
bool DocumentoCPFCaixa(const QString &cnpjCpf);

// The special kind and status of the row's operation, read again for its code.
void CarregarDadosOperacao(TPedidoCaixa &p);
