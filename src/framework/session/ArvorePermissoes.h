#pragma once
// Marking of the user-rights tree. The image indexes of a node live in the item's data
// (PapelImagem, PapelImagemSelecionada of column 0): marked is image 1, unmarked 0. The
// node's row number (its position in the tree) is the item's Qt::UserRole data. While the
// user-rights window is open it publishes its "Alterar" / "Incluir" / "Excluir" check list,
// whose state is copied into the rights entry of every node marked here.
#include <QString>
#include <Qt>
#include <functional>

class QListWidget;
class QTreeWidgetItem;
class QWidget;

enum PapelArvore : int { PapelImagem = Qt::UserRole + 200, PapelImagemSelecionada };

// One rights entry of the user-rights window: a menu entry of the tree.
struct NoMenu {
    QString chaveMenu;
    int linha = 0;           // row index, the node's position in the tree
    QString login;
    QString alterar, incluir, excluir;   // "S", "N" or empty
    NoMenu *proximo = nullptr;
};

// The rights list of the open user-rights window (newest first), and the second list it keeps.
inline NoMenu *ListaNoMenu = nullptr;
inline NoMenu *ListaNoMenuDescarte = nullptr;

int IndiceImagem(const QTreeWidgetItem *no);
int IndiceImagemSelecionada(const QTreeWidgetItem *no);
void DefinirImagens(QTreeWidgetItem *no, int imagem);   // image and selected image

// Copies the rights check list into the node's entry and into every leaf below it; the copy
// itself (MarcarPermissoesNo of the window) is given.
void MarcarPermissoesRamo(QTreeWidgetItem *no, const std::function<void(QTreeWidgetItem *)> &marcarPermissoesNo);
// Unmarks a marked node and every marked node below it.
void DesmarcarRamo(QTreeWidgetItem *no);
// Some child of the node's parent is marked.
bool IrmaoMarcado(const QTreeWidgetItem *no);
// Walking up, each ancestor is unmarked while none of its children is marked.
void DesmarcarPais(QTreeWidgetItem *no);

// The check list of the open user-rights window (nullptr when it closes).
void DefinirListaPermissoes(QListWidget *lista);
QListWidget *ListaPermissoes();
// A node counts as marked when its selected image is not 0.
bool NoMarcado(const QTreeWidgetItem *no);
// Marks an unmarked node and its whole branch, copying the check list into each entry.
void MarcarRamo(QTreeWidgetItem *no);
// Marks the ancestors up to the first one already marked, which is returned (nullptr at the root).
QTreeWidgetItem *MarcarPais(QTreeWidgetItem *no);
// Sets the flags of the first entry of that row from items 0, 1, 2 of the check list.
void MarcarPermissoesNo(int linha, QListWidget *lista);
// Frees the first list and hides the window's rights panel; DescartarListaMenus frees the second.
void LiberarListaMenus(QWidget *painelPermissoes = nullptr);
void DescartarListaMenus();
