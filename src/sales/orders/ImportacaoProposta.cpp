/*
 * Fills an order from a customer's open proposal. ImportarProposta works in one transaction: it
 * locks the proposal row, writes the link pvpropcod on the order, then takes the proposal's items
 * one by one through the load, check and write calls of ItemPedido.h. Any exception leaves before
 * transacao.confirmar(), so link and lines stand or fall together. SQLPesquisaPropostas only
 * returns the text of the pick list query; its caller binds the values.
 */
#include "sales/orders/ImportacaoProposta.h"

#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "sales/orders/ItemPedido.h"

QString SQLPesquisaPropostas()
{
    // The code is cast to text so that :0 can be a like pattern. A proposal comes back to the list
    // once the order that imported it goes to 'EX'.
    return QStringLiteral("select picod as \"Código\", pinum as \"Cotação\", parfan as \"Fantasia\", picadhorario as \"Data\", pivl as \"Valor\" "
                          "from pi left join par on parcod = picliparcod where cast(picod as varchar(20)) like :0 "
                          "and picliparcod = cast(:1 as integer) and piempparcod = cast(:2 as integer) and pista = 'AA' "
                          "and not exists (select 1 from pv where pvpropcod = picod and pvsta <> 'EX') order by picod");
}

ObservacoesProposta ImportarProposta(const TContextoItemPedido &ctx, int proposta, const std::function<bool(const QString &)> &confirmar)
{
    if (ctx.rca <= 0) throw ErroImportacaoProposta(QStringLiteral("Informe o Vendedor (RCA)."));
    if (ctx.cliente <= 0) throw ErroImportacaoProposta(QStringLiteral("Informe o Cliente."));
    TTransacaoAtomica transacao;
    // the proposal is taken under its lock: a second order importing it waits and is refused
    auto cabecalho = AbrirConsulta(QStringLiteral("select coalesce(piobs, '') as piobs, coalesce(picliparcod, 0) as cli from pi "
                                                  "where picod = :0 and piempparcod = :1 and pista = 'AA' for update"),
                                   {proposta, ctx.empresa});
    if (cabecalho->vazia()) throw ErroImportacaoProposta(QStringLiteral("Proposta %1 não encontrada.").arg(proposta));
    // The order's own number is left out of the search, so a link it already holds to this
    // proposal does not refuse it.
    if (ExisteRegistro(QStringLiteral("select 1 from pv where pvpropcod = :0 and pvsta <> 'EX' and pvcod <> :1"), {proposta, ctx.pedido}))
        throw ErroImportacaoProposta(QStringLiteral("Proposta %1 já importada em outro pedido.").arg(proposta));
    ExecutarComando(QStringLiteral("update pv set pvpropcod = :0 where pvcod = :1 and pvempparcod = :2"), {proposta, ctx.pedido, ctx.empresa});
    // min(uvecod) settles on one packaging: with 12 and 15 both of kind 'P' the item takes 12. A
    // product with none gives 0, which the loop refuses, undoing the items already written.
    auto itens = AbrirConsulta(QStringLiteral("select i.piiprocod, i.piiqtde, coalesce((select min(u.uvecod) from uve u where u.uveprocod = i.piiprocod "
                                              "and u.uvetipo = 'P'), 0) as embalagem from pii i where i.piipicod = :0 order by i.ctid"),
                               proposta);
    if (itens->vazia()) throw ErroImportacaoProposta(QStringLiteral("A proposta %1 não possui itens.").arg(proposta));
    const TConfItemPedido conf = LerConfItemPedido(ctx.empresa);
    for (itens->primeiro(); !itens->eof(); itens->proximo()) {
        const int produto = itens->inteiro(QStringLiteral("piiprocod"));
        const int embalagem = itens->inteiro(QStringLiteral("embalagem"));
        if (embalagem <= 0) throw ErroImportacaoProposta(QStringLiteral("Produto %1 sem embalagem de venda.").arg(produto));
        const TProdutoPedido p = CarregarProdutoPedido(ctx, produto, embalagem);
        if (!p.encontrado || p.venda <= Decimal()) throw ErroImportacaoProposta(QStringLiteral("Produto sem valor de venda."));
        TItemDigitado item;
        item.produto = produto;
        item.embalagem = embalagem;
        item.quantidadeTexto = FormatarNumero(QStringLiteral("#,##0"), itens->decimal(QStringLiteral("piiqtde")));
        item.tabela = p.tabela;
        item.venda = p.venda;
        // The percentage is measured on the table price: 50.00 sold at 45.00 gives (50 - 45) * 100
        // / 50 = 10.00. A sale price above the table gives a negative figure, which the checks
        // treat as an increase. A table price of zero gives 0 instead of a division by zero.
        item.percAplicado = p.tabela > Decimal() ? ((p.tabela - p.venda) * Decimal(100) / p.tabela).arredondado(2) : Decimal();
        // Each item is written before the next one is loaded, so the next load already counts it
        // in atendidoPedido. The answer solicitar has to reach GravarItemPedido, which files the
        // discount request with the line.
        const bool solicitar = ValidarItemPedido(ctx, conf, item, p, FaixasDescontoQuantidade(ctx, produto, embalagem), confirmar);
        GravarItemPedido(ctx, conf, item, p, solicitar);
    }
    ObservacoesProposta o;
    o.notaFiscal = cabecalho->texto(QStringLiteral("piobs"));
    o.pedido = ValorTexto(SelecionarValor(QStringLiteral("select coalesce(confpvobsprop, '') from conf where confempparcod = :0"), ctx.empresa));
    transacao.confirmar();
    return o;
}
