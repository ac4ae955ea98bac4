#pragma once
// The product list of the count entry: the company's in-line products with their principal
// packaging, the chosen count of the inventory and the stock; with inventory 0 every product
// (no count), else only the inventory's items. Filter codes are bound; a bad one raises
// ErroFiltroInventario naming the field.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>
#include <optional>

struct TFiltroListaContagem {
    QString fornecedor, departamento, secao, categoria, subcategoria, marca, familia;
    bool disponiveisVenda = false;
    int contagem = 1;      // 1 or 2
    int ordem = 1;         // 0 code, 1 description, 2 reference, 3 stock
    bool crescente = true;
    int condicao = 0;      // 0 all, 1 positive stock, 2 zero or negative stock
};

struct TLinhaListaContagem {
    int produto = 0;
    QString descricao, embalagem, codigoBarras, referencia;
    std::optional<Decimal> quantidade;
    Decimal estoque;
    Decimal comprometido;   // reserved + blocked + pending
};

QList<TLinhaListaContagem> LerListaContagem(int empresa, int inventario, const TFiltroListaContagem &filtro);
