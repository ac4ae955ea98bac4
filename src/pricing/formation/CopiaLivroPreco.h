#pragma once
// The copy of one price book's pricing into other books, for the products of the selection, in
// one transaction owned by the caller: the target books' rows of those products are deleted
// (a product the source book lacks ends with no row in the targets), then the source rows are
// inserted into every target book with the mark, commission, ideal margin, future and current
// prices, discount and increase, stamped with the user, the server time and
// "PRECIFICAÇÃO - CÓPIA DE LIVRO". A failure leaves the targets as they were.
#include "framework/db/FiltroSQL.h"

#include <QList>

inline const QString kAcaoCopiaLivro = QStringLiteral("PRECIFICAÇÃO - CÓPIA DE LIVRO");

// produtos: a statement whose first column is the product code (the selection's product list).
// Answers the number of rows inserted.
int CopiarLivroPreco(const void *dono, int livroOrigem, const QList<int> &livrosAlvo, const TFiltroSQL &produtos, int usuario);
