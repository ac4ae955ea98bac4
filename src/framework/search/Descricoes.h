#pragma once
// Description controls of a record filled from one SELECT.
#include <QList>
#include <QString>
#include <QVariant>

class QWidget;

// When the key (or any key of a QVariantList) is empty (null, 0, empty text or one of the
// empty-date markers) every control is cleared and nothing is read. Otherwise column i of
// the SELECT's first row goes to control i (a one-column result to the first control),
// an empty value clearing the control.
void CarregarDescricoes(const QString &sql, const QVariant &chaves, const QList<QWidget *> &controles);
