#pragma once
// Keyboard state shared by the register windows.
#include <QString>

// Ctrl is held down in a register window (Ctrl+arrows change tabs).
inline bool CtrlPressionado = false;

// Key-up routine of register windows: releasing Ctrl clears CtrlPressionado.
void SoltarTeclaCtrl(int tecla);

// Caps Lock is on, as the keyboard's Caps Lock light shows it (the LED class of the kernel,
// /sys/class/leds/*capslock*); false when the machine shows no such light.
bool CapsLockAtivo(const QString &pastaLeds = QStringLiteral("/sys/class/leds"));
