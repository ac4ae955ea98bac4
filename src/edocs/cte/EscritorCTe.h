#pragma once
// The CT-e 4.00 XML (model 57, road modal, normal CT-e) of a filled document, its access
// key, and the structural check every generated CT-e passes (the element order, presence
// and formats of the layout, as written down in docs/cte-leiaute-400.md).
#include "edocs/cte/DocumentoCTe.h"

#include <QByteArray>
#include <QStringList>

// Fills cDV and Id from the identification (cUF, dhEmi, issuer, mod, serie, nCT, tpEmis, cCT).
void MontarChaveCTe(TDocumentoCTe &d);
// The <CTe> with infCte and infCTeSupl (QR code), unsigned.
QByteArray EscreverCTe(const TDocumentoCTe &d);
// The QR code text of the CT-e: the authority's address with the key and the environment.
QString QRCodeCTe(const QString &enderecoBase, const QString &chave, int tpAmb);
// Errors of the document against the layout (empty: sound). With assinado, the Signature
// after infCTeSupl is required.
QStringList VerificarEstruturaCTe(const QByteArray &xml, bool assinado);
