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
