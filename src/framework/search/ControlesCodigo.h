#pragma once
// The two companions of a code edit outside the register panel: its read-only description
// edit and its list button (disabled until the record is edited), both out of the tab order.
#include <QString>

class QLineEdit;
class QToolButton;
class QWidget;

QLineEdit *CriarEditDescricao(QWidget *pai, const QString &nome);
QToolButton *CriarBotaoLista(QWidget *pai, const QString &nome);
