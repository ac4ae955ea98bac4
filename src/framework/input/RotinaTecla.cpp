#include "framework/input/RotinaTecla.h"

#include "framework/input/TratamentoTeclas.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

TRotinaTecla::TRotinaTecla(QWidget *controle, RotinaTecla rotina) : QObject(controle), m_rotina(std::move(rotina))
{
    controle->installEventFilter(this);
}

bool TRotinaTecla::aplicar(QObject *alvo, QKeyEvent *evento) { return aplicar(alvo, evento, m_rotina, m_reenviando, this); }

bool TRotinaTecla::aplicar(QObject *alvo, QKeyEvent *evento, const RotinaTecla &rotina, bool &reenviando,
                           QObject *donoGuarda)
{
    if (reenviando || !rotina) return false;
    // Tab and Shift+Tab move the focus between controls: no typing routine filters them away
    if (evento->key() == Qt::Key_Tab || evento->key() == Qt::Key_Backtab) return false;
    // editing commands that type nothing (select all, copy, cut) are no typing either: they
    // reach the control whatever the routine's character set
    if (EhComandoEdicao(evento)) return false;
    const QChar original = CaractereDaTecla(evento);
    if (original.isNull()) return false;
    QChar c = original;
    rotina(c);
    // Esc types nothing: a routine whose character set leaves it out (a code edit taking
    // digits only) lets it go on to the window, which gives the record up or closes
    if (c.isNull()) return original != QChar(char16_t(27));
    if (c == original) return false;
    int tecla = c.unicode();
    if (c == QChar(Tecla::Enter)) tecla = Qt::Key_Return;
    else if (c == QChar(Tecla::Retrocesso)) tecla = Qt::Key_Backspace;
    else if (c == QChar(Tecla::Tab)) tecla = Qt::Key_Tab;
    QKeyEvent novo(QEvent::KeyPress, tecla, evento->modifiers() & ~Qt::ControlModifier, QString(c),
                   evento->isAutoRepeat(), evento->count());
    QPointer<QObject> dono(donoGuarda);   // the key may close the window that owns the guard
    reenviando = true;
    QCoreApplication::sendEvent(alvo, &novo);
    if (dono) reenviando = false;
    return true;
}

bool TRotinaTecla::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress && objeto == parent())
        return aplicar(objeto, static_cast<QKeyEvent *>(evento));
    return QObject::eventFilter(objeto, evento);
}
