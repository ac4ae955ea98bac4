#pragma once
// The loading divergences saved without their window: what really goes on the loading per
// order item (and per batch), checked, written in one transaction with the orders' loaded
// value, and every order left with nothing taken out of the loading.
#include "framework/core/Decimal.h"
#include <QString>
#include <vector>

struct TLoteDivergencia {
    int Lote = 0;
    Decimal Quantidade;   // pviloteqtdeatecar
};

struct TItemDivergencia {
    int Pedido = 0;
    int Produto = 0;
    int Embalagem = 0;
    QString Descricao;    // the product's, for the batch message
    Decimal Quantidade;   // pviqtdeatecar
    std::vector<TLoteDivergencia> Lotes;   // empty: the item has no batches
};

// The batch consistency check: the items in product order; the lines "Produto :", "Qtde    :"
// and "Lotes   :" (each after a line break) of every item of the first product whose batches
// do not add up to its quantity; empty when all add up.
QString ConferirLotesDivergencia(const std::vector<TItemDivergencia> &itens);

// Checks the batches, then in one transaction (the loading's row locked): items and batches
// written, the loaded value of the loading's orders recomputed, and every order of the
// loading not "AP", "EX", "FT" or "FN" whose items load nothing goes back to "AP" out of the
// loading, keeping where it was. Empty when saved; else the message, nothing written.
QString GravarDivergenciaCarregamento(int empresa, int carregamento, const std::vector<TItemDivergencia> &itens);
