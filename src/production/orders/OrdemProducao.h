#pragma once
// Production orders in their least form, apart from any window: the order a stock conversion
// records, born produced ("PD"), with one item whose ordered and produced quantities are the
// converted total and the raw materials of that item. Registered for the stock conversion.
#include "stock/conversion/OrdemConversao.h"

inline const QString kMensagemOrdemSemItem = QStringLiteral("Uma Ordem de Produção deve ter ao menos um Item lançado.");

// Writes the order in the caller's transaction; answers its code.
int GerarOrdemProducaoConversao(const TOrdemConversao &o);

// Hands the writer to the stock conversion (start-up).
void RegistrarRotinasProducao();
