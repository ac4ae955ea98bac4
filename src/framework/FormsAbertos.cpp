/*
 * Keeps a linked list of windows looked up by object name, the newest registration in front.
 * Closing only clears a flag, so a window registered again finds its entry; the entries are freed
 * all at once at the end.
 */
#include "framework/FormsAbertos.h"

TipoForm *LocalizarFormAberto(QWidget *form)
{
    if (!form) return nullptr;
    const QString nome = form->objectName();
    for (TipoForm *n = FormsAbertos; n; n = n->proximo)
        if (n->form && n->nome == nome) return n;
    return nullptr;
}

void RegistrarFormAberto(QWidget *form)
{
    if (!form) return;
    if (TipoForm *n = LocalizarFormAberto(form)) {
        n->form = form;
        n->nome = form->objectName();
        n->aberto = true;
        return;
    }
    auto *n = new TipoForm;
    n->form = form;
    n->nome = form->objectName();
    n->aberto = true;
    n->proximo = FormsAbertos;
    FormsAbertos = n;
}

TipoForm *RegistrarFormFechado(QWidget *form)
{
    TipoForm *n = LocalizarFormAberto(form);
    if (n) n->aberto = false;
    return n;
}

bool FecharFormAberto()
{
    TipoForm *n = FormsAbertos;
    // a window destroyed without passing through its close handler counts as closed
    while (n && !(n->aberto && n->form)) n = n->proximo;
    if (!n) return true;
    QWidget *w = n->form;
    w->raise();
    w->activateWindow();
    w->close();
    // False even if the window did close: only a later call that finds no open entry answers true.
    return false;
}

void LiberarListaForms()
{
    while (FormsAbertos) {
        TipoForm *n = FormsAbertos;
        FormsAbertos = n->proximo;
        delete n;
    }
}
