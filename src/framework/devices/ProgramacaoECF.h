#pragma once
// The rates and payment forms programmed in the fiscal printer, read back: what the utility
// lists, and what a coupon needs to name an item's rate by its index and its payment by a
// programmed form.
#include "framework/core/Decimal.h"

#include <QString>
#include <QStringList>
#include <vector>

class IImpressoraFiscal;

struct TAliquotaECF {
    QString indice;          // "01".."16"
    QChar tipo = u'T';       // 'T' ICMS, 'S' ISS
    Decimal aliquota;        // 18.00
};

// The printer's programmed rates in index order; the printer's return code (1 read).
int LerAliquotasECF(IImpressoraFiscal &impressora, std::vector<TAliquotaECF> &aliquotas);
// The printer's programmed payment forms in index order (index = position + 1).
int LerFormasPagamentoECF(IImpressoraFiscal &impressora, QStringList &formas);
// The index ("01") of a programmed ICMS rate; empty when the printer has none of that value.
QString IndiceAliquotaICMSECF(const std::vector<TAliquotaECF> &aliquotas, const Decimal &aliquota);
// The position (0-based) of the first payment form whose description starts with the text
// (the driver's search, not an exact one), ignoring case; -1 when none.
int IndiceFormaPagamentoECF(const QStringList &formas, const QString &descricao);
