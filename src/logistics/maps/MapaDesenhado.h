#pragma once
// The separation maps drawn as A4 pages (layouts 5 to 10 of the dispatcher): one item SELECT
// per layout, bound to the loadings (or, with none, the orders), and the drawing of the map
// shown in the print preview.
#include <QList>
#include <QString>
#include <QVariantList>

// Runs the drawn map of the layout (5 to 10; 9 draws layout 6's map with its own SELECT and
// then the whole of layout 8) for the loadings, or with none for the orders. Reads only;
// errors raise.
void ExecutarMapaSeparacaoDesenhado(int layout, const QList<int> &carregamentos, const QList<int> &pedidos);

// Layout 5 drawn over another item SELECT (the invoice items of an invoice-built loading): the
// statement gives qtde, proun, procod, proref, estend, prodes, embalagem and pvcod. Reads only.
void ExecutarMapaSeparacaoNotas(int carregamento, const QString &sqlItens, const QVariantList &argumentos);
