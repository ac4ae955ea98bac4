#pragma once
// The application object: every exception that leaves an event handler unhandled is
// handed to the current exception display instead of ending the program. It loads Qt's
// Portuguese translation (CarregarTraducaoQt), so the program and its tests see Qt's own
// dialogs in Portuguese.
#include <QApplication>
#include <exception>
#include <functional>

class TAplicacao : public QApplication {
public:
    TAplicacao(int &argc, char **argv);
    bool notify(QObject *receptor, QEvent *evento) override;
};

// Qt's dialogs in Portuguese: Qt's own translation (qtbase_pt_BR.qm of the Debian package
// qt6-translations-l10n, in Qt's translations folder) installed, and Qt's widget dialogs
// instead of the desktop's. False, with a warning, when the translation is not installed.
bool CarregarTraducaoQt();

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
