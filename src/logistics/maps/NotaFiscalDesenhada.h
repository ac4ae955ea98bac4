#pragma once
// The invoice forms drawn as pages in inches (invoice layout codes 39, 41 and 42 of the
// invoice print dispatcher): per invoice a header (order, control number, operation, dates,
// loading, weight, representative, customer, guarantor, address, locality, restocking), the
// instalments and payment condition, the items in columns (40 a page, the header repeated on
// each new page) and the totals with the order's notes. Every invoice starts on a new page;
// layout 39 prints each invoice twice, one copy below the other. Drawing only reads: the
// printed status is the dispatcher's, written once after the drawing.
#include <QList>
#include <QString>

class TPaginaDesenhada;

// Whether the layout code is one of the drawn forms.
bool LayoutNotaFiscalDesenhado(int layout);

// Draws the invoices (codes, in the order given) in the form of the layout.
void DesenharNotasFiscais(int layout, const QList<int> &notas, TPaginaDesenhada &pagina);

// Prints them to the printer (the printer dialog first, the printer preselected); false when
// the dialog was cancelled and nothing was drawn.
bool ImprimirNotasFiscaisDesenhadas(int layout, const QList<int> &notas, const QString &impressora);
