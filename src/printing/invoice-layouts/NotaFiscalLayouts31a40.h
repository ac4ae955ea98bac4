#pragma once
// The dot-matrix invoice forms of layouts 38 (Pedido.txt, marked on both routes, no instalment
// block), 32 and 33 (the bank-slip instalments designated number i/n, the customer's CNPJ as
// stored on the stub), 34 (the 96-line form with twelve bank-slip instalments) and 35, also
// printed for code 36 (six instalments of any kind, the carrier or else the driver), as data on
// the invoice text engine.
#include "printing/invoice-layouts/MotorNotaTexto.h"

#include <QList>
#include <QString>

// The layout's description (32, 33, 34, 35, 36 or 38; 36 prints exactly as 35); none for any
// other code.
const TLayoutNotaTexto *LayoutNotaFiscalTexto31a40(int codigo);

// The entries of each layout (the registry's procedures for these codes): the run of the layout
// on a printer queue or, for "<Arquivo>", on its desktop file.
bool ImprimirNotaFiscalLayout32(const QList<int> &notas, const QString &impressora);
bool ImprimirNotaFiscalLayout33(const QList<int> &notas, const QString &impressora);
bool ImprimirNotaFiscalLayout34(const QList<int> &notas, const QString &impressora);
bool ImprimirNotaFiscalLayout35(const QList<int> &notas, const QString &impressora);
bool ImprimirNotaFiscalLayout36(const QList<int> &notas, const QString &impressora);
bool ImprimirNotaFiscalLayout38(const QList<int> &notas, const QString &impressora);
