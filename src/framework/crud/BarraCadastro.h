#pragma once
// The toolbar of the register windows: flat buttons of 48 by 36 pixels with their captions,
// found by name (tbNovo, tbGravar ...) by the register routines.
#include <QString>
#include <QToolButton>
#include <initializer_list>
#include <utility>

class QToolBar;
class QWidget;

struct TBotaoBarra {
    const char *nome;      // nullptr: a separator
    const char *legenda;
    const char *dica;
};

// The buttons every register toolbar shares.
inline constexpr TBotaoBarra BotaoNovo{"tbNovo", "&Novo", "Insere novo registro"};
inline constexpr TBotaoBarra BotaoAlterar{"tbAlterar", "&Alterar", "Altera dados do registro"};
inline constexpr TBotaoBarra BotaoGravar{"tbGravar", "&Gravar", "Grava as alterações"};
inline constexpr TBotaoBarra BotaoExcluir{"tbExcluir", "&Excluir", "Exclui registro"};
inline constexpr TBotaoBarra BotaoBuscar{"tbBuscar", "&Buscar", "Busca registro"};
inline constexpr TBotaoBarra BotaoCopiar{"tbCopiar", "&Copiar", "Copia dados do registro"};
inline constexpr TBotaoBarra BotaoAjuda{"tbAjuda", "A&juda", "Conteúdo de Ajudas"};
inline constexpr TBotaoBarra BotaoSair{"tbSair", "&Sair", "Retorna"};
inline constexpr TBotaoBarra SeparadorBarra{nullptr, nullptr, nullptr};

// The toolbar "ToolBar1" of the window with the buttons in order.
QToolBar *CriarBarraCadastro(QWidget *janela, std::initializer_list<TBotaoBarra> botoes);
// Binds each button of the window's toolbar to a handler of the window.
template <class T>
void LigarBotoesBarra(T *janela, std::initializer_list<std::pair<const char *, void (T::*)()>> acoes);
// A button of the window's toolbar by name; nullptr when absent.
QToolButton *BotaoBarra(QWidget *janela, const QString &nome);
// Shows or hides a toolbar button (the toolbar keeps its place); a hidden button counts
// as not visible even before the window is shown.
void MostrarBotaoBarra(QWidget *janela, const QString &nome, bool visivel);
bool BotaoBarraVisivel(QWidget *janela, const QString &nome);

// The standard write buttons (tbNovo, tbAlterar, tbExcluir, tbGravar) of a window refuse,
// before their handler runs, what the window's rights do not allow; any other button passes.
bool BotaoBarraPermitido(QWidget *janela, const char *nome);

template <class T>
void LigarBotoesBarra(T *janela, std::initializer_list<std::pair<const char *, void (T::*)()>> acoes)
{
    for (const auto &[nome, acao] : acoes)
        if (QToolButton *b = BotaoBarra(janela, QString::fromLatin1(nome)))
            QObject::connect(b, &QToolButton::clicked, janela, [janela, nome = nome, acao = acao] {
                if (BotaoBarraPermitido(janela, nome)) (janela->*acao)();
            });
}
