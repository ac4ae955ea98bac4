#pragma once
// Cost of one item of a purchase invoice, from the invoice and item datasets the caller has
// open, or else from the stored invoice and item of the current company.
#include "framework/core/Decimal.h"

#include <QString>
#include <vector>

class TDataSet;

// Kind "C" the purchase cost, "R" the real cost, "T" [purchase cost, real cost]; any other
// kind leaves the result untouched. The flag has no effect. Either dataset may be null.
void CalcularCustoItemNF(const TDataSet *notaFiscal, const TDataSet *item, int nfcod, int produto,
                         const QString &tipo, bool flag, std::vector<Decimal> &resultado);
