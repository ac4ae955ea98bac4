#pragma once
// The QR code of the DACTE: the modules of a text encoded as QR (byte mode, error level M,
// the smallest version that holds it) and their drawing, one black square per dark module,
// filling the rectangle given.
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

// Rows of modules, true for a dark one; empty when the text cannot be encoded.
QList<QList<bool>> MatrizCodigoQR(const QString &texto);
void DesenharCodigoQR(QPainter &p, const QRectF &area, const QList<QList<bool>> &matriz);

// Where the DACTE draws its QR code, in points from the page's top-left corner (A4, the
// DACTE's margins included): a square in the page's lower right corner.
QRectF RetanguloCodigoQRDacte();
