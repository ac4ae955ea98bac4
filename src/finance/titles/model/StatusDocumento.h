#pragma once
// Groups of document statuses (doc.docsta) that reversals, cancellations and other
// subsystems test.
#include <QString>

// "AN" anticipated or "CS" cheque in custody.
bool StatusDocAntecipadoOuCustodia(const QString &status);
// Settled for reversal and cancellation: "BA", "AN" or "CS".
bool StatusDocBaixado(const QString &status);
// The SQL list of the settled statuses, appended by callers after "docsta in".
QString SQLStatusDocBaixados();
