/*
 * Keeps the marks of a rights tree consistent and frees the two global rights lists. Clearing runs
 * downwards from a node through DesmarcarRamo and upwards through DesmarcarPais. One side tests
 * the selected image and the other the normal one, so DefinirImagens must keep both equal.
 */
#include "framework/ArvorePermissoes.h"

#include <QTreeWidgetItem>
#include <QWidget>

int IndiceImagem(const QTreeWidgetItem *no) { return no ? no->data(0, PapelImagem).toInt() : 0; }
int IndiceImagemSelecionada(const QTreeWidgetItem *no) { return no ? no->data(0, PapelImagemSelecionada).toInt() : 0; }

void DefinirImagens(QTreeWidgetItem *no, int imagem)
{
    if (!no) return;
    no->setData(0, PapelImagem, imagem);
    no->setData(0, PapelImagemSelecionada, imagem);
}

void MarcarPermissoesRamo(QTreeWidgetItem *no, const std::function<void(QTreeWidgetItem *)> &marcarPermissoesNo)
{
    if (!no || !marcarPermissoesNo) return;
    marcarPermissoesNo(no);
    for (int i = 0; i < no->childCount(); ++i) {
        QTreeWidgetItem *filho = no->child(i);
        // The recursive call marks the inner node itself, so each node gets one call, parents
        // first.
        if (filho->childCount() == 0) marcarPermissoesNo(filho);
        else MarcarPermissoesRamo(filho, marcarPermissoesNo);
    }
}

namespace {
void DesmarcarDescendentes(QTreeWidgetItem *no)
{
    for (int i = 0; i < no->childCount(); ++i) {
        QTreeWidgetItem *filho = no->child(i);
        if (IndiceImagemSelecionada(filho) == 1) DefinirImagens(filho, 0);
        // Descends through unmarked children too, since a marked node may lie below one.
        DesmarcarDescendentes(filho);
    }
}
} // namespace

void DesmarcarRamo(QTreeWidgetItem *no)
{
    if (!no || IndiceImagemSelecionada(no) != 1) return;
    DefinirImagens(no, 0);
    DesmarcarDescendentes(no);
}

bool IrmaoMarcado(const QTreeWidgetItem *no)
{
    const QTreeWidgetItem *pai = no ? no->parent() : nullptr;
    if (!pai) return false;
    // The node itself is among those tested.
    for (int i = 0; i < pai->childCount(); ++i)
        if (IndiceImagem(pai->child(i)) == 1) return true;
    return false;
}

void DesmarcarPais(QTreeWidgetItem *no)
{
    // Clear the node first, or its own mark stops the climb at once. With siblings at 0 and 1 the
    // parent stays; with both at 0 it is cleared and its own level is tested next.
    for (QTreeWidgetItem *n = no; n && n->parent() && !IrmaoMarcado(n); n = n->parent()) DefinirImagens(n->parent(), 0);
}

namespace {
void Liberar(NoMenu *&lista)
{
    // Leaves the caller's head null, so freeing again does nothing.
    while (lista) {
        NoMenu *n = lista;
        lista = n->proximo;
        delete n;
    }
}
} // namespace

void LiberarListaMenus(QWidget *painelPermissoes)
{
    Liberar(ListaNoMenu);
    if (painelPermissoes) painelPermissoes->hide();
}

void DescartarListaMenus() { Liberar(ListaNoMenuDescarte); }
