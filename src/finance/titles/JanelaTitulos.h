#pragma once
// What the title windows build alike: the heading panel, the toolbar buttons found by object
// name, and the code and description edits.
#include <QString>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The heading panel ("PanelTitulo") added to the layout.
QLabel *CabecalhoJanelaTitulos(QWidget *pai, QBoxLayout *layout, const QString &texto);
// A toolbar button named nome (caption texto, UTF-8) added to the toolbar row.
QPushButton *BotaoJanelaTitulos(QWidget *pai, QBoxLayout *barra, const char *nome, const char *texto);
// A line edit named nome; read-only for descriptions.
QLineEdit *EditJanelaTitulos(const QString &nome, QWidget *pai, bool somenteLeitura = false);
