#pragma once
// One text on the page of a report drawn in code (headers and totals of the report layouts).
#include <QChar>
#include <QColor>
#include <QPointF>
#include <QString>

class QPainter;

// Prints the text with the page's current font (the painter's), bold or not and in the
// colour given, at the position: centred on it for "c", ending at it for "d", starting at it
// for "e" (the position's y is the baseline). Any other letter prints nothing. The painter's
// font and pen are as before afterwards.
void ImprimirTextoRave(QPainter &pagina, const QString &texto, QChar alinhamento, bool negrito, const QColor &cor,
                       const QPointF &posicao);
