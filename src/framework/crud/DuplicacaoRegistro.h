#pragma once
// The copy button of the registers: a new record filled from an existing one.
#include <QList>
#include <QString>
#include <QVariant>

class QWidget;
class TFonteDados;

// Inserts a new record whose fields take the non-null columns of the same name read by the
// SELECT of the source record (with its arguments). The key (and, in the product,
// targets and composition windows, the remembered code) is handled as those windows need;
// elsewhere the description (second field) becomes the source's followed by " - COPIA".
// The description controls keep their texts. The record is then saved as usual.
void DuplicarRegistro(TFonteDados *fonte, const QList<QWidget *> &descricoes, const QString &sqlOrigem,
                      const QVariant &argumentos = QVariant());
