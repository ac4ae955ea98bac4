#pragma once
// The DACTE of a CT-e drawn with QPainter from its saved XML: issuer, identification, the
// access key with its Code-128C bar code, the authorisation protocol, the parties, service
// value and ICMS, cargo, the invoices carried and the QR code of its qrCodCTe, one A4 page
// in portrait.
#include <QByteArray>
#include <QString>

class QPagedPaintDevice;

// protocolo: "nProt dd/MM/yyyy hh:mm" ("" before authorisation).
void DesenharDacte(QPagedPaintDevice &dispositivo, const QByteArray &xmlCTe, const QString &protocolo);
// The DACTE as a PDF file (written whole or not at all). Raises when the XML is not a CT-e
// or the file cannot be written.
void SalvarDactePDF(const QByteArray &xmlCTe, const QString &protocolo, const QString &arquivo);
