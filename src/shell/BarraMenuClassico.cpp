/*
 * Turns the menu structure into Qt menus and keeps each action, separators apart, both in a map to
 * its item and in a list in creation order. submenu and preencher call each other to follow nested
 * menus. atualizarAcao works out whether an entry is available, for all of them after building and
 * for one menu just before it opens. The map and the click handlers hold pointers into the
 * structure, so its items must outlive this object.
 */
#include "shell/BarraMenuClassico.h"

#include "shell/MenuClassico.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

TMenuClassico::TMenuClassico(QMainWindow *janela) : QObject(janela), m_janela(janela)
{
    // InstalarMenuClassico finds an installed menu by this name, so the two strings must stay
    // equal.
    setObjectName(QStringLiteral("MenuClassico"));
    QMenuBar *barra = janela->menuBar();
    barra->clear();
    for (const ItemMenuClassico &menu : EstruturaMenuClassico()) submenu(barra->addMenu(menu.legenda), menu);
    Atualizar();
}

void TMenuClassico::submenu(QMenu *menu, const ItemMenuClassico &item)
{
    menu->setObjectName(item.nome);
    menu->menuAction()->setObjectName(item.nome);
    // The submenu's action is registered before its entries are created, which puts it ahead of
    // its contents in m_ordem.
    m_itens.insert(menu->menuAction(), &item);
    m_ordem << menu->menuAction();
    preencher(menu, item.itens);
}

void TMenuClassico::preencher(QMenu *menu, const QList<ItemMenuClassico> &itens)
{
    menu->setToolTipsVisible(true);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { atualizar(menu); });
    for (const ItemMenuClassico &i : itens) {
        switch (i.tipo) {
        case TipoItemMenuClassico::Separador:
            menu->addSeparator();
            continue;
        case TipoItemMenuClassico::Submenu:
            submenu(menu->addMenu(i.legenda), i);
            continue;
        case TipoItemMenuClassico::Fechar: {
            QAction *a = menu->addAction(i.legenda);
            a->setObjectName(i.nome);
            a->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
            connect(a, &QAction::triggered, m_janela, &QWidget::close);
            m_itens.insert(a, &i);
            m_ordem << a;
            continue;
        }
        case TipoItemMenuClassico::Rotina:
        case TipoItemMenuClassico::SemRotina: {
            QAction *a = menu->addAction(i.legenda);
            a->setObjectName(i.nome);
            a->setVisible(!i.oculto);
            const ItemMenuClassico *item = &i;
            connect(a, &QAction::triggered, this, [item] { ExecutarItemMenuClassico(*item); });
            m_itens.insert(a, &i);
            m_ordem << a;
            continue;
        }
        }
    }
}

void TMenuClassico::atualizarAcao(QAction *acao)
{
    const ItemMenuClassico *i = m_itens.value(acao);
    // Separators are not in the map and give nullptr; submenus are left as they are, so their
    // entries can still be reached.
    if (!i || i->tipo == TipoItemMenuClassico::Submenu) return;
    const SituacaoItemMenuClassico s = SituacaoItemMenu(*i);
    acao->setEnabled(s.disponivel);
    // An available entry falls back to its caption without the mnemonic mark, so "&Sair" gives
    // "Sair"; this also replaces a reason set earlier.
    acao->setToolTip(s.motivo.isEmpty() ? QString(i->legenda).remove(u'&') : s.motivo);
    acao->setStatusTip(s.motivo);
}

void TMenuClassico::atualizar(QMenu *menu)
{
    for (QAction *a : menu->actions()) atualizarAcao(a);
}

void TMenuClassico::Atualizar()
{
    for (QAction *a : m_ordem) atualizarAcao(a);
}

QAction *TMenuClassico::acao(const QString &nome) const
{
    for (QAction *a : m_ordem)
        if (a->objectName() == nome) return a;
    return nullptr;
}

TMenuClassico *InstalarMenuClassico(QMainWindow *janela)
{
    if (auto *m = janela->findChild<TMenuClassico *>(QStringLiteral("MenuClassico"), Qt::FindDirectChildrenOnly)) return m;
    return new TMenuClassico(janela);
}
