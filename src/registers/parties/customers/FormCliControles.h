#pragma once
// Small builders shared by the pages of the customer window (FormCli*.cpp).
#include <QList>
#include <QVariant>
#include <initializer_list>
#include <utility>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QWidget;

namespace FormCliControles {
// A combo box of fixed items (text, value written to the field).
QComboBox *Combo(QWidget *pai, const char *nome, std::initializer_list<std::pair<const char *, QVariant>> itens);
QCheckBox *Marcacao(QWidget *pai, const char *nome, const char *texto);
QGroupBox *Grupo(QWidget *pai, const char *nome, const char *titulo);
// The controls side by side; line edits take the spare width.
QHBoxLayout *Linha(std::initializer_list<QWidget *> controles);
// Whether the edit is the code edit of a lookup (it filters its own keys).
bool TemLookup(const QWidget *edit);
// The same inside a widget of its own (a row that is shown or hidden as a whole).
QWidget *PainelLinha(QWidget *pai, const char *nome, std::initializer_list<QWidget *> controles);
} // namespace FormCliControles
