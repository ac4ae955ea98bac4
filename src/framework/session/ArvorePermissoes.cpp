/*
 * Keeps the marks of a rights tree in step with its rights entries: marking changes item images
 * down a branch or up the ancestors, and the downward walk also copies the check list into the
 * ListaNoMenu entry whose row matches the node. The two directions are separate calls. On
 * unmarking, DesmarcarRamo has to run before DesmarcarPais, which looks at the images left behind.
 * Unmarking changes images only and leaves the flags of the entries as they were.
 */
#include "framework/session/ArvorePermissoes.h"

#include <QListWidget>
#include <QPointer>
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
        // A leaf is handled directly and an inner child through the recursion, which starts with
        // the child itself, so inner nodes receive the copy too.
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
        // The descent continues below an unmarked child as well, since marked nodes may still sit
        // under it.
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
    // The node itself is among these children, so it counts as its own sibling while it is still
    // marked.
    for (int i = 0; i < pai->childCount(); ++i)
        if (IndiceImagem(pai->child(i)) == 1) return true;
    return false;
}

void DesmarcarPais(QTreeWidgetItem *no)
{
    for (QTreeWidgetItem *n = no; n && n->parent() && !IrmaoMarcado(n); n = n->parent()) DefinirImagens(n->parent(), 0);
}

namespace {
void Liberar(NoMenu *&lista)
{
    while (lista) {
        NoMenu *n = lista;
        // The head moves on before the delete, so the caller's pointer ends as null and a second
        // call does nothing.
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

namespace {
// Becomes null by itself when the widget is destroyed; marking then still changes images but
// copies no flags.
QPointer<QListWidget> g_lista;

QString flag(QListWidget *lista, int i)
{
    QListWidgetItem *it = lista->item(i);
    return it && it->checkState() == Qt::Checked ? QStringLiteral("S") : QStringLiteral("N");
}

int linhaDoNo(const QTreeWidgetItem *no) { return no->data(0, Qt::UserRole).toInt(); }

void copiarPermissoes(QTreeWidgetItem *no)
{
    if (QListWidget *l = g_lista.data()) MarcarPermissoesNo(linhaDoNo(no), l);
}
} // namespace

void DefinirListaPermissoes(QListWidget *lista) { g_lista = lista; }
QListWidget *ListaPermissoes() { return g_lista.data(); }

bool NoMarcado(const QTreeWidgetItem *no) { return IndiceImagemSelecionada(no) != 0; }

void MarcarPermissoesNo(int linha, QListWidget *lista)
{
    if (!lista) return;
    for (NoMenu *n = ListaNoMenu; n; n = n->proximo) {
        // Only the low 16 bits are compared, so row 65539 matches an entry of row 3.
        if (quint16(n->linha) != quint16(linha)) continue;
        n->alterar = flag(lista, 0);
        n->incluir = flag(lista, 1);
        n->excluir = flag(lista, 2);
        return;
    }
}

void MarcarRamo(QTreeWidgetItem *no)
{
    if (!no || NoMarcado(no)) return;
    DefinirImagens(no, 1);
    copiarPermissoes(no);
    for (int i = 0; i < no->childCount(); ++i) {
        QTreeWidgetItem *filho = no->child(i);
        if (filho->childCount() == 0) {
            copiarPermissoes(filho);
            if (!NoMarcado(filho)) DefinirImagens(filho, 1);
        } else {
            // An inner child that is already marked returns at once and its branch is left alone,
            // whereas a marked leaf above still gets the copy.
            MarcarRamo(filho);
        }
    }
}

QTreeWidgetItem *MarcarPais(QTreeWidgetItem *no)
{
    for (QTreeWidgetItem *p = no ? no->parent() : nullptr; p; p = p->parent()) {
        // Stopping here relies on the ancestors of a marked node being marked already.
        if (NoMarcado(p)) return p;
        DefinirImagens(p, 1);
    }
    return nullptr;
}
