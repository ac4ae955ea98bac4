#pragma once
// The input control that has the focus is painted white on blue in bold and goes back to
// black on white when left.
#include <QColor>

class QWidget;

inline const QColor CorFundoDestaque = QColor(0x00, 0x80, 0xC0);   // medium blue

// OnEnter of edits, combo boxes, memos and date editors; other controls are left alone. One
// field of a window is highlighted at a time: highlighting one gives the window's previous
// one its normal look.
void DestacarCampo(QWidget *controle);
// OnExit: the normal look; a disabled edit keeps its colours.
void RestaurarCorCampo(QWidget *controle);
// The focus is now on this control: its window's highlighted field, when it is another one,
// goes back to the normal look, by whatever road the focus left it (Tab, a click, a list
// or message that took the focus and gave it back elsewhere). TFormBase runs it on every
// focus change of the program (ComportamentoEntrada.h).
void DeixarDestaqueForaDoFoco(QWidget *foco);
// The highlighted field of the control's window, if any.
QWidget *CampoDestacadoJanela(const QWidget *janela);
// OnEnter of the CPF/CNPJ field of the party registers.
void EntrarCampoCNPJ(QWidget *controle);

// The two looks, applied to any control.
void AplicarAparenciaDestaque(QWidget *controle);
void AplicarAparenciaNormal(QWidget *controle);
bool DestacadoCampo(const QWidget *controle);
