#pragma once
// The apply of the cost adjustment, apart from its window: the typed real and purchase costs
// of the changed rows written into their stock rows in one transaction owned by the caller.
// Every row's stock row is locked and re-read first; when any cost changed since it was
// selected, nothing is written and the products are named.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>
#include <optional>

struct TLinhaAjusteCusto {
    int produto = 0;
    int empresa = 0;
    Decimal custoReal, custoCompra;                      // as selected
    std::optional<Decimal> novoCustoReal, novoCustoCompra; // empty: not typed
    // "S": a typed cost differs from the selected one
    bool alterado() const;
};

// The rows written (changed ones only); raises Excecao naming the products changed meanwhile.
int AplicarAjusteCusto(const QList<TLinhaAjusteCusto> &linhas, const void *dono);

inline const QString kAjusteCustoAplicado = QStringLiteral("Custo aplicado com sucesso.");
