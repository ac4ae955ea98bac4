#pragma once
// Deleting the current record of a register after the user confirms.
#include <QString>
#include <QVariant>

class TFonteDados;

// Asks "tem certeza que deseja excluir <what>" / "<name>"?; true on Yes. For a record held
// outside a dataset, which the caller deletes itself.
bool ConfirmarExclusao(const QString &nome, const QString &oQue);

// Asks "tem certeza que deseja excluir <what>" / "<name>"? and, on Yes, deletes the current
// record (the dataset's after-delete handler applies it). True when it was deleted.
bool ExcluirComConfirmacao(TFonteDados *fonte, const QString &nome, const QString &oQue);

// When the dataset has rows and "Tem certeza que deseja excluir?" is answered Yes: runs the
// DELETE statement (with its arguments) in a transaction, clears the dataset's cache and
// reopens it. A failure is rolled back and shown as an error; the dataset stays as it was.
// True when the delete was committed.
bool ExecutarExclusaoConfirmada(TFonteDados *fonte, const QString &sqlExclusao, const QVariant &argumentos = QString());
