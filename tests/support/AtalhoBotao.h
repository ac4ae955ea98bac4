#pragma once
// Where an Alt letter goes, without running what it would run: Alt+letter is pressed on the
// window's focused control and the shortcut event it raises is caught before the control it
// reaches acts on it (a button's animated click, a label's buddy). Tells the control and
// whether Qt found the letter ambiguous (two controls on one letter only move the focus).
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QShortcutEvent>
#include <QTest>
#include <QWidget>

struct AlvoAtalho {
    QPointer<QWidget> controle;   // nullptr: the letter reached nothing of the window
    bool ambiguo = false;
};

class CaptorAtalho : public QObject {
public:
    explicit CaptorAtalho(QWidget *janela) : m_janela(janela) { qApp->installEventFilter(this); }
    ~CaptorAtalho() override { qApp->removeEventFilter(this); }
    AlvoAtalho alvo;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Shortcut || !o->isWidgetType()) return false;
        auto *w = static_cast<QWidget *>(o);
        if (w->window() != m_janela) return false;
        if (!alvo.controle) {
            alvo.controle = w;
            alvo.ambiguo = static_cast<QShortcutEvent *>(e)->isAmbiguous();
        }
        return true;   // caught: nothing runs
    }

private:
    QWidget *m_janela;
};

inline AlvoAtalho AlvoDoAtalho(QWidget *janela, QChar letra)
{
    // a window's letters act while it is the active one, as the window the user types in
    if (QApplication::activeWindow() != janela) QApplication::setActiveWindow(janela);
    CaptorAtalho captor(janela);
    QWidget *foco = janela->focusWidget() ? janela->focusWidget() : janela;
    QTest::keyClick(foco, static_cast<Qt::Key>(letra.toUpper().unicode()), Qt::AltModifier);
    return captor.alvo;
}
