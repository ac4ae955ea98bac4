/*
 * Prices a basket's marked products into a copy of the order, which replaces the original only at
 * the end.
 */
#include "counter/varejo/CestaVarejo.h"

#include "framework/core/Excecao.h"
#include "sales/orders/ItemPedido.h"

#include <algorithm>

void IncluirCestaVarejo(TPedidoVarejo &p, int cesta, int quantidade, const std::vector<TProdutoCesta> &produtos, bool substituir)
{
    try {
        ValidarEscolhaCesta(cesta, quantidade, produtos);
    } catch (const ErroPVVarejo &) {
        // Rethrown as it is to keep the field it names; other errors are tied to the basket field
        // below.
        throw;
    } catch (const Excecao &e) {
        throw ErroPVVarejo(e.mensagem(), QStringLiteral("cesta"));
    }
    // the order changes only when every product is priced
    TPedidoVarejo novo = p;
    // Items with basket 0 stay.
    if (substituir) std::erase_if(novo.itens, [](const TItemVarejo &i) { return i.cesta > 0; });
    const TContextoItemPedido ctx = ContextoItemVarejo(novo);
    for (const TProdutoCesta &produto : produtos) {
        if (!produto.marcado) continue;
        const int embalagem = EmbalagemProdutoCesta(novo.empresa, produto);
        // No packaging leaves an empty product, refused below like one without a price.
        const TProdutoPedido preco = embalagem > 0 ? CarregarProdutoPedido(ctx, produto.produto, embalagem) : TProdutoPedido{};
        if (!preco.encontrado || preco.tabela <= Decimal())
            throw ErroPVVarejo(QStringLiteral("Este produto está sem valor para venda. Escolha outro produto.\r\nProduto: %1").arg(produto.produto),
                               QStringLiteral("cesta"));
        // 3 baskets of 2 units enter as 6; the product is computed in 64 bits.
        GuardarItemVarejo(novo, preco, Decimal(qint64(quantidade) * produto.quantidade), preco.tabela, preco.venda, cesta);
    }
    novo.cestaLancada = cesta;
    p = std::move(novo);
}
