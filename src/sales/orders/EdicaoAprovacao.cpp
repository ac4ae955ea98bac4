/*
 * Applies the rules for editing an order during approval: adding or changing a line, discounting
 * the whole order and warning about stock. A typed line passes through ValidarItemAprovacao and is
 * then handed to GravarItemPedido. Header discounts are checked here and written by
 * DistribuirDescontoItens, with no authorization question. Refusals are raised as ErroItemPedido
 * with the field concerned, whereas the stock check only returns a notice for the caller to act
 * on.
 */
#include "sales/orders/EdicaoAprovacao.h"

#include "framework/db/Consulta.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "sales/orders/DescontoCabecalhoPedido.h"
#include "sales/orders/ItemPedido.h"
#include "sales/orders/PoliticaPVI.h"

#include <algorithm>

namespace {

// Blank text reads as zero, so an empty discount means none and an empty quantity fails the
// greater-than-zero test.
Decimal NumeroAprovacao(const QString &texto) { return texto.trimmed().isEmpty() ? Decimal() : LerNumeroDigitado(texto); }

// Refuses only an order without lines. Unlike ValidarItensDescontoCabecalho, it does not look at
// open or denied item requests.
void RecusarSemItensAprovacao(int pedido, int empresa)
{
    if (!ExisteRegistro(QStringLiteral("select 1 from pvi where pvipvcod = :0 and pvipvempparcod = :1"), {pedido, empresa}))
        throw ErroItemPedido(QStringLiteral("Não há nenhum valor a ser descontado"), QStringLiteral("desconto"));
}

} // namespace

// A promotional product has no limit here. A clipp row for this customer and plan sets the limit
// alone, even when it is 0; without one, the highest of three applies. With 5 on the product, 8
// for the order's representative and 3 for the user, the limit is 8: 8 passes and 8.01 does not.
bool DescontoAcimaDoPermitidoAprovacao(const TContextoItemPedido &ctx, const TProdutoPedido &p, const Decimal &desconto, int usuarioFuncionario)
{
    if (p.promocao > 0) return false;
    auto especial = AbrirConsulta(QStringLiteral("select coalesce(clippdesc, 0) as desconto from clipp where clippcliparcod = :0 and clippppcod = :1"),
                                  {ctx.cliente, ctx.plano});
    Decimal limite;
    if (!especial->vazia()) {
        limite = especial->decimal(QStringLiteral("desconto"));
    } else {
        const QVariantList categorias =
            SelecionarValor(QStringLiteral("select coalesce((select crdesc from cr join rca on crcod = rcacrcod where rcaparcod = :0), 0), "
                                           "coalesce((select crdesc from cr join rca on crcod = rcacrcod where rcaparcod = :1), 0)"),
                            {ctx.rca, usuarioFuncionario})
                .toList();
        limite = std::max({p.percDesc, ValorDecimal(categorias.value(0)), ValorDecimal(categorias.value(1))});
    }
    return desconto > limite;
}

// The first failing test is the one reported. The tests on typed data come first, and the
// commission and tax lookups run only once those pass.
void ValidarItemAprovacao(const TContextoItemPedido &ctx, const TProdutoPedido &p, const TItemAprovacaoDigitado &item)
{
    if (item.produto <= 0) throw ErroItemPedido(QStringLiteral("Informe o produto."), QStringLiteral("produto"));
    if (item.embalagem <= 0) throw ErroItemPedido(QStringLiteral("Informe a embalagem de venda."), QStringLiteral("produto"));
    // Rounded before the test, so a table price of 0.004 counts as no price.
    if (!p.encontrado || p.tabela.arredondado(2).ehZero())
        throw ErroItemPedido(QStringLiteral("Este produto está sem valor para venda. Escolha outro produto."), QStringLiteral("produto"));
    if (item.valor.trimmed().isEmpty() && item.desconto.trimmed().isEmpty())
        throw ErroItemPedido(QStringLiteral("Informe o valor ou o desconto do produto."), QStringLiteral("valor"));
    if (DescontoAcimaDoPermitidoAprovacao(ctx, p, NumeroAprovacao(item.desconto), FuncionarioUsuarioLogado()))
        throw ErroItemPedido(QStringLiteral("Desconto não permitido."), QStringLiteral("desconto"));
    if (NumeroAprovacao(item.quantidade) <= Decimal(0))
        throw ErroItemPedido(QStringLiteral("A quantidade deve ser maior que zero!"), QStringLiteral("quantidade"));
    // A row exists only if the representative's category has a commission for the stock category
    // of this product in this company.
    if (!ExisteRegistro(QStringLiteral("select 1 from rca join crce on rcaparcod = :0 and crcecrcod = rcacrcod "
                                       "join est on estprocod = :1 and crcececod = estcecod and crceempparcod = :2 and estempparcod = :2"),
                        {ctx.rca, item.produto, ctx.empresa}))
        throw ErroItemPedido(QStringLiteral("Este produto não pode ser vendido enquanto não se configurar a comissão para a categoria deste R.C.A. e deste produto!"),
                             QStringLiteral("produto"));
    // Both tax codes must be filled in; null counts as 0, and one of them alone is not enough.
    if (!ExisteRegistro(QStringLiteral("select 1 from est where estprocod = :0 and estempparcod = :1 and coalesce(estgtcode, 0) <> 0 "
                                       "and coalesce(estgtcodi, 0) <> 0"),
                        {item.produto, ctx.empresa}))
        throw ErroItemPedido(QStringLiteral("Este produto não pode ser vendido enquanto não se configurar sua TRIBUTAÇÃO!"), QStringLiteral("produto"));
}

// Validates first, so a refused line never reaches GravarItemPedido.
int GravarItemAprovacao(const TContextoItemPedido &ctx, const TProdutoPedido &p, const TItemAprovacaoDigitado &item)
{
    ValidarItemAprovacao(ctx, p, item);
    TItemDigitado linha;
    linha.produto = item.produto;
    linha.embalagem = item.embalagem;
    linha.quantidadeTexto = item.quantidade;
    linha.tabela = p.tabela;
    // a value typed wins; else the sale value follows the discount
    linha.percAplicado = NumeroAprovacao(item.desconto);
    linha.venda = item.valor.trimmed().isEmpty() ? VendaComDesconto(p.tabela, linha.percAplicado) : NumeroAprovacao(item.valor);
    // A local copy of the settings: the change below holds for this one write.
    TConfItemPedido conf = LerConfItemPedido(ctx.empresa);
    conf.uveRepetida = false;   // the same product and packaging edits its line
    return GravarItemPedido(ctx, conf, linha, p, false);
}

Decimal AplicarValorDescontoAprovacao(int pedido, int empresa, const Decimal &valor)
{
    RecusarSemItensAprovacao(pedido, empresa);
    const Decimal subTotal = ValorTabelaPedido(pedido, empresa);
    // Also protects the division below: with a table total of 0, a value is either negative or at
    // least equal to it, so it is refused here.
    if (valor >= subTotal || valor.negativo())
        throw ErroItemPedido(QStringLiteral("Só é possível conceder um desconto menor que o valor do pedido"), QStringLiteral("desconto"));
    // The defaults apply: the order's existing whole-order request stays as it is, and the lines
    // keep their current ST and IPI.
    return DistribuirDescontoItens(pedido, empresa, valor / subTotal * Decimal(100));
}

Decimal AplicarPercentualDescontoAprovacao(int pedido, int empresa, const Decimal &percentual)
{
    RecusarSemItensAprovacao(pedido, empresa);
    if (percentual >= Decimal(100) || percentual.negativo())
        throw ErroItemPedido(QStringLiteral("Só é possível conceder um desconto menor que 100%"), QStringLiteral("desconto"));
    return DistribuirDescontoItens(pedido, empresa, percentual);
}

// Counts whole packagings only: 2.9 shows 2, and both 0.75 and -1.5 show 0.
Decimal EstoqueMostradoAprovacao(const TProdutoPedido &p)
{
    const Decimal inteiras = p.disponivel.truncado(0);
    return inteiras.negativo() ? Decimal() : inteiras;
}

// An empty mensagem means there is nothing to say. That is the result when the order is not
// approved, when the operation status is "C", or when at least one whole packaging is available.
TAvisoEstoqueAprovacao AvisoEstoqueAprovacao(const TContextoItemPedido &ctx, const TProdutoPedido &p, bool aprovado)
{
    TAvisoEstoqueAprovacao aviso;
    if (!aprovado || ctx.statusOperacao == QLatin1String("C") || EstoqueMostradoAprovacao(p) > Decimal(0)) return aviso;
    // Less than one packaging may still hold loose units: 0.5 of a packaging of 12 is 6 units,
    // which gives a plain message without advertencia. 0.04 of it is 0.48, truncated to 0, and
    // falls through to the warning.
    const Decimal unidades = (p.disponivel * p.multiplicador).truncado(0);
    if (unidades > Decimal(0)) {
        aviso.mensagem = QStringLiteral("Existe no estoque! ") + FormatarNumero(QStringLiteral("#,##0"), unidades) + QStringLiteral(" unidades deste produto.");
        return aviso;
    }
    aviso.mensagem = QStringLiteral("Não existe estoque deste produto.");
    aviso.advertencia = true;
    // Whether the missing stock blocks the line depends on the company's setting, read only when
    // this point is reached.
    aviso.recusar = LerConfItemPedido(ctx.empresa).travaLoja1;
    return aviso;
}
