#pragma once
// The controls of the filter panels of the cash windows: named edits, date pickers and a row of
// controls side by side.
#include <QDate>
#include <QList>
#include <QString>

class QDateEdit;
class QHBoxLayout;
class QLineEdit;
class QWidget;

QLineEdit *EditFiltro(const QString &nome, QWidget *pai, bool somenteLeitura = false, int larguraMaxima = 0);
QDateEdit *DataFiltro(const QString &nome, QWidget *pai, const QDate &dia);
QHBoxLayout *LinhaControles(const QList<QWidget *> &controles);
