#pragma once

#include <QString>

#include <functional>

class QLineEdit;
class QToolButton;

// The free product codes: gaps in the numbering (up to the last value of seq_pro) that no
// product and no stock row use. The windows that create products offer them for a new code.

// The list for PesquisarCodigoSemFonte: the typed pattern is ":0".
QString SQLCodigosLivresProduto();
// True when the code is one of the free gaps.
bool CodigoProdutoLivre(int codigo);
// Ties the code edit and its "..." button: the button lists the free codes; a typed code that
// is no free gap opens the list, while incluindo() says a new product is being typed.
void LigarCodigosLivresProduto(QLineEdit *codigo, QToolButton *lista, std::function<bool()> incluindo);
