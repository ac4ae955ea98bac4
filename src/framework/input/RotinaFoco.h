#pragma once
// The enter and exit routines of a control (the system's OnEnter / OnExit for looks: the
// highlight of the focused field). A window that assigns its own routine keeps it: the input
// behaviours only fill routines that are still free.
#include <QObject>
#include <functional>

class QEvent;
class QWidget;

using RotinaFoco = std::function<void(QWidget *)>;

class TRotinaFoco : public QObject {
public:
    explicit TRotinaFoco(QWidget *controle);   // installed on the control and owned by it
    RotinaFoco aoEntrar;
    RotinaFoco aoSair;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};

// The control's routines (created on first use when asked).
TRotinaFoco *RotinasFocoControle(QWidget *controle, bool criar = false);
void InstalarRotinaEntrada(QWidget *controle, RotinaFoco rotina);
void InstalarRotinaSaida(QWidget *controle, RotinaFoco rotina);
bool PossuiRotinaEntrada(QWidget *controle);
bool PossuiRotinaSaida(QWidget *controle);

// A focus event of focus moving inside the window (not the window itself being activated or
// left, nor a popup opening).
bool FocoInterno(const QEvent *evento);
