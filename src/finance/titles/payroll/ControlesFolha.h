#pragma once
// The toolbar buttons of the payroll and advance windows: text only, named for the tests and
// the rights, added to the bar's layout.
#include <QString>

class QLayout;
class QToolButton;
class QWidget;

QToolButton *CriarBotaoTextoFolha(const char *nome, const QString &texto, QWidget *pai, QLayout *layout);
