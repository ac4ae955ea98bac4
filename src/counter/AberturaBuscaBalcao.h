#pragma once
// The counter order window's product search and order search: the product chosen goes through
// the insert dialog into the window's item editor and its IncluirItem; the order chosen is
// loaded by the caller.
#include <QString>

class TFormPVBalcao;

// Opens the product search for the order in the window; codigoColuna/codigo ask an exact code
// search ("procod", "proref" or "uvecodbar"; empty: none).
void AbrirBuscaProdutoBalcao(TFormPVBalcao &janela, const QString &codigoColuna = {}, const QString &codigo = {});
// The row chosen in the insert dialog written into the window's editor and included.
struct TInsercaoItemBalcao;
bool IncluirItemJanelaBalcao(TFormPVBalcao &janela, const TInsercaoItemBalcao &d);
