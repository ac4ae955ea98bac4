#pragma once
// The pre-printed continuous invoice form of layout 18 (seed products, 88 lines) as data on the
// invoice text engine: items described by segment and sub-segment with a letter legend of their
// fiscal classifications (at most six letters in the footer), the RENASEM registrations after the
// notes (newest first), up to twelve receivable documents four to a line, the delivery address,
// the producer's registration and the stub in double width.
#include "printing/invoice-layouts/MotorNotaTexto.h"

#include <QList>
#include <QString>

// The layout's description (18); none for any other code.
const TLayoutNotaTexto *LayoutNotaFiscalTexto18(int codigo);

bool ImprimirNotaFiscalLayout18(const QList<int> &notas, const QString &impressora);
