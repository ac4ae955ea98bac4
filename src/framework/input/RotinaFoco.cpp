/*
 * Runs a control's enter and exit routines from an event filter that lives as a child of the
 * control. The Instalar functions find that child or create it, so both routines share one filter,
 * and installing again replaces the routine of that kind.
 */
#include "framework/input/RotinaFoco.h"

#include <QFocusEvent>
#include <QEvent>
#include <QWidget>

TRotinaFoco::TRotinaFoco(QWidget *controle) : QObject(controle)
{
    setObjectName(QStringLiteral("zv_rotina_foco"));
    controle->installEventFilter(this);
}

bool TRotinaFoco::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == parent()) {
        auto *w = static_cast<QWidget *>(objeto);
        if (evento->type() == QEvent::FocusIn && aoEntrar) aoEntrar(w);
        else if (evento->type() == QEvent::FocusOut && aoSair) aoSair(w);
    }
    // The event is not consumed: the control still handles its own focus change after the routine.
    return QObject::eventFilter(objeto, evento);
}

TRotinaFoco *RotinasFocoControle(QWidget *controle, bool criar)
{
    if (!controle) return nullptr;
    TRotinaFoco *r = nullptr;
    // TRotinaFoco has no Q_OBJECT, so qobject_cast cannot recognise it; dynamic_cast over the
    // direct children does.
    for (QObject *filho : controle->children())
        if ((r = dynamic_cast<TRotinaFoco *>(filho))) break;
    if (!r && criar) r = new TRotinaFoco(controle);
    return r;
}

void InstalarRotinaEntrada(QWidget *controle, RotinaFoco rotina)
{
    if (TRotinaFoco *r = RotinasFocoControle(controle, true)) r->aoEntrar = std::move(rotina);
}

void InstalarRotinaSaida(QWidget *controle, RotinaFoco rotina)
{
    if (TRotinaFoco *r = RotinasFocoControle(controle, true)) r->aoSair = std::move(rotina);
}

bool PossuiRotinaEntrada(QWidget *controle)
{
    TRotinaFoco *r = RotinasFocoControle(controle);
    return r && r->aoEntrar;
}

bool PossuiRotinaSaida(QWidget *controle)
{
    TRotinaFoco *r = RotinasFocoControle(controle);
    return r && r->aoSair;
}

bool FocoInterno(const QEvent *evento)
{
    // The cast is unchecked: callers must pass a FocusIn or FocusOut event.
    const auto r = static_cast<const QFocusEvent *>(evento)->reason();
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}
