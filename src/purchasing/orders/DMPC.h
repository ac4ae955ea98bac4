#pragma once
// One purchase order as the order window holds it: the header, its items and its planned
// instalments, read for the logged company, kept in memory while the buyer types, and saved
// whole by GravarPedidoCompra. The nine header sums and the weight always follow the items.
#include "purchasing/orders/GravacaoPedidoCompra.h"

#include <QDateTime>
#include <QHash>
#include <QString>

class TDMPC {
public:
    TPedidoCompra Pedido;
    QString Status;                 // pcsta; "AA" for a new order
    QDateTime Lancamento;           // pccadhorario
    QString ObservacaoCarregada;    // pcobs as read, to tell a changed observation

    // Reads the order of the logged company (0, or one not found: no order).
    void Abrir(int codigo);
    // A new order: freight "F", delivery and launch the server's date, status "AA", no sums.
    void Novo();
    bool Carregado() const { return Pedido.codigo > 0; }

    TTotaisPedido Totais() const { return SomarTotaisPedido(Pedido.itens); }
    // Order weight: packaging gross weight x quantity x multiplier of every item (null as 0).
    Decimal Peso() const;
    Decimal PesoItem(const TItemPedidoGravar &i) const;

    // The item of a product, -1 when the order has none.
    int IndiceItem(int produto) const;
    // Writes the item: the product's row changed when present, added otherwise.
    void GravarItem(const TItemPedidoGravar &item);
    void RemoverItem(int produto);
    // "0" followed by ", " and each item's product code.
    QString ListaProdutos() const;
    QList<int> Produtos() const;

    // The plan's instalments of the order's value + IPI from today, with the order's charge
    // type; stored instalments numbered above the plan's stay.
    void GerarParcelas();
    // Writes the instalment of its number (changed when present, added otherwise).
    void GravarParcela(const TParcelaPedido &p);
    void ExcluirParcela(int numero);
    // Numbers 1..n in due-date order.
    void RenumerarParcelas();
    int IndiceParcela(int numero) const;

    // Saves the order (one transaction owned by dono) and reads it back.
    int Gravar(const void *dono);

private:
    Decimal pesoEmbalagem(const TItemPedidoGravar &i) const;
    mutable QHash<qint64, Decimal> m_pesos;   // product << 32 | packaging
};
