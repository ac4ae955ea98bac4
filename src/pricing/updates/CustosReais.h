#pragma once
// The real costs (est.estcre) of the products stocked by a company, as the real-cost window
// lists them and saves the typed ones.
#include "framework/core/Decimal.h"

#include <QString>
#include <vector>

struct TCustoReal {
    int produto = 0;
    QString descricao;   // segment, brand and product descriptions joined by blanks
    QString referencia;
    Decimal custo;
};

// Every stock row of the company, by description.
std::vector<TCustoReal> LerCustosReais(int empresa);
// The typed real costs, each on the company's own stock row of its product, in one
// transaction (all or nothing).
void GravarCustosReais(int empresa, const std::vector<TCustoReal> &custos);
