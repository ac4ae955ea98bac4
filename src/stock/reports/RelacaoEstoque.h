#pragma once
// The stock relation: the company's in-line stock rows, one per packaging, with the
// quantities in the packaging's unit, filtered by the typed codes (bound; a bad one raises
// ErroFiltroInventario naming the field) and the combo choices.
#include "framework/db/FiltroSQL.h"

#include <QString>

struct TFiltroRelacaoEstoque {
    QString empresa, produto, fornecedor, departamento, secao, categoria, subcategoria, marca, familia;
    int qtde = 0;         // 0 all, 1 positive, 2 zero or negative
    int estoqueMinimo = 0; // 0 all, 1 above, 2 equal, 3 below the minimum
    int situacao = 0;     // 0 all, 1 blocked, 2 damaged (pending)
    int embalagem = 0;    // 0 all, 1 principal, 2 alternative
    int ordem = 1;        // 0 code, 1 description, 2 reference, 3 quantity
    bool disponiveisVenda = true;
};

// The statement with its values; columns: Código, Ref, Descrição, Embalagem, Qtde. Cont.,
// Qtde, Qtde. Disp., Qtde Mín., then estempparcod, parcod, pardes, uvecod, uveun.
TFiltroSQL SQLRelacaoEstoque(const TFiltroRelacaoEstoque &f);
