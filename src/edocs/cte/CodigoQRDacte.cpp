/*
 * Turns text into a grid of QR modules with libqrencode, paints such a grid with QPainter and
 * works out the fixed square it takes on the DACTE page.
 */
#include "edocs/cte/CodigoQRDacte.h"

#include <QPainter>
#include <qrencode.h>

QList<QList<bool>> MatrizCodigoQR(const QString &texto)
{
    QList<QList<bool>> matriz;
    const QByteArray dados = texto.toUtf8();
    if (dados.isEmpty()) return matriz;
    QRcode *qr = QRcode_encodeString8bit(dados.constData(), 0, QR_ECLEVEL_M);
    if (!qr) return matriz;
    for (int l = 0; l < qr->width; ++l) {
        QList<bool> linha;
        linha.reserve(qr->width);
        // Only the lowest bit of a libqrencode data byte tells dark from light; the other bits are
        // flags.
        for (int c = 0; c < qr->width; ++c) linha << bool(qr->data[l * qr->width + c] & 1);
        matriz << linha;
    }
    QRcode_free(qr);
    return matriz;
}

void DesenharCodigoQR(QPainter &p, const QRectF &area, const QList<QList<bool>> &matriz)
{
    if (matriz.isEmpty()) return;
    // A 90-point square over 45 rows gives modules of 2 points.
    const double modulo = std::min(area.width(), area.height()) / double(matriz.size());
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int l = 0; l < matriz.size(); ++l)
        for (int c = 0; c < matriz[l].size(); ++c)
            if (matriz[l][c]) p.drawRect(QRectF(area.left() + c * modulo, area.top() + l * modulo, modulo, modulo));
    p.restore();
}

QRectF RetanguloCodigoQRDacte()
{
    // A4 in points, the DACTE's 7 mm margins
    constexpr double larguraPagina = 595.276, alturaPagina = 841.89, margem = 7 * 72 / 25.4, lado = 90;
    // The margin is 19.84 points, so left = 595.276 - 19.84 - 90 = 485.43 and top = 732.05.
    return QRectF(larguraPagina - margem - lado, alturaPagina - margem - lado, lado, lado);
}
