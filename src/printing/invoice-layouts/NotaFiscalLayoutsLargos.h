#pragma once
// The wide dot-matrix invoice forms of layouts 37 (6-blank margin, the long page line, the
// invoice number on the stub only), 31 ("XX" marks, the mark inside the continuation footer, the
// page field and loading line on every page) and 40 (exit and entry marks on lines 7 and 9, the
// state letters in boxes of their own), as data on the invoice text engine. They share one
// preparation: the carrier or else the driver, the vehicle's plate, the order's payment plan,
// one row of at most four instalments of any kind.
#include "printing/invoice-layouts/MotorNotaTexto.h"

#include <QList>
#include <QString>

// The layout's description (31, 37 or 40); none for any other code.
const TLayoutNotaTexto *LayoutNotaFiscalTextoLargo(int codigo);

// The entries of each layout (the registry's procedures for these codes): the run of the layout
// on a printer queue or, for "<Arquivo>", on its desktop file.
bool ImprimirNotaFiscalLayout31(const QList<int> &notas, const QString &impressora);
bool ImprimirNotaFiscalLayout37(const QList<int> &notas, const QString &impressora);
bool ImprimirNotaFiscalLayout40(const QList<int> &notas, const QString &impressora);
