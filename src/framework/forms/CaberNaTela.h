#pragma once
// A window within its screen: no larger than the screen's available area (less the frame the
// window system draws around it) and moved in, centred, when an edge would run off the area.
// TFormBase does it for every window when shown and when its layout grows.
#include <QRect>

class QWidget;

void CaberNaTela(QWidget *janela);
// The room the window's own area has within the screen area: the area less the frame as drawn,
// or less a usual title bar and border before the window system drew it.
QRect AreaUtilJanela(const QWidget *janela, const QRect &area);
// The work area windows open in: the program's main window on show (a QMainWindow), its own
// area less its status bar, within the screen's available area; the screen's available area
// when no main window is on show.
QRect AreaTrabalhoJanelas(const QWidget *janela);
// A window shown for the first time and placed by no code of its own: centred within the work
// area, no larger than it (TFormBase does it before fitting the window in the screen).
void ColocarNaAreaTrabalho(QWidget *janela);
