#pragma once
// The program-wide open-window list: the opener records every window it opens; the main
// window learns from it, when the user closes it, whether other windows are still open.
// Nodes are keyed by the window's name and never unlinked one by one: closing a window only
// clears its open flag, and the node is taken over when a window of that name opens again.
// A registered window is marked closed when it hides or is destroyed, whatever its own close
// handler did, so every window gone from the screen leaves the main window free to close.
#include <QPointer>
#include <QString>
#include <QWidget>

struct TipoForm {
    QPointer<QWidget> form;     // not owned; empties itself when the window is destroyed
    QString nome;               // the window's name: the key of the list
    bool aberto = false;
    TipoForm *proximo = nullptr;
};

inline TipoForm *FormsAbertos = nullptr;

// The key of a window: its object name, or its class name when it has none.
QString NomeFormLista(const QWidget *form);

TipoForm *LocalizarFormAberto(QWidget *form);
void RegistrarFormAberto(QWidget *form);
// Clears the window's open flag; its node, or nullptr when it was never registered.
TipoForm *RegistrarFormFechado(QWidget *form);
// Closes the open window registered last and answers False; True when none is open.
bool FecharFormAberto();
void LiberarListaForms();
