#pragma once
// The discount typed on an order's header, as a percentage or a value, spread over its items.
// One piece for every order window: the checks made before (no items, items with an open
// discount request), the items' average flexible percentage it is measured against, and the
// spread, written in one transaction together with the withdrawal or the filing of the
// order's whole-order request. The order window's own flow ("%Desc" and "(R$)Desc" left while
// editing) is here too; the counter window asks its questions itself and calls the spread.
#include "framework/core/Decimal.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

struct TContextoItemPedido;

// Sale prices of the table values (tabela, quantidade per item) less the percentage, rounded
// to cents; the first item takes what the rounding missed, so that the items add up to the
// table value less the discount to the cent. desconto receives the discount value.
std::vector<Decimal> PrecosComDescontoCabecalho(const std::vector<std::pair<Decimal, Decimal>> &tabelaQuantidade, const Decimal &percentual,
                                                Decimal &desconto);

// "Vl Tabela": sum of table price x ordered quantity of the order's items.
Decimal ValorTabelaPedido(int pedido, int empresa);
// Average of the items' allowed flexible percentages (pvidescflex), 2 decimals; 0 without items.
Decimal MediaDescontoFlexivel(int pedido, int empresa);
// Refuses (ErroItemPedido on "desconto") an order without items ("Não há nenhum valor a ser
// descontado") and one whose items hold an open or denied request of their own.
void ValidarItensDescontoCabecalho(int pedido, int empresa);

// What the spread does with the order's whole-order request.
enum class SolicitacaoDescontoCabecalho {
    Manter,     // left as it is
    Retirar,    // withdrawn (the discount is within the average)
    Solicitar   // replaced by a new one: the average allowed, the percentage asked
};

// The spread, in one transaction under the order's row lock: each sale price becomes
// table - table x percentage / 100 (the first item closing the cents), the line totals, the
// header's pvvldesc and the order's totals. With impostos (the order window), each line's ST
// and IPI follow its new value. Returns the discount value.
Decimal DistribuirDescontoItens(int pedido, int empresa, const Decimal &percentual,
                                SolicitacaoDescontoCabecalho solicitacao = SolicitacaoDescontoCabecalho::Manter, const Decimal &media = Decimal(),
                                const TContextoItemPedido *impostos = nullptr);

// "%Desc" of the order window left with a new percentage: the checks, then above the items'
// average the question "Desconto no cabeçalho maior que a média dos flexíveis nos itens. …
// Deseja requisitar autorização de desconto para esse pedido?" (No: false, nothing changed;
// Yes: a whole-order request is filed), within it the request withdrawn; then the spread.
// Refusals raise ErroItemPedido on "desconto" and change nothing.
bool AplicarPercentualDescontoPedido(const TContextoItemPedido &ctx, const Decimal &percentual, const std::function<bool(const QString &)> &confirmar);
// "(R$)Desc" left with a new value: the value as a percentage of "Vl Tabela", same flow.
bool AplicarValorDescontoPedido(const TContextoItemPedido &ctx, const Decimal &valor, const std::function<bool(const QString &)> &confirmar);
