#pragma once
// Typing the counts of an open inventory, apart from any window: the hold of count 1 or 2
// (one user types a count at a time; a hold keeps the employee and the program run, and one
// whose run is gone is free), the row check against the committed stock, and the save of
// the typed list in one transaction with one statement.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>
#include <optional>

struct TInventarioAberto {
    int numero = 0;          // 0: the company has no open inventory
    bool rotativo = false;
};
TInventarioAberto LerInventarioAberto(int empresa);

// Takes count n (1 or 2) of the inventory for the employee and this program run; raises "A
// contagem n já está sendo realizada pelo usuário: code - name" when another one holds it.
void TomarContagem(int inventario, int contagem, int funcionario);
// Frees count n when the employee of this run holds it; another's hold stays.
void LiberarContagem(int inventario, int contagem, int funcionario);

// The committed stock check of a typed count (empty passes).
void VerificarQuantidadeContagem(const Decimal &comprometido, const std::optional<Decimal> &quantidade);

// A listed row: the product, its typed count (empty: not counted) and its stock as listed.
struct TLinhaContagem {
    int produto = 0;
    std::optional<Decimal> quantidade;
    Decimal estoque;
};

// Saves count n of the company's open inventory for the listed rows and frees the hold, all
// or nothing: "Primeiramente deve se iniciar o processo de contagem na tela Controle de
// Estoque." without an open inventory; a count held by another is refused as TomarContagem.
// Count 1 stores the difference against the stock as listed; count 2 leaves it alone.
void GravarContagem(int empresa, int contagem, int funcionario, const QList<TLinhaContagem> &linhas, const void *dono);
