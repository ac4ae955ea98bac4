#pragma once
// The program-wide open-window list: the opener records every window it opens; the main
// window learns from it, when the user closes it, whether other windows are still open.
#include <QPointer>
#include <QString>
#include <QWidget>

struct TipoForm {
    QPointer<QWidget> form;     // not owned; empties itself when the window is destroyed
    QString nome;               // the window's object name: the key of the list
    bool aberto = false;
    TipoForm *proximo = nullptr;
};

inline TipoForm *FormsAbertos = nullptr;

TipoForm *LocalizarFormAberto(QWidget *form);
void RegistrarFormAberto(QWidget *form);
TipoForm *RegistrarFormFechado(QWidget *form);
// Closes the open window registered last and answers False; True when none is open.
bool FecharFormAberto();
void LiberarListaForms();
