#pragma once
// Duplicatas in their four text layouts (0 the whole bill drawn in characters on blank
// continuous paper; 1, 2 and 3 the values on three pre-printed forms) and the promissory note
// (layout 0), one paper per row marked "X" in the mark column (every row without one). The
// printer's set-up goes once per call, before the first paper, never into the desktop file.
// Bytes in CP1252 with CR LF. An amount that cannot be written in words (negative, too large)
// refuses the whole run (Excecao naming the document): nothing is printed.
#include <QByteArray>
#include <QString>

class TDataSet;

QByteArray DuplicatasTexto(const QString &impressora, TDataSet &dados, int layout, const QString &marca);
QByteArray PromissoriasTexto(const QString &impressora, TDataSet &dados, int layout, const QString &marca);
