#pragma once
// Marking branches of the rights tree of the user-rights window. A node is marked when its
// image index (kept in the item data role PapelImagemNo) is not 0; its row number is the
// item's Qt::UserRole data. While the user-rights window is open it publishes its
// "Alterar" / "Incluir" / "Excluir" check list, whose state is copied into the rights entry
// of every node marked here.
#include <QString>
#include <Qt>

class QListWidget;
class QTreeWidgetItem;

inline constexpr int PapelImagemNo = Qt::UserRole + 1;

// One rights entry of the tree (a menu item): key, row, login and the three flags "S"/"N".
struct NoMenu {
    QString menuform;
    int linha = 0;
    QString login;
    QString alterar, incluir, excluir;
    NoMenu *proximo = nullptr;
};

// The rights list of the user-rights window (newest first) and its check list while open.
inline NoMenu *ListaNoMenu = nullptr;
void DefinirListaPermissoes(QListWidget *lista);   // nullptr when the window closes
QListWidget *ListaPermissoes();
void LiberarListaNoMenu();

bool NoMarcado(const QTreeWidgetItem *no);
void DefinirImagemNo(QTreeWidgetItem *no, int imagem);

// Marks an unmarked node and its whole branch, copying the check list into each entry.
void MarcarRamo(QTreeWidgetItem *no);
// Marks the ancestors up to the first one already marked, which is returned (nullptr at the root).
QTreeWidgetItem *MarcarPais(QTreeWidgetItem *no);
// Sets the flags of the first entry of that row from items 0, 1, 2 of the check list.
void MarcarPermissoesNo(int linha, QListWidget *lista);
