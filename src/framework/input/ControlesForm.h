#pragma once
// Small services on a window's controls.
#include <QString>
#include <initializer_list>

class QAbstractItemModel;
class QComboBox;
class QLineEdit;
class QWidget;
class TCampo;

// Index of the first item whose code (the text before its first "-" or blank, trimmed)
// equals the code exactly; -1 when none.
int IndiceCodigoCombo(const QComboBox *combo, const QString &codigo);
// The window's "PanelCodigo" shows " Código => " + the first column of the row.
void MostrarCodigoPainel(QWidget *form, const QAbstractItemModel *modelo, int linha);
// The same for a register's key field: its integer value through its display format.
void MostrarCodigoPainel(QWidget *form, const TCampo *campo);
// Gives the control the focus, bringing forward every tab page that holds it.
void FocarControle(QWidget *controle);
// The focused control loses the focus and gets it back, so its exit and enter handlers run again.
void ReativarControleAtivo(QWidget *form);
// Deletes every row of the model from the first; stops at a row the model refuses to delete.
void ExcluirTodosRegistros(QAbstractItemModel *modelo);
// A line edit named for the window's lookups, holding at most maximo characters (0: no limit).
QLineEdit *CriarEditNomeado(QWidget *pai, const QString &nome, int maximo = 0);
// A named combo box with its items, showing the item at inicial.
QComboBox *CriarComboNomeado(QWidget *pai, const char *nome, std::initializer_list<const char *> itens, int inicial);
