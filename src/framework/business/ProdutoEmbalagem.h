#pragma once
// The product-and-packaging lookup of the order-approval window: the product code edit,
// left with a changed text, is settled to a product and one of its sellable packagings of
// the logged company, by code, reference or barcode.
#include <QList>
#include <QString>

class QAbstractButton;
class QLineEdit;
class QWidget;

// The search button's caption tells what the code edit holds: "Pro." a product code,
// "Ref." a product reference, anything else a barcode of a packaging.
//
// Answers True when the product and its packaging were settled, with or without the
// product search dialog:
// - while a lookup dialog is open nothing happens (False);
// - an empty code empties the packaging and the descriptions and lets the next code edit
//   remember its code (False);
// - with a packaging already typed, the first description takes the product's segment,
//   brand and packaging (True);
// - a product found puts its code into the code edit and its segment and brand into the
//   first description; its one sellable packaging goes into the packaging edit (True),
//   with several the dialog lists that product's packagings with their stock (its answer);
// - nothing found opens the dialog on the caller's product search SELECT (False).
// A product code or packaging that is not an integer raises "Valor inválido para o campo.".
bool BuscarProdutoEmbalagem(QLineEdit *codigo, QLineEdit *embalagem, QAbstractButton *botaoPesquisa,
                            const QString &sqlPesquisaProduto, const QList<QWidget *> &descricoes);

// What the lookup found for a typed text: description (segment and brand), packaging code
// and description, number of sellable packagings (restricted to the barcode when searching
// by barcode) and product code (0: nothing found).
struct ProdutoEncontrado {
    QString descricao;
    int embalagem = 0;
    QString descricaoEmbalagem;
    int embalagens = 0;
    int produto = 0;
};
enum class BuscaProduto { Codigo, Referencia, CodigoBarras };
BuscaProduto BuscaDoBotao(const QString &legenda);
ProdutoEncontrado LocalizarProdutoEmbalagem(const QString &texto, BuscaProduto busca, int empresa);
// The dialog's SELECT of the sellable packagings of one product of the company.
QString SQLEmbalagensProduto(int produto, int empresa);

// The same settling over the packagings themselves (uve by uvecod, not by segment), as the
// stock windows take them: the first packaging with uvedispven "S" of a product whose stock
// row of the company has estdispven "S", by product code ("Pro."), reference ("Ref.") or a
// packaging's barcode uvecodbar ("C.B.", counting only the packagings of that barcode);
// descricao is the product's description.
ProdutoEncontrado LocalizarProdutoUve(const QString &texto, BuscaProduto busca, int empresa);
// The list of the saleable packagings of one product (code, packaging code, description,
// packaging, reference, barcode), ":0" the description pattern, then the product.
QString SQLEmbalagensUve();
// The product search list over every packaging whose product description is like ":0":
// code, packaging code, description, packaging, reference and barcode, by description.
QString SQLPesquisaProdutoUve();

// The same settling over the packagings offered for entry (uvedispentr "S") of the company's
// stocked products, as the goods-entry windows take them, by product code ("Pro."), product
// reference ("Ref.") or a packaging's barcode ("C.B.", counting only the packagings of that
// barcode); for most operation types only the products the supplier delivers (`fpe` of the
// company and supplier). produto 0 when nothing was found; a code that is not a number finds
// nothing.
bool ProdutoEntradaLivre(const QString &tipoOperacao);   // the types whose items need no supplier link
ProdutoEncontrado LocalizarProdutoEntrada(const QString &texto, BuscaProduto busca, int empresa, int fornecedor, const QString &tipoOperacao);
