#pragma once
// The classic main menu (companies whose conf.confmenu is not 1): fourteen pull-down menus
// whose entries open their routines through the menu-key dispatcher, so every entry reaches
// its window, handler or sibling program by the key some module registered at start-up.
// Whether an entry can open anything is decided each time it is shown, never from a list
// of built windows: an entry whose routine is not registered yet, or that names none, says
// why instead of opening.
#include <QList>
#include <QString>
#include <functional>

enum class TipoItemMenuClassico {
    Rotina,      // opens the routine of its menu key
    SemRotina,   // the entry exists but names no routine
    Fechar,      // closes the main window
    Separador,
    Submenu,
};

struct ItemMenuClassico {
    TipoItemMenuClassico tipo = TipoItemMenuClassico::SemRotina;
    QString nome;      // component name (ItemMenuAtual)
    QString legenda;   // caption, "&" before the accelerator letter
    QString chave;     // menu key of the routine
    // The routine the key's handler hands over to, when it depends on the company's
    // settings (the divergences of orders or of loadings).
    std::function<QString()> destino;
    bool oculto = false;
    QList<ItemMenuClassico> itens;   // of a submenu
};

// The fourteen menus, in order, each a submenu with its entries.
const QList<ItemMenuClassico> &EstruturaMenuClassico();
// Every entry that opens a routine, submenus walked in order.
QList<const ItemMenuClassico *> ItensRotinaMenuClassico();
// The entry of that component name ("venpvpvoa"), nullptr when the menu has none.
const ItemMenuClassico *ItemMenuClassicoPorNome(const QString &nome);

struct SituacaoItemMenuClassico {
    bool disponivel = false;
    QString motivo;   // why it opens nothing (empty when it does)
};
// Whether the entry opens something now.
SituacaoItemMenuClassico SituacaoItemMenu(const ItemMenuClassico &item);

// Runs an entry of kind Rotina: sets ItemMenuAtual and opens its key through the
// dispatcher. An entry that opens nothing shows why; a missing right is shown as a
// warning; other errors go to the application's exception display.
void ExecutarItemMenuClassico(const ItemMenuClassico &item);
// A routine named either way the main window names one: a classic entry's component name
// runs that entry's routine (its key's right and guard apply), anything else is opened as a
// menu key by the dispatcher. False when neither names a routine.
bool AbrirEntradaOuRotina(const QString &nome);

// Texts shown for an entry that opens nothing.
QString MotivoRotinaIndisponivel(const QString &chave);
inline const QString MotivoSemRotina = QStringLiteral("Esta opção não abre nenhuma rotina.");
