#include "framework/forms/FormsAbertos.h"

QString NomeFormLista(const QWidget *form)
{
    const QString nome = form->objectName();
    return nome.isEmpty() ? QString::fromLatin1(form->metaObject()->className()) : nome;
}

TipoForm *LocalizarFormAberto(QWidget *form)
{
    if (!form) return nullptr;
    // by name only: the node of a window already destroyed is found and reused too
    const QString nome = NomeFormLista(form);
    for (TipoForm *n = FormsAbertos; n; n = n->proximo)
        if (n->nome == nome) return n;
    return nullptr;
}

void RegistrarFormAberto(QWidget *form)
{
    if (!form) return;
    TipoForm *n = LocalizarFormAberto(form);
    if (!n) {
        n = new TipoForm;
        n->proximo = FormsAbertos;
        FormsAbertos = n;
    }
    n->form = form;
    n->nome = NomeFormLista(form);
    n->aberto = true;
}

TipoForm *RegistrarFormFechado(QWidget *form)
{
    TipoForm *n = LocalizarFormAberto(form);
    if (n) n->aberto = false;
    return n;
}

bool FecharFormAberto()
{
    for (TipoForm *n = FormsAbertos; n; n = n->proximo) {
        if (!n->aberto) continue;
        if (!n->form) {
            // destroyed without passing through its close handler: it is not open any more
            n->aberto = false;
            continue;
        }
        QWidget *w = n->form;
        w->raise();
        w->activateWindow();
        // a window that accepted the close is not open, even when it did not say so itself
        if (w->close()) n->aberto = false;
        return false;
    }
    return true;
}

void LiberarListaForms()
{
    while (FormsAbertos) {
        TipoForm *n = FormsAbertos;
        FormsAbertos = n->proximo;
        delete n;
    }
}
