#pragma once
// The pre-printed continuous invoice form of layout 25 (68 lines) as data on the invoice text
// engine: the producer registration (or the state registration for an "AC" order followed by
// it), the delivery address on "AC" operations, quantities with four decimals, values before the
// discount with the " Desconto : " line, the plan, charge kind, delivery time and Saturday flag.
#include "printing/invoice-layouts/MotorNotaTexto.h"

#include <QList>
#include <QString>

// The party's registered address ("parrua", "parbai", "parcep", "parfone", "parmun", "paruf") and
// the registration the seed forms print ("ie"): the producer registration when the party has one,
// except on an "AC" operation whose first item's order is followed by the state registration
// (pv_acompanhamento_inscrestadual "S"), and the state registration otherwise (shared with form 18).
void LerEnderecoEInscricaoProdutor(TNotaTexto &n);

// The layout's description (25); none for any other code.
const TLayoutNotaTexto *LayoutNotaFiscalTexto25(int codigo);

bool ImprimirNotaFiscalLayout25(const QList<int> &notas, const QString &impressora);
