#pragma once
// The rows of the menu tree: the menu entries a login may use (groups, items and the custom
// reports of `menurel`), optionally narrowed by a search without accents or case, read into
// the menu dataset (DMConf.QMenu), and the groups and items drawn from it.
#include <QString>
#include <vector>

class TDataSet;

// Custom reports: the group "Relatórios Personalizados" takes the largest menu code plus
// one, and each report that number plus its own code, so no code collides with a menu code.
// A report hangs under its own group when that names a menu group, else under that group.

struct ItemMenuArvore {
    int codigo = 0;
    QString descricao;   // menudes
    QString atalho;      // menuatalho
    QString chave;       // menuform
    QString texto() const { return atalho + QStringLiteral("-") + descricao; }
};

struct GrupoMenuArvore {
    int codigo = 0;
    QString descricao;   // menudes as stored
    QString texto() const;   // without accents and upper-cased, as the tree shows it
    std::vector<ItemMenuArvore> itens;
};

// Fills the menu dataset with the rows of the login: for any login but the built-in
// "zorvane" only the entries with a `priv` row of the login that are not secret (each row
// carrying the priv columns). A search text keeps the items whose description, or whose
// group's description, contains it, ignoring accents and case; quotes and LIKE wildcards in
// it are plain characters. A group is listed when at least one of its items is.
void AbrirMenuArvore(TDataSet &menu, const QString &login, const QString &busca = QString());

// The groups of the open menu dataset, in order, each with its items.
std::vector<GrupoMenuArvore> GruposMenuArvore(TDataSet &menu);

// Moves the dataset to the item row with that description and shortcut (exact); False and
// no move when there is none.
bool LocalizarRotinaMenu(TDataSet &menu, const QString &descricao, const QString &atalho);
// Moves the dataset to the item row with that shortcut; False and no move when none.
bool LocalizarAtalhoMenu(TDataSet &menu, const QString &atalho);
