#pragma once
// The routines that menu keys name. Every module registers, once at start-up, the windows
// and classic-menu handlers it owns under their menu keys (from its own registration
// routine, wired in src/app/main.cpp), so the shell links none of them. A key with nothing
// registered is unknown to the dispatcher, as is any key that is not a plain lower-case
// word of letters, digits and "_".
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Makes a new window of the routine (top-level, not yet shown).
using FabricaJanela = std::function<QWidget *()>;
// Runs once on a window just made, before it is shown (the mode of a window opened by
// several keys, such as the goals window).
using AjusteJanela = std::function<void(QWidget *)>;
// A handler of the classic main menu.
using ManipuladorMenu = std::function<void()>;

struct RotinaRegistrada {
    QString chave;
    // window: the instance slot shared by every key of the same window class
    QString classe;
    FabricaJanela fabrica;
    AjusteJanela aposCriar;
    // handler (set instead of a window)
    ManipuladorMenu manipulador;
};

// A window opened as the single instance of its class: several keys naming the same class
// share one window.
void RegistrarRotina(const QString &chave, const QString &classe, FabricaJanela fabrica, AjusteJanela aposCriar = {});
// A window whose instance slot is the key itself.
void RegistrarRotina(const QString &chave, FabricaJanela fabrica);
// A window class: the slot is the class name, the window is made with `new T`.
template <class T>
void RegistrarRotina(const QString &chave, AjusteJanela aposCriar = {})
{
    RegistrarRotina(chave, QString::fromLatin1(T::staticMetaObject.className()), []() -> QWidget * { return new T; },
                    std::move(aposCriar));
}
void RegistrarManipuladorMenu(const QString &chave, ManipuladorMenu manipulador);

// The routine of a key (already lower-cased), nullptr when none is registered.
const RotinaRegistrada *LocalizarRotinaRegistrada(const QString &chave);
void RemoverRotinaRegistrada(const QString &chave);
// Every key registered, sorted (the checks of the whole program walk them).
QStringList ChavesRotinasRegistradas();

// The menu key as the tables hold it: ASCII letters lower-cased; "" when the text is not a
// key (empty, blanks, or any character other than a-z, 0-9 and "_").
QString NormalizarChaveMenu(const QString &chave);
