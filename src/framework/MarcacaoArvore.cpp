/*
 * Marks nodes of the rights tree and copies the check list's state into the matching rights
 * entries. A node leads to its entry through the row number in its item data, so the entries must
 * be in the list before nodes are marked. Without a published check list the nodes are still
 * marked, but no rights are copied.
 */
#include "framework/MarcacaoArvore.h"

#include <QListWidget>
#include <QPointer>
#include <QTreeWidgetItem>

namespace {
QPointer<QListWidget> g_lista;

QString flag(QListWidget *lista, int i)
{
    QListWidgetItem *it = lista->item(i);
    // An item missing from the list counts as not granted, "N".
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

void LiberarListaNoMenu()
{
    while (ListaNoMenu) {
        NoMenu *n = ListaNoMenu;
        ListaNoMenu = n->proximo;
        delete n;
    }
}

bool NoMarcado(const QTreeWidgetItem *no) { return no && no->data(0, PapelImagemNo).toInt() != 0; }

void DefinirImagemNo(QTreeWidgetItem *no, int imagem)
{
    if (no) no->setData(0, PapelImagemNo, imagem);
}

void MarcarPermissoesNo(int linha, QListWidget *lista)
{
    if (!lista) return;
    for (NoMenu *n = ListaNoMenu; n; n = n->proximo) {
        // Rows are compared by their low 16 bits, so -1 and 65535 count as the same row.
        if (quint16(n->linha) != quint16(linha)) continue;
        n->alterar = flag(lista, 0);
        n->incluir = flag(lista, 1);
        n->excluir = flag(lista, 2);
        return;
    }
}

void MarcarRamo(QTreeWidgetItem *no)
{
    // A marked node ends the descent, so its children are not visited and their entries keep their
    // flags.
    if (!no || NoMarcado(no)) return;
    DefinirImagemNo(no, 1);
    copiarPermissoes(no);
    for (int i = 0; i < no->childCount(); ++i) {
        QTreeWidgetItem *filho = no->child(i);
        if (filho->childCount() == 0) {
            // A leaf takes the current flags even if it was already marked, unlike a child with
            // children of its own, which is skipped when marked.
            copiarPermissoes(filho);
            if (!NoMarcado(filho)) DefinirImagemNo(filho, 1);
        } else {
            MarcarRamo(filho);
        }
    }
}

QTreeWidgetItem *MarcarPais(QTreeWidgetItem *no)
{
    for (QTreeWidgetItem *p = no ? no->parent() : nullptr; p; p = p->parent()) {
        // Ancestors above the first marked one are not touched.
        if (NoMarcado(p)) return p;
        DefinirImagemNo(p, 1);
    }
    return nullptr;
}
