#pragma once
// Marking of the user-rights tree: a node counts as marked when its image index is 1. The
// image indexes live in the item's data (PapelImagem, PapelImagemSelecionada of column 0).
#include <QString>
#include <Qt>
#include <functional>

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
// Frees the first list and hides the window's rights panel; DescartarListaMenus frees the second.
void LiberarListaMenus(QWidget *painelPermissoes = nullptr);
void DescartarListaMenus();
