#pragma once
// What was really separated of one order in separation ("MP"): the order divergences
// (loaded quantities and the order's loaded value) and the separation confirmation (the
// same quantities, then the order goes "MT" with the user, the server time and its
// separated value). Each is one transaction: written whole, or nothing and the message.
#include "framework/core/Decimal.h"
#include <QString>
#include <vector>

struct TQtdeSeparada {
    int Produto = 0;
    int Embalagem = 0;
    Decimal Quantidade;
};

// The message for a loaded quantity above the served one; empty when it fits.
QString ValidarQtdeSeparada(const Decimal &atendida, const Decimal &carregada);

// Loaded quantities and item totals, then the order's loaded value as the sum of its items'
// totals. Empty when saved.
QString GravarDivergenciaPedido(int empresa, int pedido, const std::vector<TQtdeSeparada> &itens);

// Loaded quantities, then the order goes "MT" with the logged employee, the server time and
// its separated value. Empty when confirmed.
QString ConfirmarSeparacaoPedido(int empresa, int pedido, const std::vector<TQtdeSeparada> &itens);

// The order's separated value (pvvtatecar) from its items' loaded quantities, inside the
// caller's transaction.
void RecalcularValorSeparadoPedido(int empresa, int pedido);
