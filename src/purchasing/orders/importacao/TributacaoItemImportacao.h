#pragma once
// The taxes of an item typed in the import entry's item panel. The panel is handled as the
// texts of its edits by item column ("nfivl", "nfibcicms" ...), as the user sees them.
// - the last entry of the same product, packaging, supplier and operation kind, with its
//   taxes as percentages of its value;
// - the product's PIS/COFINS rule for the operation (the operation's own CST and rates when
//   it imposes them, else the purchase CST and rates of the product's code in the company's
//   tax regime);
// - the suggestion when a value is typed, and the recomputations when a tax field is left.
#include "framework/core/Decimal.h"

#include <QMap>
#include <QString>
#include <optional>

using TPainelItemImp = QMap<QString, QString>;

struct TUltimaEntradaImp {
    int CFOP = 0;
    QString CST, CSOSN, CSTIPI, CSTPisCofins;
    Decimal AliqICMS, AliqCredSN, AliqIPI, AliqPis, AliqCofins;
    // percentages of the entry's item value
    Decimal PercBC, PercIsento, PercOutrasDesp, PercBCPis, PercBCCofins;
};

// The newest item of a live entry invoice (operation of nature "E" that updates the last
// entry) with the operation status and type given, the product, packaging, supplier and company.
std::optional<TUltimaEntradaImp> LerUltimaEntradaImp(const QString &statusOperacao, const QString &tipoOperacao, int produto, int embalagem,
                                                     int fornecedor, int empresa);

struct TPisCofinsImp {
    QString CST;   // empty: nothing configured for the product
    Decimal AliqPis, AliqCofins;
};
TPisCofinsImp LerPisCofinsImp(int operacao, int empresa, int produto);

// Leaving "Vl. Total" of a typed item: CFOP, CSTs, rates and bases from the last entry scaled
// to the value typed, the product's PIS/COFINS rule over them, the import duty base from the
// PIS base, and every value recomputed.
void SugerirTributacaoItemImp(TPainelItemImp &painel, const std::optional<TUltimaEntradaImp> &ultima, const TPisCofinsImp &pisCofins);

// Leaving a tax field of the panel (its column). While the items come from a declaration
// (importado) only the IPI and the credit follow the typed values; the declaration's ICMS,
// PIS, COFINS and import duty stay as read.
void RecalcularImpostoItemImp(TPainelItemImp &painel, const QString &coluna, bool importado);
