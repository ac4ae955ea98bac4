#pragma once
// The pre-printed continuous invoice form of layout 13 (88 lines) as data on the invoice text
// engine: every item on its own line followed by a "Classificacao: " line per batch, the invoice
// number with the sheet on every header and stub, the issuer's CNPJ and registration, the
// carrier (or driver) of a loaded invoice, the order's payment plan.
#include "printing/invoice-layouts/MotorNotaTexto.h"

#include <QList>
#include <QString>

// The layout's description (13); none for any other code.
const TLayoutNotaTexto *LayoutNotaFiscalTexto13(int codigo);

bool ImprimirNotaFiscalLayout13(const QList<int> &notas, const QString &impressora);
