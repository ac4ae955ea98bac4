#pragma once
// The classic-menu entry chosen last (its component name, such as "finnrecefCar"). The
// menu sets it before it opens an entry's window, whichever way the entry's key came, so
// a window opened by several entries tells them apart.
#include <QString>

inline QString ItemMenuAtual;
