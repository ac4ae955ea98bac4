#pragma once
// The quick search of both product windows: it shows the F3 hint while it has no focus,
// is emptied on entering and, on leaving, shows what was searched followed by the hint.
#include <QString>

class QLineEdit;

// "'F3 para busca rápida.'"
QString DicaBuscaRapidaProduto();
// The text (empty or the hint) the Enter handler ignores.
bool EhDicaBuscaRapidaProduto(const QString &texto);
// Highlights the edit on entering and empties it; on leaving restores its colour and shows the hint.
void InstalarBuscaRapidaProduto(QLineEdit *busca);
