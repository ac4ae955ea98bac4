#pragma once
// The rights tree of the user-maintenance window, without widgets: one group node per menu
// group and one item node per routine (menu entries and custom reports, active ones, as the
// built-in user sees them), marked when the edited login holds the routine's key. Groups
// count as marked while any of their items is. Several items naming the same key share the
// mark and the flags. Items the grantor may not give (secret ones, and for a restricted
// grantor those he does not hold) cannot be marked; their flags are held to his own.
#include "shell/DireitosUsuario.h"

#include <QHash>
#include <QString>
#include <vector>

struct NoArvoreDireitos {
    QString texto;          // group: its description; item: "shortcut-description"
    QString chave;          // item: the menu key
    int pai = -1;           // item: the index of its group node; group: -1
    std::vector<int> filhos;
    bool grupo() const { return pai < 0; }
};

class TArvoreDireitos {
public:
    // Reads the routines and the rights of the login (none for an empty login). With
    // manterForaArvore the login's rights to keys the tree does not show (inactive entries,
    // keys of no entry) are kept as they are; otherwise they are dropped.
    void Montar(const QString &login, const TLimitesConcessao &limites, bool manterForaArvore = true);
    void Limpar();

    const std::vector<NoArvoreDireitos> &nos() const { return m_nos; }
    int quantidade() const { return int(m_nos.size()); }
    // The node of a key's first item, -1 when the tree has none.
    int noDaChave(const QString &chave) const;

    bool marcado(int no) const;
    // Whether marking can reach the node: an item the grantor may give, a group with one.
    bool concedivel(int no) const;
    // An item's flags; a group's are those of its first marked item.
    DireitoMenu flags(int no) const;

    // Marks or unmarks the node with its branch (AlternarMarcacao): a marked node is unmarked
    // with every item below it; an unmarked one is marked with every item below it that the
    // grantor may give, each taking the flags of the check list (held to the grantor's).
    // False when nothing could change.
    bool Alternar(int no, const DireitoMenu &flagsLista);
    // Sets the flags of the node's marked items (MarcarPermissoesRamo), held to the grantor's.
    void DefinirFlags(int no, const DireitoMenu &flagsLista);

    // The rights the login is to hold: the marked keys with their flags, and the kept others.
    QHash<QString, DireitoMenu> direitos() const;

private:
    void marcarItem(int item, const DireitoMenu &flags);
    std::vector<NoArvoreDireitos> m_nos;
    QHash<QString, DireitoMenu> m_marcados;
    QHash<QString, DireitoMenu> m_foraArvore;
    QSet<QString> m_secretas;
    TLimitesConcessao m_limites;
};
