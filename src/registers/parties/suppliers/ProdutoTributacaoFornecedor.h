#pragma once
// The entry tax group of each product of a supplier (table fpt): one group per supplier and
// product, used when the supplier's invoices are entered.
#include "framework/data/AtualizacaoSQL.h"

#include <QString>

class TDataSet;

// The supplier's rows (":0" the supplier) with the product's and the group's descriptions.
QString SelecaoProdutosFornecedor();
TAtualizacaoSQL AtualizacaoProdutosFornecedor();

// The product lookup (":0" the code or the typed text): only products whose main supplier in
// the company is this supplier. Company and supplier are the program's own integers.
QString SQLDescricaoProdutoFornecedor(int empresa, int fornecedor);
QString SQLListaProdutosFornecedor(int empresa, int fornecedor);

enum class TInclusaoProduto {
    FaltaProduto,    // no product typed: nothing changes
    ForaDeEdicao,    // the supplier is not being inserted or altered: nothing changes
    Incluida,
    Alterada,        // the product's row now holds the new group
};
inline const QString MensagemFaltaProduto = QStringLiteral("Preencha o Produto.");

// Writes the product's group into the list (posted into its cache): the product's row is
// changed, otherwise a row is added with the supplier's code (0 before its first save).
TInclusaoProduto IncluirProdutoTributacao(TDataSet &ds, bool fornecedorEmEdicao, int fornecedor, int produto, int grupo);
