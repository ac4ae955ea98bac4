#pragma once
// The product search mode of the order windows ("Pro.", "Ref.", "C.B."), remembered for each
// user of the workstation in the user registry value "pv_bbpro_Caption" (shared with the
// counter's code mode): read when a window is made, written when it goes.
#include <QString>

// The caption stored; anything else (nothing stored included) reads "Pro.".
QString LerLegendaBuscaProdutoPedido();
// Stores one of the three captions; another text stores "Pro.".
void GravarLegendaBuscaProdutoPedido(const QString &legenda);
