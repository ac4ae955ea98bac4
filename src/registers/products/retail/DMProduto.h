#pragma once
// The data of one product for the retail register and its two companion windows (alternative
// packagings, alternative suppliers): the product is read whole (TEdicaoProduto), so a window
// that shows only the principal rows, or only the alternative ones, never drops the others
// when it saves. Each window makes its own module. The checks here are the retail register's;
// what it writes goes through the product-record service.
#include "registers/products/records/EdicaoProduto.h"

class TDMProduto {
public:
    TDMProduto();

    TEdicaoProduto Edicao;
    Produto &produto() { return Edicao.produto; }
    const Produto &produto() const { return Edicao.produto; }

    // Company settings read when the module is made.
    bool permiteCodBarrasDuplicado = false;
    bool aproveitaCreditoPISCOFINS = false;

    // The rows of one type ('P' principal, 'A' alternative), as the windows' filters show them.
    QList<EmbalagemProduto> FiltrarEmbalagens(const QString &tipo) const;
    QList<FornecedorProduto> FiltrarFornecedores(const QString &tipo) const;
    // The principal packaging and supplier link; null when the product has none.
    EmbalagemProduto *EmbalagemPrincipal();
    FornecedorProduto *FornecedorPrincipal();
    // Puts the principal packaging (or supplier link) in place of the one there, or adds it.
    void DefinirEmbalagemPrincipal(const EmbalagemProduto &e);
    void DefinirFornecedorPrincipal(const FornecedorProduto &f);

    // Packaging checks before a row is kept: the description unique within the product, then
    // the barcode rule. `anterior` is the description the row had (empty for a new row).
    void ValidarDescricaoEmbalagem(const EmbalagemProduto &e, const QString &anterior) const;
    // Another product's packaging of another description with the same barcode (compared as
    // typed, never as a pattern) refuses it, unless the company allows duplicates.
    void ValidarCodigoBarras(const EmbalagemProduto &e) const;
    // The same among the rows of `tipo` in hand: "...nesse DataSet na embalagem: ...".
    void ValidarCodigoBarrasLista(const EmbalagemProduto &e, const QString &tipo) const;
    // Supplier link checks; `novo` when the link is being added.
    void ValidarFornecedor(const FornecedorProduto &f, bool novo) const;
    // The product's checks before its save (description, reduced description, reference,
    // reference per supplier, application, minimum stock, required fields).
    void ValidarProduto() const;
    // A packaging the database holds may go only while no order or invoice item names it.
    void ExcluirEmbalagem(const QString &descricao);
};
