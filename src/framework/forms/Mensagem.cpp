#include "framework/forms/Mensagem.h"

#include "framework/core/Excecao.h"
#include "framework/forms/FormMens.h"

#include <QApplication>
#include <QPointer>
#include <QThread>

int MostrarMensagem(const QString &texto, int tipo)
{
    // a box is a widget, the GUI thread's alone: on a worker thread (a station, a send) the
    // message goes up to its caller as the exception of its text, and the work stops there
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) throw Excecao(texto);
    // the box belongs to the window the user is in (a transient of it), so the window system
    // gives that window the focus back when the box closes; a box of its own would leave the
    // caller behind the main window
    QWidget *pai = QApplication::activeModalWidget();
    if (!pai) pai = QApplication::activeWindow();
    if (pai) pai = pai->window();
    // a box over another box belongs to the same caller
    while (qobject_cast<TFormMens *>(pai)) pai = pai->parentWidget() ? pai->parentWidget()->window() : nullptr;
    // the dialog and its global live for this call only, whatever happens meanwhile
    QPointer<TFormMens> dialogo = new TFormMens(pai);
    FormMens = dialogo.data();
    struct Liberar {
        QPointer<TFormMens> &d;
        ~Liberar()
        {
            FormMens = nullptr;
            delete d.data();
        }
    } liberar{dialogo};
    dialogo->DefinirTexto(texto);
    dialogo->AplicarTipo(tipo);
    const int r = dialogo->exec();
    // a caller freed while the box was up took the box with it
    return dialogo ? r : int(mrCancel);
}
