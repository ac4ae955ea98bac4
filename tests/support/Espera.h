#pragma once
// Waits in the event loop for something the code under test signals, with a time limit,
// instead of sleeping: tests of asynchronous clients call pronto() from the handler.
#include <QEventLoop>
#include <QTimer>

class Espera {
public:
    void pronto()
    {
        m_pronto = true;
        m_laco.quit();
    }
    // True when pronto() came within the limit (or before the call).
    bool aguardar(int limiteMs = 5000)
    {
        if (m_pronto) return true;
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, &m_laco, &QEventLoop::quit);
        limite.start(limiteMs);
        m_laco.exec();
        return m_pronto;
    }
    bool chegou() const { return m_pronto; }

private:
    QEventLoop m_laco;
    bool m_pronto = false;
};
