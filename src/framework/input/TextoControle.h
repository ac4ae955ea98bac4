#pragma once
// The text a control shows, read and written the same way for edits, labels, combo boxes,
// memos and any widget with a "text" property.
#include <QString>

class QWidget;

QString TextoControle(const QWidget *controle);
void DefinirTextoControle(QWidget *controle, const QString &texto);
