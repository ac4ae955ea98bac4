#pragma once
// Small choices the registers use until the search and lookup dialogs are wired in. Each
// stands exactly where the dialog will be called, with the same arguments, so the swap is
// one line per call: BuscarRegistroReabrir for the register search (PesquisarReabrir),
// VincularLookupCodigo for a code edit's lookup (TCriadorLookup), ExcluirRegistroConfirmado
// for the delete confirmation (ConfirmarExcluirRegistro).
#include <QList>
#include <QString>

class QAbstractButton;
class QLineEdit;
class QWidget;
class TCampo;
class TFonteDados;

// Asks for the start of a description, lists what the SELECT ("... like :0 ...") finds
// (at most 200 rows) and reopens the register's dataset on the chosen row's first column;
// then focuses the field. True when a record was chosen.
bool BuscarRegistroReabrir(const QString &sqlBusca, TFonteDados *fonte, TCampo *campoFoco = nullptr);

// A code edit with its list button and description controls: on exit the description
// controls take the columns of the describe SELECT (":0" the code; an empty code clears
// them); the list button lists the SELECT ("like :0") and writes the chosen row's first
// column into the code (through its field when the edit is data-aware).
void VincularLookupCodigo(QLineEdit *codigo, QAbstractButton *botaoLista, const QString &sqlDescricao, const QString &sqlLista,
                          const QList<QWidget *> &descricoes);

// Asks "tem certeza que deseja excluir <words>" / "<description>"? and deletes the current
// record; a refused or failed delete is shown as a warning. True when deleted.
bool ExcluirRegistroConfirmado(TFonteDados *fonte, const QString &descricao, const QString &palavras);
