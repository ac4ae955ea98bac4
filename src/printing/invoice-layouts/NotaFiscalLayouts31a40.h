#pragma once
// The dot-matrix invoice forms of layouts 38 (Pedido.txt, marked on both routes, no instalment
// block), 32 and 33 (the bank-slip instalments designated number i/n, the customer's CNPJ as
// stored on the stub), 34 (the 96-line form with twelve bank-slip instalments) and 35, also
// printed for code 36 (six instalments of any kind, the carrier or else the driver), as data on
// the invoice text engine.
#include "printing/invoice-layouts/MotorNotaTexto.h"

// The layout's description (32, 33, 34, 35, 36 or 38); none for any other code.
const TLayoutNotaTexto *LayoutNotaFiscalTexto31a40(int codigo);
