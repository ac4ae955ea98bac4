#pragma once
// The instant bulk changes of the wholesale price formation (Ctrl with F8, F9, F11): one UPDATE
// of preco joined to the (product, book) pairs of the selection, stamped with the user, the
// server time and the action text, in one transaction owned by the caller (the channel price
// refresh runs in the same statement). A negative price is refused before anything is written.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"
#include "pricing/formation/LinhaPrecificacao.h"

inline const QString kAcaoInstantaneaPrecificacao = QStringLiteral("ALTERAÇÃO INSTANTÂNEA NA TELA DE PRECIFICAÇÃO");

// pares: a statement whose columns are the product and the book (the selection's pairs).
// Each answers the number of price rows changed.
int AtribuirFuturoAoAtual(const void *dono, const TFiltroSQL &pares, int usuario);
int AplicarMesmoValor(const void *dono, const TFiltroSQL &pares, TColunaPreco coluna, const Decimal &valor, int usuario);
int AplicarAjustePercentual(const void *dono, const TFiltroSQL &pares, TColunaPreco coluna, const Decimal &percentual, int usuario);
