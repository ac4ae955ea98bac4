#pragma once
// The application object: every exception that leaves an event handler unhandled is
// handed to the current exception display instead of ending the program.
#include <QApplication>
#include <exception>
#include <functional>

class TAplicacao : public QApplication {
public:
    TAplicacao(int &argc, char **argv);
    bool notify(QObject *receptor, QEvent *evento) override;
};

using TratadorExcecao = std::function<void(const std::exception &)>;

// The display in force: the main data module's at first, the main window's once it exists.
void DefinirTratadorExcecao(TratadorExcecao tratador);
// Shows an exception through the display in force (used by code that catches at its edge).
void TratarExcecaoAplicacao(const std::exception &e);

// Runs the work and hands any exception it raises to the display in force: the edge of a
// button, link or timer handler.
template <typename F>
void ExecutarTratandoExcecao(F &&trabalho)
{
    try {
        trabalho();
    } catch (const std::exception &e) {
        TratarExcecaoAplicacao(e);
    }
}
