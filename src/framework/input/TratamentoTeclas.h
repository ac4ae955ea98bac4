#pragma once
// The system's way of typing: typed letters become capitals without accents, Enter moves to
// the next control, and each kind of field accepts only its own characters.
// A key filter receives the typed character and may replace it by the null character,
// which cancels the key.
#include <QChar>
#include <QString>
#include <initializer_list>

class QKeyEvent;
class QWidget;

namespace Tecla {
inline constexpr char16_t CtrlC = 3;
inline constexpr char16_t Retrocesso = 8;
inline constexpr char16_t Tab = 9;
inline constexpr char16_t AvancoLinha = 10;
inline constexpr char16_t Enter = 13;
inline constexpr char16_t CtrlV = 22;
inline constexpr char16_t CtrlZ = 26;
} // namespace Tecla

// The character a key press types: its text, the control code of Ctrl+letter, '\r' for
// Enter, '\b' for Backspace; null for keys that type nothing (arrows, function keys ...).
QChar CaractereDaTecla(const QKeyEvent *evento);

// Accented vowels and c-cedilla become plain capitals, lower case becomes upper case and
// characters outside the allowed set are cancelled.
void NormalizarTecla(QChar &tecla);
// NormalizarTecla; then Enter moves the focus to the next control of the window, unless the
// focused control is a memo, a grid or a control that owns its Enter (where Enter keeps its
// own meaning). On a focused push button (QPushButton, QToolButton) Enter is its click.
void TratarTeclaEnterForm(QWidget *form, QChar &tecla);

// A control whose own handler gives Enter a meaning (inserts the item, confirms the value,
// chooses the row ...) declares it once, where the handler is installed. In every window
// Enter then reaches the control first: a window with key preview lets it through to the
// control before its own key handlers, and Enter never moves the focus away from it (the
// handler moves on itself when it wants to).
void DeclararEnterProprio(QWidget *controle, bool proprio = true);
bool TemEnterProprio(const QWidget *controle);
// Return or the keypad's Enter.
bool EhTeclaEnter(const QKeyEvent *evento);
// Ctrl+A (select all), Ctrl+C (copy) and Ctrl+X (cut): editing commands that type nothing, so no
// key filter judges them (TRotinaTecla lets them through to the control).
bool EhComandoEdicao(const QKeyEvent *evento);

void FiltrarTeclaNumerica(QChar &tecla);
void FiltrarTeclaLetra(QChar &tecla);
void FiltrarTeclaSimNao(QChar &tecla, bool maiuscula);
void FiltrarTeclaDocumento(QChar &tecla);
// "," and "." become the decimal comma; a second comma only when allowed.
void FiltrarTeclaValor(QChar &tecla, const QString &textoAtual, bool permiteMenos, bool permiteSegundaVirgula);
void FiltrarTeclaListaCodigos(QChar &tecla);

// Moves the focus to the next (or previous) control of the window in tab order that can take
// it; false when there is none. Read-only edits and list buttons are passed by
// (PuladoPeloTab), as Qt's own Tab passes them.
bool FocarProximoControle(QWidget *form, bool avancar = true);
// Tab (or Shift+Tab) from a control that keeps the key for itself (a date edit): on to the next
// control as FocarProximoControle; when the control is the window's only Tab stop, to the next
// control a click would focus (a read-only edit, a list's button), else to the window itself,
// so one Tab always leaves it and its value is taken.
void SairPeloTab(QWidget *controle, bool avancar = true);
// Gives the focus to the control, or, when Tab and Enter pass it by (an edit read-only while
// the record is only shown), to the next control after it that takes Tab: a window that sends
// the user to a field after an action.
void FocarControleOuProximo(QWidget *controle);

// Controls that Tab and Enter pass by in every window: an edit, spin or date box or editable
// combo that is read-only (a read-only memo stays a stop: its text is read by the keys), and a
// list button (the "..." or "Codigo" button beside a code: a button
// reading "...", a button declared with DeclararBotaoLista, as TCriadorLookup does with its
// button, and every tool button left with Qt's own focus policy: the arrows and glyphs beside
// codes and the bars' buttons). They still take a click, but a list button takes no focus
// from it: the code edit beside it keeps the focus, so one click opens one list.
bool PuladoPeloTab(const QWidget *controle);
void DeclararBotaoLista(QWidget *botao);
bool EhBotaoLista(const QWidget *controle);
// Gives the control the focus policy of its kind: without Tab while PuladoPeloTab holds (a
// list button without any focus), the policy it had back when it no longer holds (a
// read-only edit made editable). TFormBase
// runs it for every control when polished and when its read-only state changes
// (ComportamentoEntrada.h).
void AjustarFocoTab(QWidget *controle);

// Sends key strokes (Qt key codes) to the focused control: each key pressed in order, then
// all released in reverse order.
void SimularTeclas(int tecla);
void SimularTeclas(std::initializer_list<int> teclas);
