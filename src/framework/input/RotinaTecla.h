#pragma once
// Binding of a key-press routine (the system's OnKeyPress) to a control: the routine sees
// the typed character and may change it (the control then receives the new character) or
// cancel it (the control receives nothing). Routines judge typed characters only: Tab and
// Shift+Tab, and the editing commands Ctrl+A (select all), Ctrl+C (copy) and Ctrl+X (cut)
// never reach a routine and always reach the control (EhComandoEdicao).
#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

using RotinaTecla = std::function<void(QChar &)>;

class TRotinaTecla : public QObject {
public:
    // Installed on the control and owned by it.
    TRotinaTecla(QWidget *controle, RotinaTecla rotina);
    // Runs the routine on a key press meant for the target; true when the key was consumed
    // (cancelled, or replaced by the changed character sent to the target).
    bool aplicar(QObject *alvo, QKeyEvent *evento);
    // The same with any routine and re-entry guard, a member of donoGuarda (used by windows
    // that preview keys).
    static bool aplicar(QObject *alvo, QKeyEvent *evento, const RotinaTecla &rotina, bool &reenviando,
                        QObject *donoGuarda);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    RotinaTecla m_rotina;
    bool m_reenviando = false;
};

inline TRotinaTecla *InstalarRotinaTecla(QWidget *controle, RotinaTecla rotina)
{
    return new TRotinaTecla(controle, std::move(rotina));
}
