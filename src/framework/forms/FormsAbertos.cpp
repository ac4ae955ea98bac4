#include "framework/forms/FormsAbertos.h"

#include <QEvent>

namespace {
TipoForm *NoDaJanela(const QWidget *form)
{
    for (TipoForm *n = FormsAbertos; n; n = n->proximo)
        if (n->form == form) return n;
    return nullptr;
}

// Keeps a registered window's open flag true to what the user sees, whatever road the window
// took out (a close handler of its own that never marks it closed, a hide, a delete): hidden
// or destroyed, it is no longer open; shown again, it is.
class TVigiaFormAberto : public QObject {
public:
    explicit TVigiaFormAberto(QWidget *form) : QObject(form)
    {
        setObjectName(QStringLiteral("zv_vigia_form_aberto"));
        form->installEventFilter(this);
        const QString nome = NomeFormLista(form);
        connect(form, &QObject::destroyed, [nome] {
            // the node may belong to a window of the same name opened since: that one stays open
            for (TipoForm *n = FormsAbertos; n; n = n->proximo)
                if (n->nome == nome && !n->form) n->aberto = false;
        });
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if ((evento->type() == QEvent::Hide || evento->type() == QEvent::Show) && !evento->spontaneous() && objeto == parent())
            if (TipoForm *n = NoDaJanela(static_cast<QWidget *>(objeto))) n->aberto = evento->type() == QEvent::Show;
        return false;
    }
};

void VigiarFormAberto(QWidget *form)
{
    if (!form->findChild<TVigiaFormAberto *>(QStringLiteral("zv_vigia_form_aberto"), Qt::FindDirectChildrenOnly)) new TVigiaFormAberto(form);
}
} // namespace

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
    VigiarFormAberto(form);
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
