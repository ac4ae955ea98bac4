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

// The loaded quantity of one batch of an order item (pviloteqtdeatecar).
struct TLoteSeparado {
    int Produto = 0;
    int Embalagem = 0;
    int Lote = 0;
    Decimal Quantidade;
};

// Loaded quantities and item totals, the batches' loaded quantities (stamped with the user
// and the server time when they change), then the order's loaded value (pvvltotalatecar) as
// the sum of its items' totals. Every item of the order that has batches must end with its
// batches adding up to its loaded quantity: else the "Produto :", "Qtde    :" and "Lotes   :"
// lines of every such item and nothing written. Empty when saved.
QString GravarDivergenciaPedido(int empresa, int pedido, const std::vector<TQtdeSeparada> &itens,
                                const std::vector<TLoteSeparado> &lotes = {});

// Loaded quantities, then the order goes "MT" with the logged employee, the server time and
// its separated value. Empty when confirmed.
QString ConfirmarSeparacaoPedido(int empresa, int pedido, const std::vector<TQtdeSeparada> &itens);

// The order's separated value (pvvtatecar) from its items' loaded quantities, inside the
// caller's transaction.
void RecalcularValorSeparadoPedido(int empresa, int pedido);
