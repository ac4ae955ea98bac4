#pragma once
// An archived NF-e (a signed <NFe> or an <nfeProc>) read back into the note the DANFE draws:
// identification, parties, items with their tax groups, totals (ISSQN's too), transport and
// additional information. Raises when the file is not an NF-e.
#include "edocs/nfe/NotaNFe.h"

#include <QByteArray>

TNotaNFe LerNotaNFe(const QByteArray &xml);
