#pragma once
// The input control that has the focus is painted white on blue in bold and goes back to
// black on white when left.
#include <QColor>

class QWidget;

inline const QColor CorFundoDestaque = QColor(0x00, 0x80, 0xC0);   // medium blue

// OnEnter of edits, combo boxes, memos and date editors; other controls are left alone.
void DestacarCampo(QWidget *controle);
// OnExit: the normal look; a disabled edit keeps its colours.
void RestaurarCorCampo(QWidget *controle);
// OnEnter of the CPF/CNPJ field of the party registers.
void EntrarCampoCNPJ(QWidget *controle);

// The two looks, applied to any control.
void AplicarAparenciaDestaque(QWidget *controle);
void AplicarAparenciaNormal(QWidget *controle);
bool DestacadoCampo(const QWidget *controle);
