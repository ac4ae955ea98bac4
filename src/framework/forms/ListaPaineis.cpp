/*
 * Keeps a linked list of nodes keyed by panel name. Adding looks the name up first, so a second
 * panel of the same name takes over the existing node.
 */
#include "framework/forms/ListaPaineis.h"

TipoPainel *LocalizarPainelLista(TipoPainel *lista, const QWidget *painel)
{
    if (!painel) return nullptr;
    for (TipoPainel *n = lista; n; n = n->proximo)
        if (n->nome == painel->objectName()) return n;
    return nullptr;
}

void AdicionarPainelLista(TipoPainel *&lista, QWidget *painel)
{
    if (!painel) return;
    TipoPainel *n = LocalizarPainelLista(lista, painel);
    if (!n) {
        n = new TipoPainel;
        n->proximo = lista;
        lista = n;
    }
    n->painel = painel;
    n->nome = painel->objectName();
}

void LiberarListaPaineis(TipoPainel *&lista)
{
    while (lista) {
        TipoPainel *n = lista;
        // The head moves on before its node is deleted, so the caller's list ends as nullptr.
        lista = n->proximo;
        delete n;
    }
}
