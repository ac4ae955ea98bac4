#pragma once
// Whether a window already handles a control's event: a signal with receivers (its own
// handler). Binders that take over a control's events only where the window has none
// (lookups, grid helpers) ask this at creation, so windows connect their own handlers
// before they create the binders.
class QObject;

// sinal as written by SIGNAL(): SIGNAL(editingFinished()), SIGNAL(clicked(bool)) ...
bool SinalConectado(const QObject *objeto, const char *sinal);
// Whether the control already has a key-press routine (InstalarRotinaTecla).
bool RotinaTeclaInstalada(const QObject *controle);
