/*
 * An event filter on the whole application watches for dialogs being shown, and a zero timer hands
 * each one to atender once the event loop runs again. There its text and title are recorded before
 * the oldest queued action is played on it. The ways to script an answer end in responderCom, so
 * they share one queue and must be called before the dialog opens, in the order the dialogs will
 * appear.
 */
#include "support/RespondedorDialogos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QTest>

RespondedorDialogos &RespondedorDialogos::instancia()
{
    // Held by pointer and never deleted, so no destructor runs at exit after the application
    // object is gone.
    static RespondedorDialogos *r = new RespondedorDialogos;
    return *r;
}

// qApp must already exist, so the first call of instancia() has to come after the QApplication is
// built.
RespondedorDialogos::RespondedorDialogos() { qApp->installEventFilter(this); }

void RespondedorDialogos::limpar()
{
    m_respostas.clear();
    m_textos.clear();
    m_titulos.clear();
    m_naoEsperados = 0;
}

void RespondedorDialogos::responder(const QString &botao)
{
    responderCom([botao](QWidget *d) {
        const auto botoes = d->findChildren<QAbstractButton *>();
        for (QAbstractButton *b : botoes) {
            // text() returns a copy, so removing '&' leaves the button alone: "&Sim" matches
            // "Sim".
            if (b->isVisible() && b->text().remove(u'&') == botao) {
                b->click();
                return;
            }
        }
        // no such button: give up the dialog as Esc would
        if (auto *dlg = qobject_cast<QDialog *>(d)) dlg->reject();
        else d->close();
    });
}

void RespondedorDialogos::responderCom(std::function<void(QWidget *)> acao) { m_respostas.push_back(std::move(acao)); }

void RespondedorDialogos::responderTecla(int tecla)
{
    responderCom([tecla](QWidget *d) {
        QWidget *alvo = d->focusWidget() ? d->focusWidget() : d;
        QTest::keyClick(alvo, static_cast<Qt::Key>(tecla));
    });
}

QString RespondedorDialogos::textoVisivel(QWidget *d)
{
    if (auto *mb = qobject_cast<QMessageBox *>(d)) return mb->text();
    QStringList partes;
    for (auto *t : d->findChildren<QPlainTextEdit *>()) partes << t->toPlainText();
    for (auto *t : d->findChildren<QTextEdit *>()) partes << t->toPlainText();
    // Labels count only when the dialog has no text editor.
    if (partes.isEmpty())
        for (auto *l : d->findChildren<QLabel *>()) if (!l->text().isEmpty()) partes << l->text();
    return partes.join(u'\n');
}

bool RespondedorDialogos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::Show && objeto->isWidgetType()) {
        auto *w = static_cast<QWidget *>(objeto);
        if (w->isWindow() && (qobject_cast<QDialog *>(w) || w->isModal())) {
            QPointer<QWidget> p(w);
            // At the Show event the dialog's own loop may not be running yet, so answering waits
            // one turn. The QPointer covers a dialog destroyed in between.
            QTimer::singleShot(0, this, [this, p] {
                if (p && p->isVisible()) atender(p);
            });
        }
    }
    return QObject::eventFilter(objeto, evento);
}

void RespondedorDialogos::atender(QWidget *dialogo)
{
    // line breaks as the memo shows them: "\n"
    m_textos << textoVisivel(dialogo).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_titulos << dialogo->windowTitle();
    if (m_respostas.empty()) {
        ++m_naoEsperados;
        if (auto *dlg = qobject_cast<QDialog *>(dialogo)) dlg->reject();
        else dialogo->close();
        return;
    }
    // Taken off the queue before it runs: the action may open a second dialog, which enters
    // atender again and needs the next answer.
    auto acao = std::move(m_respostas.front());
    m_respostas.pop_front();
    acao(dialogo);
}
