#pragma once
// Picking a folder or a file into an edit.
#include <QString>

class QLineEdit;
class QWidget;

// The folder chooser in the system's words ("Examinar:", "Pasta:", "Escolher", "Cancelar"):
// the chosen folder, or an empty text when the user gave up.
QString EscolherPasta(QWidget *pai, const QString &titulo, const QString &inicial);

// The folder dialog "Diretórios"; a chosen folder goes into the edit, which gets the focus.
void SelecionarDiretorioEdit(QLineEdit *edit);
// The open-file dialog, starting at the edit's current file; a choice goes into the edit.
// The filter is Qt's ("Textos (*.txt);;Todos (*)") or pairs "description|pattern|...".
void SelecionarArquivoEdit(QLineEdit *edit, const QString &filtro, const QString &titulo);
// A filter of "description|pattern" pairs in the dialog's own form; other filters unchanged.
QString FiltroDialogoArquivo(const QString &filtro);
