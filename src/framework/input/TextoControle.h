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
// From now on the read-only edit shows the start of every text the program writes into it,
// whatever writes it (the input behaviour gives it to every edit when polished). An edit
// being typed in, or holding the focus, keeps its cursor.
void MostrarInicioAoEscrever(QLineEdit *edit);

// The width an edit needs to show the text whole (frame and margins included), in its font.
int LarguraParaTexto(const QLineEdit *edit, const QString &texto);
// Whether the edit, as laid out now, shows its own text whole.
bool TextoCabe(const QLineEdit *edit);
