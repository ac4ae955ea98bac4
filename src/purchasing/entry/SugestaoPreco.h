#pragma once
// The price suggestions of an entry invoice's items (nfisugpr): created for an invoice, the
// service clears its suggestions at once (inside whatever transaction is open); each item
// then gets the stock's costs before the entry, the STP load of price book 1, the current
// margin and the sale value that keeps it at the entry's unit real cost. An item without a
// stock row, a price in book 1 or a price-formation row gets none.
#include "framework/core/Decimal.h"

#include <QList>

struct TItemSugestaoPreco {
    int seq = 0, produto = 0, embalagem = 0;
    Decimal custoRealUnitario;
};

class TServicoLancarSugestaoPreco {
public:
    explicit TServicoLancarSugestaoPreco(int nfcod);
    int Nota() const { return m_nfcod; }
    // the item's suggestion; the entry's unit real cost is nficustoreal / (quantity x multiplier)
    void LancarItem(int seq, int produto, int embalagem, const Decimal &custoRealUnitario, int empresa) const;
    // the suggestions of several items in one statement, each as LancarItem would write it
    void LancarItens(const QList<TItemSugestaoPreco> &itens, int empresa) const;

private:
    int m_nfcod;
};
