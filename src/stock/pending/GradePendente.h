#pragma once
// A cell of a grid being typed (its editor has the focus).
#include <QApplication>
#include <QTableWidget>

inline bool EditandoGradePend(const QTableWidget *grade)
{
    QWidget *foco = QApplication::focusWidget();
    return foco && foco != grade && grade->isAncestorOf(foco);
}
