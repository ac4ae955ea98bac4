#pragma once
// The products a producer invoice offers: the company's stocked products with a packaging
// offered for entry, by packaging sub-segment. A supplier other than the company offers only
// the products linked to it (`fpe` or `fae` of the company) that may be bought (estdispcomp).
#include "framework/business/ProdutoEmbalagem.h"
#include "framework/core/Decimal.h"

#include <QString>
#include <QVariantList>

struct TConsultaProdutoNP {
    QString SQL;              // ":0" the description pattern, the first marker
    QVariantList Parametros;  // the values of ":1".. in order
};

// The list: "Código", "Embalagem" (sub-segment), "Descrição", "UN", "Mult"; with produto > 0
// only that product's packagings, with "Referência" and "Código_Barras" besides; with
// codigoBarras only the packagings carrying it.
TConsultaProdutoNP ConsultaProdutosNotaProdutor(int empresa, int fornecedor, int produto = 0, const QString &codigoBarras = {});

// The typed text settled by code ("Pro."), reference ("Ref.") or barcode ("C.B."): produto 0
// when nothing is offered; embalagens counts the entry packagings (by barcode only those of
// the barcode); embalagem is the sub-segment and descricao the segment and brand.
ProdutoEncontrado LocalizarProdutoNotaProdutor(const QString &texto, BuscaProduto busca, int empresa, int fornecedor);

// The multiplier and unit of a product's packaging sub-segment in the company (both empty
// when it has none).
struct TEmbalagemProdutoNP {
    Decimal mult;
    QString unidade;
};
TEmbalagemProdutoNP CarregarEmbalagemNotaProdutor(int empresa, int produto, int subsegmento);

// The CFOP origin: "E" when the supplier's state is the company's, else "I".
QString OrigemCFOPNotaProdutor(int fornecedor, int empresa);
