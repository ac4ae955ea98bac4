#pragma once
// The price simulation of one product in one price book: a base price in every sold packaging
// of the product (base x multiplier x (1 + the packaging's price difference / 100), 4 places),
// its unit price and markup over the purchase cost, and the packaging price in each of the
// eight payment-plan columns (x the financial factor of the first plan of kind "P" of that
// column; a factor not above 0 counts as 1). Nothing is written.
#include "framework/core/Decimal.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

struct TLinhaSimulacao {
    int lpcod = 0, procod = 0, uvecod = 0;
    QString lpdes, prodes, uvedes;
    Decimal uvemult, preco, precounit, markup;
    std::array<QString, 8> coldes;                 // "C1 - 30"; empty without a plan
    std::array<std::optional<Decimal>, 8> precos;  // empty without a plan
};

std::vector<TLinhaSimulacao> SimularPreco(int livro, int produto, const Decimal &precoBase);
// The column title of a plan: "C" + column + " - " + the average term made two characters long
// (left-padded with "0", or cut after the second).
QString TituloColunaPlano(int coluna, int prazoMedio);
