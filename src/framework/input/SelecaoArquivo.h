#pragma once
// Picking a folder or a file: the program's one chooser, in the system's words whatever the
// desktop's language or locale: its captions ("Examinar:", "Pasta:", "Tipo:", "Cancelar"), its
// columns ("Nome", "Tamanho", "Tipo", "Data de modificação"), a folder's type "Pasta" and the
// dates dd/MM/yyyy. Every window asks for a file or a folder through these routines.
#include <QString>

class QFileDialog;
class QLineEdit;
class QWidget;

// The folder chooser ("Escolher"): the chosen folder, or an empty text when the user gave up.
QString EscolherPasta(QWidget *pai, const QString &titulo, const QString &inicial);
// The file to open ("Abrir"), starting at the file or folder given: the chosen file, or an empty
// text. The filter is Qt's ("Textos (*.txt);;Todos (*)") or pairs "description|pattern|...".
QString EscolherArquivo(QWidget *pai, const QString &titulo, const QString &inicial = QString(), const QString &filtro = QString());
// The file to write ("Salvar"), with the name offered: the chosen file, or an empty text.
QString EscolherArquivoGravar(QWidget *pai, const QString &titulo, const QString &inicial = QString(), const QString &filtro = QString());
// What every chooser of the program is given before it shows (the routines above do it).
void PrepararDialogoArquivo(QFileDialog &dialogo);

// The folder dialog "Diretórios"; a chosen folder goes into the edit, which gets the focus.
void SelecionarDiretorioEdit(QLineEdit *edit);
// The open-file dialog, starting at the edit's current file; a choice goes into the edit.
void SelecionarArquivoEdit(QLineEdit *edit, const QString &filtro, const QString &titulo);
// A filter of "description|pattern" pairs in the dialog's own form; other filters unchanged.
QString FiltroDialogoArquivo(const QString &filtro);
