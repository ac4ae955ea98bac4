#pragma once
// The text a control shows, read and written the same way for edits, labels, combo boxes,
// memos and any widget with a "text" property.
#include <QString>

class QLineEdit;
class QWidget;

QString TextoControle(const QWidget *controle);
void DefinirTextoControle(QWidget *controle, const QString &texto);

// The width an edit needs to show the text whole (frame and margins included), in its font.
int LarguraParaTexto(const QLineEdit *edit, const QString &texto);
// Whether the edit, as laid out now, shows its own text whole.
bool TextoCabe(const QLineEdit *edit);
