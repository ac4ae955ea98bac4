#pragma once
// Editing an order in the approval window before the decision: an item typed in the panel
// (checked in the window's order, then written as the order window writes a line, totals
// included) and the order discount of the bottom panel, a value or a percentage spread over
// the items. Each write is one transaction; a refusal raises ErroItemPedido and writes nothing.
// The decision itself is recorded by AprovacaoPedido.h.
#include "framework/core/Decimal.h"

#include <QString>

struct TContextoItemPedido;
struct TProdutoPedido;

// The item as typed in the approval panel.
struct TItemAprovacaoDigitado {
    int produto = 0;          // EditCodPro
    int embalagem = 0;        // EditEmb
    QString valor;            // "Valor Unitário Venda" (sale value of the packaging)
    QString desconto;         // "Desconto (%)"
    QString quantidade;       // "Quantidade"
};

// The checks of the approval panel, in its order: product, packaging, a list value, a value or
// a discount, the discount limit, the quantity, the rep's commission for the product's
// category, the product's taxation. campo names the edit ("produto", "valor", "desconto",
// "quantidade").
void ValidarItemAprovacao(const TContextoItemPedido &ctx, const TProdutoPedido &p, const TItemAprovacaoDigitado &item);

// Above the limit: never for a promotional item; the customer's discount for the order's plan
// (clipp) when he has one, else the largest of the book's allowed discount and the category
// discounts (crdesc) of the order's representative and of the logged user.
bool DescontoAcimaDoPermitidoAprovacao(const TContextoItemPedido &ctx, const TProdutoPedido &p, const Decimal &desconto, int usuarioFuncionario);

// Checks and writes the item (the same product and packaging: that line is edited). Returns
// the line's sequence.
int GravarItemAprovacao(const TContextoItemPedido &ctx, const TProdutoPedido &p, const TItemAprovacaoDigitado &item);

// "(-)Desconto" or "%Desconto" left with a new number: refused without items, at or above the
// order's list value ("Sub.Total") or at 100 % and above; otherwise spread over the items.
// Returns the discount value now on the order.
Decimal AplicarValorDescontoAprovacao(int pedido, int empresa, const Decimal &valor);
Decimal AplicarPercentualDescontoAprovacao(int pedido, int empresa, const Decimal &percentual);

// The stock warning of a product chosen while "Aprovado" is the decision, for an operation
// that is not fiscal only ('C'): with no whole packaging free, "Existe no estoque! n unidades
// deste produto." when loose units are left (information), else "Não existe estoque deste
// produto." (a warning), which refuses the product when the company locks products without
// stock (conftravaprodutosemestoque).
struct TAvisoEstoqueAprovacao {
    QString mensagem;          // "" nothing to say
    bool advertencia = false;
    bool recusar = false;
};
TAvisoEstoqueAprovacao AvisoEstoqueAprovacao(const TContextoItemPedido &ctx, const TProdutoPedido &p, bool aprovado);
// The whole packagings free shown in "Estoque" (never below 0).
Decimal EstoqueMostradoAprovacao(const TProdutoPedido &p);
