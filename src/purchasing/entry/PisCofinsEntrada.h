#pragma once
// PIS and COFINS of an entry item: the product's own CST in the company's tax regime mapped
// to its entry CST (purchase for "CO", return for "DC"), unless the operation imposes its
// own CST and rates ("opnfpiscofins" = "S").
#include "framework/core/Decimal.h"

#include <QString>

class TDataSet;

struct TRegraPisCofinsEntrada {
    QString CST;            // empty: nothing configured
    Decimal AliquotaPis, AliquotaCofins;
};

// One statement with the operation, the company and the product.
TRegraPisCofinsEntrada LerRegraPisCofinsEntrada(int operacao, int empresa, int produto);

// Raises "Não foi encontrado um CST de PIS/COFINS configurado para o produto:" followed by
// the product code when the rule gives no CST.
void ValidarCSTPisCofins(int operacao, int produto, int empresa);

// The current row of the items dataset (being inserted or edited) gets the rule's CST, its
// bases (value - discount - ICMS when still 0), rates and values rounded to the cent.
void CalcularPisCofinsItem(TDataSet &itens, const TRegraPisCofinsEntrada &regra);
