#pragma once
// The dot-matrix invoice forms of layouts 22 (printer only, eight instalments), 23 (the long
// form with the company phone and the order line), 27 (Pedido.txt, six instalments, the order's
// observation in the notes, operation 214 without exit date and time), 28 (the short form with
// items by product segment, payment plan, charge kind and the SIF text), 29 (the punctual-payment
// discount, the items' IPI, the vehicle plate and the supply responsibility) and 30 (the narrow
// form with an 18-blank margin, double-width bytes, four instalments and the CFOP list), as data
// on the invoice text engine.
#include "printing/invoice-layouts/MotorNotaTexto.h"

// The layout's description (22, 23, 27, 28, 29 or 30); none for any other code.
const TLayoutNotaTexto *LayoutNotaFiscalTexto22a30(int codigo);

// The entries of each layout (the registry's procedures for these codes): the run of the
// layout on a printer queue or, for "<Arquivo>", on its desktop file (22 has none and refuses it).
bool ImprimirNotaFiscalLayout22(const QList<int> &notas, const QString &impressora);
bool ImprimirNotaFiscalLayout23(const QList<int> &notas, const QString &impressora);
bool ImprimirNotaFiscalLayout27(const QList<int> &notas, const QString &impressora);
bool ImprimirNotaFiscalLayout28(const QList<int> &notas, const QString &impressora);
bool ImprimirNotaFiscalLayout29(const QList<int> &notas, const QString &impressora);
bool ImprimirNotaFiscalLayout30(const QList<int> &notas, const QString &impressora);
