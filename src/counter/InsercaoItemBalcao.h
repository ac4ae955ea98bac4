#pragma once
// The item insert dialog of the counter product search, without its window: the product's
// price row for the order, the quantity-discount band of the typed quantity (a fraction counts
// as its whole part), the sale price and applied discount kept in step, and the final value of
// the item with its ST (f_retornar_st on the line's total and quantity, bound).
#include "framework/core/Decimal.h"
#include "counter/PVBalcao.h"

#include <QString>
#include <vector>

struct TInsercaoItemBalcao {
    TContextoItemPedido ctx;
    TProdutoPedido linha;                     // the price row (LinhaPrecoItem)
    std::vector<FaixaDescontoQtde> faixas;    // the product's bands in this order
    ItemBalcao item;                          // product price, sale price, applied %, band, quantity
    bool DescontoQtdeAplicado = false;
    Decimal st;                               // ST of the whole item
};

// Loads the product and packaging for the order: price row, bands, quantity "1" when empty.
TInsercaoItemBalcao CarregarDadosDoItem(const TContextoItemPedido &ctx, int produto, int embalagem);
// The first tax warning of the row ("Produto sem Tributação ICMS." with the customer's state and
// the NCM, "Produto sem Tributação Federal.", "Produto sem NCM."); empty when none.
QString AvisoTributacaoItem(const TInsercaoItemBalcao &d);
// After the quantity changed: the band that holds it sets its rate and price; out of every band
// a rate a band had set goes back to the product price and the band code is emptied.
void LocalizarDescQtde(TInsercaoItemBalcao &d, const QString &quantidade);
// Sale price typed: the applied discount follows (nothing when the product price is not above 0).
void AlterarVendaItem(TInsercaoItemBalcao &d, const Decimal &venda);
// Applied discount typed: the sale price follows (same condition).
void AlterarPercentualItem(TInsercaoItemBalcao &d, const Decimal &percentual);
// The ST of quantity x sale price, then quantity x sale price + ST.
Decimal CalcularSTIPI(TInsercaoItemBalcao &d);
// Unit price: sale price / the packaging's divisor (the sale price itself without one).
Decimal ValorUnitarioItem(const TInsercaoItemBalcao &d);
