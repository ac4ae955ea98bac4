#pragma once
// The menu-key dispatcher: the one place that turns a menu key into its routine (a window
// opened as the single instance of its class, a classic-menu handler, a sibling program or
// a custom report). It checks the logged user's right to the key itself, whichever way the
// key came (menu tree, shortcut, "+" buttons, start-page links).
#include "framework/core/Excecao.h"
#include "shell/RegistroRotinas.h"

#include <QString>

class QWidget;

// The logged user has no rights row for the key (or the entry is secret).
class ErroPermissaoRotina : public Excecao {
public:
    explicit ErroPermissaoRotina(const QString &chave)
        : Excecao(QStringLiteral("Usuário sem permissão de acesso à rotina: ") + chave), m_chave(chave) {}
    const QString &chave() const { return m_chave; }

private:
    QString m_chave;
};

// Performs the routine of the key and answers True ("handled"; also when a single-run
// sibling program already runs and nothing was started), or False for a key that names
// nothing (not registered, not a sibling program, no custom report, or not a key at all).
// A key the logged user may not use raises ErroPermissaoRotina and runs nothing. Errors of
// the routine itself pass to the caller.
bool AbrirRotinaPorChave(const QString &chave);

// A condition the routine of a key must meet before it opens, on every route that opens it
// by key, after the user's right was checked: False keeps the routine closed (the condition
// has told the user why) and the key still counts as handled. One per key; the classic menu
// sets them (windows that wait for a closed stock count, the entry chosen).
using CondicaoAbertura = std::function<bool()>;
void DefinirCondicaoAbertura(const QString &chave, CondicaoAbertura condicao);
void RemoverCondicaoAbertura(const QString &chave);

// Whether the key names a routine at this moment: a window or handler some module
// registered, or a sibling program (custom reports are not counted).
bool RotinaDisponivel(const QString &chave);

// Opens the registered routine of the key (lower case) without checking the user's right,
// for a handler that already checked its own key and hands over to another routine; its
// condition still holds. False when nothing is registered under the key.
bool AbrirRotinaRegistrada(const QString &chave);

// Whether the logged user may use the key: the built-in login "zorvane" always; any other
// login when it has a `priv` row for the key and the key is no secret entry.
bool PossuiAcessoRotina(const QString &chave);

// Opens the window class as its single instance: an open window of the class is shown,
// restored when minimized and brought to the front; otherwise the factory makes it, the
// adjustment runs once, and it is shown. Either way it is recorded in the open-window list.
// No right is checked here: routines reached by a menu key go through AbrirRotinaPorChave.
QWidget *AbrirFormulario(const QString &classe, const FabricaJanela &fabrica, const AjusteJanela &aposCriar = {});
template <class T>
T *AbrirFormulario(const AjusteJanela &aposCriar = {})
{
    return static_cast<T *>(AbrirFormulario(QString::fromLatin1(T::staticMetaObject.className()),
                                            []() -> QWidget * { return new T; }, aposCriar));
}
// The open window of the class, nullptr while none exists.
QWidget *InstanciaFormulario(const QString &classe);

// Custom reports: the reports module installs the opener of a report's filter window once
// at start-up. It gets the key, the report code and its description.
using AberturaRelatorioPersonalizado = std::function<void(const QString &chave, int codigo, const QString &descricao)>;
void DefinirAberturaRelatorioPersonalizado(AberturaRelatorioPersonalizado abertura);
// Opens the custom report bound to the key (lower case); False when none is bound, or
// while no opener is installed.
bool AbrirRelatorioPersonalizado(const QString &chave);
// Whether a custom-report opener is installed (the reports subsystem installs it).
bool AberturaRelatorioPersonalizadoInstalada();
