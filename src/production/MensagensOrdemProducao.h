#pragma once
// The production order's refusals shared by the basket orders and the manufactured products'
// orders: both work on the same `op` rows.
#include <QString>

inline const QString kOrdemProduzidaNaoAltera = QStringLiteral("Esta Ordem de Produção já não está mais diponivel para alteração.");
inline const QString kOrdemProduzidaNaoExclui = QStringLiteral("Esta Ordem de Produção não pode mais ser excluída pois já foi produzida.");
