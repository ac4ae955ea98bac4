#pragma once
// The NF-e of layout 4.00 as XML: the access key of a note, and the document written with
// QXmlStreamWriter, without blanks between tags as the authority requires.
#include "edocs/nfe/NotaNFe.h"

#include <QByteArray>

// Fills ide.cDV and the note's Id ("NFe" + 44 digits) from the identification and issuer.
void MontarChaveNFe(TNotaNFe &nota);

// A new 8-digit cNF for the note: random, never its own number.
QString SortearCodigoNumericoNFe(int nNF);

// The cNF inside a stored Id or key (8 digits before the check digit); "" when it is not one.
QString CodigoNumericoDaChave(const QString &idOuChave);

// The unsigned <NFe> document of the note.
QByteArray EscreverNFe(const TNotaNFe &nota);

// A date-time as the layout writes it: "yyyy-MM-ddThh:mm:ss" with the offset ("-03:00").
QString DataHoraNFe(const QDateTime &dh);
