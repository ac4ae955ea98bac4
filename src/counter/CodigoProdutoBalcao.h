#pragma once
// The product code typed in the counter order's item editor: a product code, a reference or a
// bar code, by the mode of the product button ("Pro.", "Ref.", "C.B."); each user finds the
// mode used last (user registry value "pv_bbpro_Caption"). The code found gives the sellable
// packagings of the product in the company within the seller's product restriction.
#include <QString>
#include <QVariantList>
#include <vector>

enum class ModoCodigoProduto { Produto, Referencia, CodigoBarras };

QString TextoModoCodigoProduto(ModoCodigoProduto modo);          // "Pro.", "Ref.", "C.B."
ModoCodigoProduto ModoCodigoProdutoDeTexto(const QString &texto);  // anything else: "Pro."
// "Pro." -> "Ref." -> "C.B." -> "Pro.".
ModoCodigoProduto ProximoModoCodigoProduto(ModoCodigoProduto modo);
ModoCodigoProduto LerModoCodigoProduto();
void GravarModoCodigoProduto(ModoCodigoProduto modo);

struct TEmbalagemLocalizada {
    int produto = 0;
    int embalagem = 0;
    QString descricao;
    QString embalagemDescricao;
    QString unidade;
};

// The packagings of the typed code: sellable (uvedispven "S"), with a stock row of the company
// sellable too (estdispven "S"), and, when the seller has a product list (rcapro), only its
// products; ordered by product and packaging. A product code that is not a number finds none.
std::vector<TEmbalagemLocalizada> LocalizarProdutoDigitado(int empresa, int vendedor, ModoCodigoProduto modo, const QString &codigo);
