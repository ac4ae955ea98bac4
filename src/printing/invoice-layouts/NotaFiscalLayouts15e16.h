#pragma once
// The pre-printed continuous invoice forms of layout 15 (also code 43: the driver and vehicle in
// the carrier block, a stub line with the invoice number on every sheet) and layout 16 (the
// loading's carrier, no stub), as data on the invoice text engine: values at their form lines,
// the items of one product grouping summed into one line, sheets with continuation footers.
#include "printing/invoice-layouts/MotorNotaTexto.h"

#include "framework/core/Decimal.h"

#include <QList>
#include <QString>

// The layout's description (15, 43 or 16; 43 prints exactly as 15); none for any other code.
const TLayoutNotaTexto *LayoutNotaFiscalTexto15e16(int codigo);

// A quantity in the forms' "#000" column: a whole quantity as "#000", a fractional one with its
// decimals (2,5 kg prints "2,5", never "003").
QString QuantidadeFormulario(const Decimal &quantidade);

// The entries of each layout (the registry's procedures for these codes).
bool ImprimirNotaFiscalLayout15(const QList<int> &notas, const QString &impressora);
bool ImprimirNotaFiscalLayout16(const QList<int> &notas, const QString &impressora);
