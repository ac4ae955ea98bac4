#pragma once
// A window within its screen: no larger than the screen's available area (less the frame the
// window system draws around it) and moved in, centred, when an edge would run off the area.
class QWidget;

void CaberNaTela(QWidget *janela);
