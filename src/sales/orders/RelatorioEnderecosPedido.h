#pragma once
// The data of an order's picking list grouped by storage address: for one order, the storage
// addresses of its items with a quantity to load (an item whose product has no address goes
// under the empty one), then the items at each address. A report walks order -> address ->
// items.
#include "framework/core/Decimal.h"

#include <QString>
#include <QStringList>
#include <vector>

struct TItemEnderecoPedido {
    int produto = 0;
    QString descricao;       // segment, brand and sub-segment, else the product's description
    QString unidade;         // pviuveun
    QString referencia;
    Decimal pedida;
    Decimal atendida;
    Decimal carregar;        // pviqtdeatecar
    Decimal multiplicador;
    Decimal valorUnitario;   // pvivlven
};

// Distinct addresses (estend, "" when none) of the items to load, in address order.
QStringList EnderecosPedidoRelatorio(int pedido, int empresa);
// Items to load at one address, by description.
std::vector<TItemEnderecoPedido> ItensEnderecoPedidoRelatorio(int pedido, int empresa, const QString &endereco);
