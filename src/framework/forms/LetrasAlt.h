#pragma once
// One Alt letter per button: of the buttons of a window that can show at the same time, two
// sharing an underlined letter would only move the focus between them on Alt+letter. "Sair"
// keeps its letter, then a button declared with ManterLetraAlt; each other button keeps the
// first one in the window's order, and a later
// one takes the next consonant of its own caption that no other caption of the window
// underlines (then any such letter or digit): "&Selecionar" becomes "Se&lecionar" beside
// "&Sair". Buttons hidden by the window do not count (a bar's button counts while its action
// is visible, laid out or not); the pages of a tab or stacked widget count as shown, though when
// no letter is left for a page's button it takes one only another page of that stack uses (the
// pages never show together: six follow-up pages each with "Selecionar" beside "Sair").
#include <QString>

class QAbstractButton;
class QWidget;

// The underlined letter of a caption ('&' before it; "&&" is a plain '&'), lower case; null when none.
QChar LetraAlt(const QString &legenda);
// The caption with its underline moved to the letter at the position.
QString MoverLetraAlt(const QString &legenda, qsizetype posicao);
// The button keeps its letter before the window's order (after Sair): the page's "&Inserir"
// the user reaches for beside the bar's "&Imprimir".
void ManterLetraAlt(QAbstractButton *botao);
// Resolves the shared letters of the window's buttons (TFormBase does it on the first show).
void SepararLetrasAlt(QWidget *janela);
