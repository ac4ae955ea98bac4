#pragma once
// The pre-printed continuous invoice form of layout 26 (88 lines) as data on the invoice text
// engine: the line spacing set for the header's first block (ESC 3 27 ... ESC 0, also in the
// file), the items at their unit value, the order's plan and charge type, the stub line with the
// customer's trade name.
#include "printing/invoice-layouts/MotorNotaTexto.h"

#include <QList>
#include <QString>

// The layout's description (26); none for any other code.
const TLayoutNotaTexto *LayoutNotaFiscalTexto26(int codigo);

bool ImprimirNotaFiscalLayout26(const QList<int> &notas, const QString &impressora);
