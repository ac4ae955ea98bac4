#pragma once
// The toolbar of the register windows: flat buttons of 48 by 36 pixels with their captions,
// found by name (tbNovo, tbGravar ...) by the register routines.
#include <QString>
#include <initializer_list>

class QToolBar;
class QToolButton;
class QWidget;

struct TBotaoBarra {
    const char *nome;      // nullptr: a separator
    const char *legenda;
    const char *dica;
};

// The toolbar "ToolBar1" of the window with the buttons in order.
QToolBar *CriarBarraCadastro(QWidget *janela, std::initializer_list<TBotaoBarra> botoes);
// A button of the window's toolbar by name; nullptr when absent.
QToolButton *BotaoBarra(QWidget *janela, const QString &nome);
// Shows or hides a toolbar button (the toolbar keeps its place); a hidden button counts
// as not visible even before the window is shown.
void MostrarBotaoBarra(QWidget *janela, const QString &nome, bool visivel);
bool BotaoBarraVisivel(QWidget *janela, const QString &nome);
