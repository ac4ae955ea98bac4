#pragma once
// Register conveniences over the real dialogs: a code edit's lookup from two SELECT texts
// (TCriadorLookup), and the delete of the current record with its confirmation, a refused or
// failed delete being shown to the user.
#include <QList>
#include <QString>

class QAbstractButton;
class QLineEdit;
class QWidget;
class TCriadorLookup;
class TFonteDados;

// Binds the code edit, its list button and its description controls to a lookup: the describe
// SELECT (":0" the code, one column per description control) and the list SELECT ("like :0",
// the code column first). The edit keeps its own input behaviour (TCompCtrl), so letters are
// not filtered here. The binder belongs to the edit. A code the program sets (the edit not
// holding its window's focus) is described at once, as a typed one is on leaving.
TCriadorLookup *VincularLookupCodigo(QLineEdit *codigo, QAbstractButton *botaoLista, const QString &sqlDescricao,
                                     const QString &sqlLista, const QList<QWidget *> &descricoes);

// Asks "tem certeza que deseja excluir <words>" / "<description>"? and deletes the current
// record; a refused or failed delete is shown as a warning. True when deleted.
bool ExcluirRegistroConfirmado(TFonteDados *fonte, const QString &descricao, const QString &palavras);
// The same after the register's own refusal (the message of the first use found, "" when
// none): a refused record is named as information and nothing is asked.
bool ExcluirRegistroConfirmado(TFonteDados *fonte, const QString &descricao, const QString &palavras, const QString &recusa);
