#pragma once
// The description memory of a code edit: while its code is being changed the texts of its
// description controls are kept, so that they can be put back when the code stays the same.
#include <QList>
#include <QString>
#include <QStringList>

#include "framework/input/TextoControle.h"

class QWidget;

inline QStringList TextosDescricaoGuardados;

// Mode 'l' empties the memory, 'r' remembers the controls' texts, 'p' puts them back and
// releases the memory. With no remembered code (CodigoMemorizado empty) the mode is 'l'.
void GuardarTextosDescricao(const QList<QWidget *> &controles, QChar modo);
inline void GuardarTextosDescricao(const QList<QWidget *> &controles, const QString &modo)
{
    GuardarTextosDescricao(controles, modo.isEmpty() ? QChar() : modo.front());
}
