/*
 * Keeps one item consistent while it is being typed, all in a single struct and without writing to
 * the order. CarregarDadosDoItem comes first, because the other functions work on the price row
 * and bands it loads. The sale price and the applied discount are each derived from the other over
 * the product price, and a new quantity may change both through the bands. None of these edits
 * refreshes the ST, so CalcularSTIPI has to run again after them.
 */
#include "counter/InsercaoItemBalcao.h"

#include "framework/db/ConsultasSQL.h"

TInsercaoItemBalcao CarregarDadosDoItem(const TContextoItemPedido &ctx, int produto, int embalagem)
{
    TInsercaoItemBalcao d;
    d.ctx = ctx;
    d.linha = CarregarProdutoPedido(ctx, produto, embalagem);
    // Stops before the bands are read: without a price row there is nothing to base a discount on.
    if (!d.linha.encontrado) throw ErroPVBalcao(QStringLiteral("Produto sem preço para este pedido."), QStringLiteral("produto"));
    d.faixas = FaixasDescontoQuantidade(ctx, produto, embalagem);
    d.item.produto = produto;
    d.item.embalagem = embalagem;
    d.item.precoProduto = d.linha.preco;
    d.item.venda = d.linha.venda;
    d.item.percAplicado = PercentualAplicado(d.linha.preco, d.linha.venda);
    d.item.quantidade = QStringLiteral("1");
    return d;
}

QString AvisoTributacaoItem(const TInsercaoItemBalcao &d)
{
    if (!d.linha.tribEstadual)
        return QStringLiteral("Produto sem Tributação ICMS.\r\nEstado :%1\r\nNCM:    %2").arg(d.linha.ufCliente, d.linha.ncm);
    if (!d.linha.tribFederal) return QStringLiteral("Produto sem Tributação Federal.");
    if (!d.linha.temNcm) return QStringLiteral("Produto sem NCM.");
    return {};
}

void LocalizarDescQtde(TInsercaoItemBalcao &d, const QString &quantidade)
{
    // Stored before the bands are applied, since they receive the quantity only through the item.
    // The flag stays with the item between calls to tell a rate set by a band from a typed one.
    d.item.quantidade = quantidade;
    AplicarDescontoQuantidadeBalcao(d.faixas, d.item, d.DescontoQtdeAplicado);
}

void AlterarVendaItem(TInsercaoItemBalcao &d, const Decimal &venda)
{
    // The discount is a share of the product price, so without one the typed sale price is dropped
    // too and the item stays as it was.
    if (!(d.item.precoProduto > Decimal(0))) return;
    d.item.venda = venda;
    d.item.percAplicado = PercentualAplicado(d.item.precoProduto, venda);
}

void AlterarPercentualItem(TInsercaoItemBalcao &d, const Decimal &percentual)
{
    if (!(d.item.precoProduto > Decimal(0))) return;
    d.item.percAplicado = percentual;
    d.item.venda = VendaComDesconto(d.item.precoProduto, percentual);
}

Decimal CalcularSTIPI(TInsercaoItemBalcao &d)
{
    const Decimal quantidade = LerNumeroDigitado(d.item.quantidade);
    // The ST is asked for the whole line: 3 units at 10.00 send 30.00 as the value and 3 as the
    // quantity.
    const Decimal valor = quantidade * d.item.venda;
    d.st = ValorDecimal(SelecionarValor(QStringLiteral("select frrstvlst from f_retornar_st(:0, :1, :2, cast(:3 as numeric), cast(:4 as numeric))"),
                                        {d.ctx.empresa, d.ctx.livro, d.item.produto, QVariant::fromValue(valor), QVariant::fromValue(quantidade)}));
    TPoliticaPVI p;
    p.venda = d.item.venda;
    p.tabela = d.item.precoProduto;
    p.divisor = d.linha.divisor;
    p.quantidade = quantidade;
    p.st = d.st;
    return p.ValorFinalItem();
}

Decimal ValorUnitarioItem(const TInsercaoItemBalcao &d)
{
    // The ST is not needed here, so this may be called before CalcularSTIPI.
    TPoliticaPVI p;
    p.venda = d.item.venda;
    p.divisor = d.linha.divisor;
    return p.ValorUnitario();
}
