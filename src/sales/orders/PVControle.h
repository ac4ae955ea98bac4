#pragma once
// The item discount controller of an order window (the counter order window uses it): a
// snapshot of the order's items (product, packaging, table and sale price, quantity) and the
// discount they add up to, handed to the window after each item posted or removed; and
// whether a header discount percentage still fits in the rep's flexible balance.
#include "framework/core/Decimal.h"

#include <vector>

// The order window: receives the items' total discount (it stores it in pvvldesc).
class IPedido {
public:
    virtual ~IPedido() = default;
    virtual void AtualizarValorDesconto(const Decimal &valor) = 0;
};

struct TPVIBean {
    int produto = 0;
    int embalagem = 0;
    Decimal precoTabela;
    Decimal precoVenda;
    Decimal quantidade;
    // table price x quantity - quantity x sale price
    Decimal ValorDesconto() const { return precoTabela * quantidade - quantidade * precoVenda; }
};

class TPVControle {
public:
    // The window outlives the controller (it owns it).
    explicit TPVControle(IPedido *pedido) : m_pedido(pedido) {}

    // A new snapshot of the order's items in the company (the quantity served for loading);
    // empty for an order code not above 0.
    void CarregarItens(int pedido, int empresa);
    Decimal TotalDesconto() const;
    // The snapshot of the product and packaging, nullptr when none.
    const TPVIBean *LocalizarItem(int produto, int embalagem) const;
    // Removes the snapshot without telling the window.
    void ExcluirItem(int produto, int embalagem);
    // Replaces the item's snapshot and tells the window the new total.
    void AtualizarItem(int produto, int embalagem, const Decimal &precoTabela, const Decimal &precoVenda, const Decimal &quantidade);
    // Removes the snapshot and tells the window the new total.
    void RemoverItem(int produto, int embalagem);
    // The balance less the discount the percentage gives over the table total, both in cents,
    // is not negative.
    bool DescontoDentroDoSaldo(const Decimal &saldo, const Decimal &percentual) const;
    const std::vector<TPVIBean> &Itens() const { return m_itens; }

private:
    IPedido *m_pedido;
    std::vector<TPVIBean> m_itens;
};

// The header discount check of an order already stored: its items loaded into a controller
// (without a window) and the percentage checked against the balance, as above.
bool DescontoPedidoDentroDoSaldo(int pedido, int empresa, const Decimal &saldo, const Decimal &percentual);
