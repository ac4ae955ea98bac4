#pragma once
// What a stock conversion asks of production: an order already produced ("PD") of the final
// product with the converted total, and one raw-material row per source used, written in the
// caller's transaction; answers the order's code. Production registers its writer at start-up.
#include "framework/core/Decimal.h"

#include <QList>
#include <functional>

struct TMateriaPrimaConversao {
    int produto = 0;
    Decimal qtde;
};

struct TOrdemConversao {
    int empresa = 0;
    int produtoFinal = 0;
    Decimal total;
    QList<TMateriaPrimaConversao> materias;
};

using TGeradorOrdemConversao = std::function<int(const TOrdemConversao &)>;

// The registered writer (empty until production registers it).
TGeradorOrdemConversao &GeradorOrdemConversao();
