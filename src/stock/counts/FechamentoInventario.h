#pragma once
// Finishing an open inventory, apart from any window. The window asks its questions first
// (with the helpers below), then FecharInventario runs in one transaction: the inventory row
// locked and still open (else refused, so two stations never close one twice), the status,
// and, when applied, the uncounted zeroed on request, the stock snapshot of the items and the
// movements of their differences through the stock functions. Any failure leaves the
// inventory open and no movement.
#include <QDateTime>
#include <QString>
#include <optional>

inline constexpr const char *kTituloControleContagem = "CONTROLE DA CONTAGEM DE ESTOQUE [v24.08.19.01]";

// The first lot product whose lot lines' count 1 do not add up to the item's count 1: its
// message; empty when all add up.
std::optional<QString> VerificarLotesInventario(int inventario);
// Whether anything would be applied (a count 1 or an accounting count of an item or lot line,
// or zeroing chosen).
bool HaContagemAplicar(int inventario, bool zerar);
bool ContagensProdutosDivergentes(int inventario);
bool ContagensLotesDivergentes(int inventario);

// Finishes the inventory: applied ("FA", inv_dt = the closing time) or not ("FN").
void FecharInventario(int empresa, int inventario, int funcionario, bool aplicar, bool zerar, const QDateTime &horario,
                      const void *dono);
