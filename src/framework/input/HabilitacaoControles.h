#pragma once
// Switching a group of controls on and off together. Data-aware edits, memos, check boxes and
// grids become read-only instead (they stay enabled, so they can still be scrolled and
// copied); any other control is enabled or disabled.
#include <QColor>
#include <QList>

class QWidget;

void HabilitarControles(const QList<QWidget *> &controles, bool habilitado);
// The same; plain edits also take the colour when enabled and the button-face colour when not.
void HabilitarControlesCor(const QList<QWidget *> &controles, bool habilitado, const QColor &cor);
