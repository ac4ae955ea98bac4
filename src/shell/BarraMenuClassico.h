#pragma once
// The classic main menu on a main window's menu bar: one pull-down per menu of
// EstruturaMenuClassico, entries named by their component names. Each time a pull-down is
// shown its entries are enabled or disabled by whether their routine is registered now; a
// disabled entry's tooltip (and status tip) says why, and one chosen anyway says it again.
#include <QHash>
#include <QObject>

class QAction;
class QMainWindow;
class QMenu;
struct ItemMenuClassico;

class TMenuClassico : public QObject {
    Q_OBJECT
public:
    // Replaces the window's menu bar contents with the classic menu.
    explicit TMenuClassico(QMainWindow *janela);

    // Enables and explains every entry as things are now.
    void Atualizar();
    // The entry of a component name (nullptr when none).
    QAction *acao(const QString &nome) const;
    // Every entry and submenu action, in menu order.
    QList<QAction *> acoes() const { return m_ordem; }
    const ItemMenuClassico *item(QAction *acao) const { return m_itens.value(acao); }

private:
    void submenu(QMenu *menu, const ItemMenuClassico &item);
    void preencher(QMenu *menu, const QList<ItemMenuClassico> &itens);
    void atualizar(QMenu *menu);
    void atualizarAcao(QAction *acao);
    QMainWindow *m_janela;
    QHash<QAction *, const ItemMenuClassico *> m_itens;
    QList<QAction *> m_ordem;
};

// Builds the classic menu on the window's menu bar (once per window).
TMenuClassico *InstalarMenuClassico(QMainWindow *janela);
