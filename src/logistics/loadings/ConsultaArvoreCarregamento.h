#pragma once
// The candidate orders of the assembly window: the availability check of "&Novo" (blocked
// orders listed apart) and the grouped SELECT the tree is built from, completed by one more
// statement with the invoice numbers of all the orders listed. Only orders of the user's
// companies (usuemp, and the current company); the filter lists are bound arrays.
#include "logistics/loadings/ArvoreCarregamento.h"

#include <QList>
#include <QString>

struct TFiltroMontagem {
    QList<int> empresas, vendedores, gruposCliente, operacoes;   // empty: no filter
    int empresaAtual = 0;
    int usuario = 0;
};

struct TDisponibilidadeMontagem {
    int disponiveis = 0;         // with pvbloq "N"
    QList<int> bloqueados;       // pvbloq other than "N"
    // The warning when nothing can be loaded (empty otherwise) and the information on blocked orders.
    QString aviso() const;
    QString informacaoBloqueados() const;
};

TDisponibilidadeMontagem VerificarDisponibilidadeMontagem(const TFiltroMontagem &filtro);
// carcod > 0: the orders of that loading; 0: the free candidates of the filter.
QList<TPedidoArvore> PedidosArvoreCarregamento(const TFiltroMontagem &filtro, int carcod = 0);
