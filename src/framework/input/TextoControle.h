#pragma once
// The text a control shows, read and written the same way for edits, labels, combo boxes,
// memos and any widget with a "text" property.
#include <QString>

class QLineEdit;
class QWidget;

QString TextoControle(const QWidget *controle);
// A read-only edit written this way shows the start of its text (a long name read from its
// beginning, never its end).
void DefinirTextoControle(QWidget *controle, const QString &texto);
// A read-only edit without the focus shows its text from the first letter (the input
// behaviour runs it before every edit is drawn, whatever wrote its text; the edit inside a
// spin, date or combo box is left to its box).
void MostrarInicioTexto(QLineEdit *edit);

// The width an edit needs to show the text whole (frame and margins included), in its font.
int LarguraParaTexto(const QLineEdit *edit, const QString &texto);
// Whether the edit, as laid out now, shows its own text whole.
bool TextoCabe(const QLineEdit *edit);
