#pragma once
// The list of open basket production orders of the company that the entry and the item swap
// pick from ("Busca Ordem de Produção"): the order with its proposal, basket, values, number of
// items, customer and seller, filtered by basket product, customer and the seller's own
// proposals, searched by a column of the grid with the typed text bound as a pattern, newest
// proposal first, 50 rows.
#include "framework/db/FiltroSQL.h"

#include <QString>
#include <vector>

// The grid's columns in order: field, title, the expression it is an alias of, kind.
struct ColunaBuscaOrdemCesta {
    const char *campo;
    const char *titulo;
    const char *expressao;
    char tipo;   // 'T' text, 'N' numeric, 'D' date and time (no typed search)
};
const std::vector<ColunaBuscaOrdemCesta> &ColunasBuscaOrdemCesta();

struct FiltrosBuscaOrdemCesta {
    // the searched column's index in ColunasBuscaOrdemCesta (-1: the list as built: the entry
    // searches the proposal's code, the swap the basket's description)
    int coluna = -1;
    QString padrao = QStringLiteral("%");
    bool somenteComProposta = true;   // the swap always; the entry's "Possui proposta"
    bool minhasPropostas = true;
    int funcionario = 0;              // the logged user's employee (for "Minhas propostas")
    int cesta = 0;
    int cliente = 0;
    bool pesquisaDescricao = false;   // the swap: the pattern always filters cbpropdes
    bool descendente = false;         // the search dialogs' descending flag
};

TFiltroSQL SQLBuscaOrdemCesta(const FiltrosBuscaOrdemCesta &f, int empresa);

// A key typed on the grid for the column kind: the character kept (upper-cased, a comma
// turned into a point on a numeric column) or a null character when it is dropped.
QChar FiltrarTeclaBuscaOrdemCesta(QChar tecla, char tipo);

// The describe and list statements of the filters: basket products ("CB") and active customers.
QString SQLDescreverCestaBusca();
QString SQLListarCestaBusca();
QString SQLDescreverClienteBusca();
QString SQLListarClienteBusca();
