#pragma once
// Controls the fiscal listing and book windows share: a text-only toolbar button and a
// "dd/MM/yyyy" date field with its calendar.
#include <QString>

class QDateEdit;
class QToolBar;
class QToolButton;
class QWidget;

// Added to the toolbar when one is given.
QToolButton *BotaoLivroFiscal(QWidget *pai, const char *nome, const QString &legenda, QToolBar *barra = nullptr);
QDateEdit *DataLivroFiscal(QWidget *pai, const char *nome);
