#pragma once
// The printed count sheets of the count entry window: "Contagem" (code, description,
// packaging, barcode, reference and an empty column for the count) and "ContagemEst" (the
// same with the stock). Both read the list the window hands over just before printing; the
// parameter "Fornecedor" heads the sheet when a supplier was chosen.
#include "stock/counts/ListaContagem.h"

#include <QList>

// The list the next sheet prints (the window's product list).
QList<TLinhaListaContagem> &ListaContagemImpressao();

// "Contagem" or "ContagemEst".
QString RelatorioContagem(bool imprimeEstoque);

// Registers both sheets (once at start-up).
void RegistrarRelatoriosContagem();
