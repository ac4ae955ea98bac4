/*
 * Draws one aligned text on a report page, leaving the painter's state as it found it.
 */
#include "framework/output/TextoRelatorio.h"

#include <QFontMetricsF>
#include <QPainter>

void ImprimirTextoRave(QPainter &pagina, const QString &texto, QChar alinhamento, bool negrito, const QColor &cor,
                       const QPointF &posicao)
{
    const char16_t a = alinhamento.unicode();
    // Tested before save(), so this early return leaves no saved state behind.
    if (a != u'c' && a != u'd' && a != u'e') return;
    pagina.save();
    QFont fonte = pagina.font();
    fonte.setBold(negrito);
    pagina.setFont(fonte);
    pagina.setPen(cor);
    // Measured after bold is applied, because bold text is usually wider, and against the page's
    // own device, so the width is in that device's resolution. With a width of 80 and x at 200,
    // the text starts at 160 for "c", 120 for "d" and 200 for "e".
    const qreal largura = QFontMetricsF(fonte, pagina.device()).horizontalAdvance(texto);
    qreal x = posicao.x();
    if (a == u'c') x -= largura / 2;
    else if (a == u'd') x -= largura;
    pagina.drawText(QPointF(x, posicao.y()), texto);
    pagina.restore();
}
