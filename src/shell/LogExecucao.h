#pragma once
// The log box of the windows that run one request to a LAN service: read-only, keeping the last
// LinhasLogExecucao lines (the oldest dropped) and showing each cut at
// CaracteresLinhaLogExecucao characters, so a service that never stops talking cannot fill the
// memory through it. Lines wait for the next turn of the event loop and are shown together: a
// burst of them costs the window one update.
#include <QPlainTextEdit>
#include <QStringList>

inline constexpr int LinhasLogExecucao = 1000;
inline constexpr int CaracteresLinhaLogExecucao = 1000;

class TLogExecucao : public QPlainTextEdit {
public:
    explicit TLogExecucao(QWidget *pai = nullptr);
    void adicionar(const QString &linha);
    // Empties the box and what waits.
    void limpar();
    // Shows what waits now (before the box is read).
    void descarregar();

private:
    QStringList m_espera;
};
