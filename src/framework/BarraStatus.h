#pragma once
// The status bar "StatusBar1" of the windows: a QStatusBar holding its panels as QLabel
// children named "Painel0", "Painel1", ... (the register routines write the screen state
// into the second panel and clear the first).
#include <QList>
#include <QString>

class QLabel;
class QStatusBar;
class QWidget;

// Creates StatusBar1 with one panel per width (the base window's 300, 100 and 50 pixels).
// In a QMainWindow it becomes the status bar; otherwise it is added to the window's layout
// when it has one.
QStatusBar *CriarBarraStatus(QWidget *janela, const QList<int> &larguras = {300, 100, 50});
QStatusBar *BarraStatus(QWidget *janela);               // nullptr when the window has none
QLabel *PainelBarraStatus(QWidget *janela, int painel); // 0-based; nullptr when absent
// Writes a panel; false when the window has no such panel.
bool DefinirTextoPainel(QWidget *janela, int painel, const QString &texto);
QString TextoPainel(QWidget *janela, int painel);
