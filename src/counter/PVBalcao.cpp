/*
 * Carries a counter order from its creation to its written items, leaning on the shared sales
 * routines and adding the counter's own refusals. An accepted customer gives the book and document
 * kind; a product gives a price row; quantity keys pass through the band functions, whose memory
 * (faixaAplicada and TFaixaAtualBalcao) the caller holds. ValidarItem then tells whether an
 * authorisation is needed, and that answer goes to GravarItem as requisitar. Both must receive the
 * same item and unchanged price row, since each looks up the discount rule for itself. Order
 * totals are recomputed from the pvi rows, so they follow the item writes.
 */
#include "counter/PVBalcao.h"

#include "sales/orders/RegrasDescontoPV.h"

#include "framework/business/EdicaoUsuario.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "sales/orders/ClientePedido.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"

namespace {

const QString kCanalBalcao = QStringLiteral("BL");

// Digits of a CNPJ/CPF.
int DigitosDocumentoBalcao(const QString &documento)
{
    // Punctuation is skipped, so a formatted and a bare document count alike.
    int n = 0;
    for (const QChar c : documento)
        if (c.isDigit()) ++n;
    return n;
}

} // namespace

int NovoPedidoBalcao(int empresa, int usuario) { return NovoPedido(empresa, kCanalBalcao, usuario); }

PedidoEmDigitacao PedidoBalcaoEmDigitacao(int empresa, int usuario) { return BuscarPedidoEmDigitacao(empresa, usuario, true); }

void DesistirPedidoBalcao(int empresa, int pedido, bool novoGravado, int usuario)
{
    TTransacaoAtomica transacao;
    // Only an order stored by this window is declined; an existing one keeps its data. The edit
    // marker is cleared in both cases, in the same transaction, so a declined order cannot stay
    // marked as being edited.
    if (novoGravado) DeclinarPedidoEmDigitacao(empresa, pedido);
    MarcarEdicaoUsuario(false, QStringLiteral("pedido"), pedido, usuario);
    transacao.confirmar();
}

ClienteBalcao VerificarClienteBalcao(int cliente, int empresa, const QString &statusPedido, int cobranca)
{
    ClienteBalcao c;
    // The municipality is a left join: a customer without one is still found, with an empty uf
    // that then has to match the book's further down.
    auto q = AbrirConsulta(QStringLiteral("select coalesce(par.parcnpjcpf, '') as doc, coalesce(cli.cli_plano_pagamento, 0) as plano, "
                                          "coalesce(cli.cliopnfcod, 0) as op, coalesce(m.munufsigla, '') as uf "
                                          "from cli join par on par.parcod = cli.cliparcod left join mun m on m.muncod = cli.climuncodent "
                                          "where cli.cliparcod = :0"),
                           cliente);
    if (q->vazia()) throw ErroPVBalcao(QStringLiteral("Informe o Cliente."), QStringLiteral("cliente"));
    c.plano = q->inteiro(QStringLiteral("plano"));
    c.operacao = q->inteiro(QStringLiteral("op"));
    c.ufCliente = q->texto(QStringLiteral("uf")).trimmed();
    // A CPF has 11 digits and a CNPJ 14, so 12 separates them. An empty document counts 0 and is
    // treated as a CPF.
    c.somenteCPF = DigitosDocumentoBalcao(q->texto(QStringLiteral("doc"))) < 12;
    // The shared check knows nothing of this window's fields, so its error is raised again with
    // the field to focus.
    try {
        VerificarClienteBloqueado(cliente);
    } catch (const ErroClientePedido &e) {
        throw ErroPVBalcao(e.mensagem(), QStringLiteral("cliente"));
    }
    // The result is carried back, not judged here. A refusal by one of the checks below still
    // throws, and the caller then gets no pendencia at all.
    c.pendencia = VerificarPendenciasCliente(cliente, statusPedido, empresa, cobranca);
    c.livro = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(f_livro_do_cliente(:0, :1), 0)"), {cliente, empresa}));
    if (c.livro < 1) throw ErroPVBalcao(QStringLiteral("Cliente sem livro de preço vinculado."), QStringLiteral("cliente"));
    // The two columns are taken as a list; value() gives a default when an element is absent, so a
    // short list is not read out of bounds.
    const QVariantList lp = SelecionarValor(QStringLiteral("select lpdes, lpuf from lp where lpcod = :0"), c.livro).toList();
    c.livroDescricao = ValorTexto(lp.value(0));
    c.ufLivro = ValorTexto(lp.value(1)).trimmed();
    // Both sides were trimmed above, so padding in the columns does not make equal states differ.
    if (c.ufLivro != c.ufCliente)
        throw ErroPVBalcao(QStringLiteral("UF Venda difere da UF Livro de Preço.\r\nUF Venda: ") + c.ufCliente + QStringLiteral("\r\nUF Livro: ") + c.ufLivro
                               + QStringLiteral("\r\nInformar Livro de Preço correto no cadastro de cliente em dados gerenciais."),
                           QStringLiteral("cliente"));
    return c;
}

std::vector<int> OperacoesPedidoBalcao(int empresa, bool somenteCPF, bool somenteFiscal)
{
    // fixed fragments, values bound
    QString sql = QStringLiteral("select o.opnfcod from opnf o join eol on eolopnfcod = o.opnfcod and eolempparcod = :0 "
                                 "where o.opnfsit = 'A' and o.opnfnat = 'S' ");
    // The fiscal choice drops operations of status G alone; C and GC appear in both lists.
    sql += somenteFiscal ? QStringLiteral("and o.opnfsta in ('C', 'GC') ") : QStringLiteral("and o.opnfsta in ('G', 'GC', 'C') ");
    if (somenteCPF) sql += QStringLiteral("and eol_vende_cpf = 'S' ");
    sql += QStringLiteral("order by o.opnfcod");
    std::vector<int> r;
    auto q = AbrirConsulta(sql, empresa);
    for (q->primeiro(); !q->eof(); q->proximo()) r.push_back(q->inteiro(QStringLiteral("opnfcod")));
    return r;
}

LinhaPrecoItem CarregarPrecoProdutoBalcao(const TContextoItemPedido &ctx, int produto, int embalagem)
{
    LinhaPrecoItem p = CarregarProdutoPedido(ctx, produto, embalagem);
    // Tested before the tax checks, so a product that was not found and one priced zero or below
    // get the same message.
    if (!p.encontrado || p.preco <= Decimal(0))
        throw ErroPVBalcao(QStringLiteral("Este produto está sem valor para venda. Escolha outro produto."), QStringLiteral("produto"));
    try {
        VerificarProdutoPedido(p);
    } catch (const ErroItemPedido &e) {
        throw ErroPVBalcao(e.mensagem(), QStringLiteral("produto"));
    }
    return p;
}

void AplicarDescontoQuantidadeBalcao(const std::vector<FaixaDescontoQtde> &faixas, ItemBalcao &item, bool &faixaAplicada)
{
    // The shared routine works on its own struct, so the item's values are copied in and the
    // results copied out. All four must come back, or the next quantity would start from a stale
    // band or rate.
    ValoresVendaItem v;
    v.venda = item.venda;
    v.percAplicado = item.percAplicado;
    v.faixa = item.faixa;
    v.faixaAplicada = faixaAplicada;
    AplicarDescontoQuantidade(faixas, LerNumeroDigitado(item.quantidade), item.precoProduto, v);
    item.venda = v.venda;
    item.percAplicado = v.percAplicado;
    item.faixa = v.faixa;
    faixaAplicada = v.faixaAplicada;
}

int IndiceFaixaQuantidadeBalcao(const std::vector<FaixaDescontoQtde> &faixas, const QString &quantidade)
{
    const Decimal q = LerNumeroDigitado(quantidade);
    // Only the whole part counts: 9,9 is looked up as 9 and does not reach a band starting at 10.
    // The subtraction below needs the returned pointer to point into faixas itself.
    const FaixaDescontoQtde *f = FaixaDaQuantidade(faixas, q.truncado(0));
    return f ? int(f - faixas.data()) : -1;
}

QString AplicarFaixaQuantidadeDigitadaBalcao(const std::vector<FaixaDescontoQtde> &faixas, ItemBalcao &item, bool &faixaAplicada,
                                             TFaixaAtualBalcao &atual)
{
    // a quantity being retyped (erased, or still 0) is no quantity yet
    if (!(LerNumeroDigitado(item.quantidade) > Decimal(0))) return {};
    const int indice = IndiceFaixaQuantidadeBalcao(faixas, item.quantidade);
    // The first quantity of a product passes even when its index is -1, because conhecida is still
    // false; later ones stop here while the band stays the same.
    if (atual.conhecida && indice == atual.indice) return {};
    // A sale value other than the one left by the last band change was typed since then. This must
    // be decided before the band is applied, which overwrites item.venda.
    const bool digitado = atual.conhecida && item.venda != atual.venda;
    const Decimal percAntes = item.percAplicado;
    const Decimal vendaAntes = item.venda;
    AplicarDescontoQuantidadeBalcao(faixas, item, faixaAplicada);
    atual.conhecida = true;
    atual.indice = indice;
    atual.venda = item.venda;
    // With a product price of 10,00, suppose the last band left 9,50 and the clerk typed 9,00
    // (10%). Moving into a band of 8% gives 9,20, and the text names 10,00% and 8,00%. If the new
    // band happens to give 9,00 as well, nothing was lost and no text is returned.
    if (!digitado || item.venda == vendaAntes) return {};
    return QStringLiteral("A quantidade %1 mudou de faixa de desconto por quantidade.\r\nO desconto digitado (%2%) foi substituído por %3%.")
        .arg(item.quantidade.trimmed(), percAntes.paraTextoBR(2), item.percAplicado.paraTextoBR(2));
}

namespace {

TItemDigitado ItemDigitadoBalcao(const ItemBalcao &item)
{
    TItemDigitado i;
    i.produto = item.produto;
    i.embalagem = item.embalagem;
    i.quantidadeTexto = item.quantidade;
    i.tabela = item.precoProduto;
    i.venda = item.venda;
    i.percAplicado = item.percAplicado;
    i.faixa = item.faixa;
    return i;
}

} // namespace

int RegraDescontoItemBalcao(const TContextoItemPedido &ctx, const TConfItemPedido &conf, const ItemBalcao &item, const LinhaPrecoItem &p)
{
    // These cases need no rule, so the search is skipped. With a product limit of 5%, an item at
    // 8% goes on: a rule of 10% returns its code, while a rule of 7% returns 0.
    if (item.faixa > 0 || conf.descontoMaximo || item.percAplicado <= p.percDesc) return 0;
    const RegraEncontrada regra = BuscarRegraDescontoPV(ctx.cliente, ctx.rca, ctx.plano);
    return regra.codigo > 0 && item.percAplicado <= regra.percentual ? regra.codigo : 0;
}

bool ValidarItem(const TContextoItemPedido &ctx, const TConfItemPedido &conf, const ItemBalcao &item, const LinhaPrecoItem &p,
                 const std::vector<FaixaDescontoQtde> &faixas, const std::function<bool(const QString &)> &confirmar)
{
    if (item.produto <= 0) throw ErroPVBalcao(QStringLiteral("Informe o produto."), QStringLiteral("produto"));
    if (item.embalagem <= 0) throw ErroPVBalcao(QStringLiteral("Informe a embalagem de venda."), QStringLiteral("produto"));
    if (item.precoProduto <= Decimal(0))
        throw ErroPVBalcao(QStringLiteral("Este produto está sem valor para venda. Escolha outro produto."), QStringLiteral("produto"));
    if (item.venda <= Decimal(0)) throw ErroPVBalcao(QStringLiteral("Informe o valor ou o desconto do produto."), QStringLiteral("venda"));
    // above the product's discount and out of any band: the order's discount rule may allow it
    LinhaPrecoItem limites = p;
    // Raised in a copy only. GravarItem repeats the rule search with p; had p carried the raised
    // limit, the discount would look normal and the rule would not be recorded on the order.
    if (RegraDescontoItemBalcao(ctx, conf, item, p) > 0) limites.percDesc = item.percAplicado;
    try {
        return ValidarItemPedido(ctx, conf, ItemDigitadoBalcao(item), limites, faixas, confirmar);
    } catch (const ErroItemPedido &e) {
        throw ErroPVBalcao(e.mensagem(), e.campo());
    }
}

const std::vector<std::pair<QString, QString>> &SituacoesPedidoBalcao()
{
    // Built once on the first call and kept, so the returned reference stays valid for callers.
    static const std::vector<std::pair<QString, QString>> s{{QStringLiteral("AP"), QStringLiteral("Orçamento")},
                                                            {QStringLiteral("AA"), QStringLiteral("Aprovado")},
                                                            {QStringLiteral("MP"), QStringLiteral("Separando")},
                                                            {QStringLiteral("MT"), QStringLiteral("No caixa")},
                                                            {QStringLiteral("FT"), QStringLiteral("Faturado")}};
    return s;
}

void VerificarSituacaoEscolhidaBalcao(const QString &status)
{
    // The list above also holds MP, MT and FT so that they can be shown; choosing one of them is
    // refused here.
    if (status != QLatin1String("AP") && status != QLatin1String("AA"))
        throw ErroPVBalcao(QStringLiteral("Só é possivel alterar a situação do pedido em Aprovado e/ou Pendente"));
}

Decimal DescontoItensPedido(int pedido, int empresa)
{
    // Three units with table 10,00 sold at 9,00 add 3,00; a sale above the table subtracts. The
    // outer coalesce turns the null sum of an order without items into 0.
    return ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(pviqtde * (coalesce(pvivltab, 0) - coalesce(pvivlven, 0))), 0) "
                                                       "from pvi where pvipvcod = :0 and pvipvempparcod = :1"),
                                        {pedido, empresa}));
}

void AtualizarDescontoPedidoBalcao(const TContextoItemPedido &ctx)
{
    // The same sum as DescontoItensPedido, but rounded to two places and computed inside the
    // update. Call it after the pvi rows have changed, or it stores the old value.
    ExecutarComando(QStringLiteral("update pv set pvvldesc = round((select coalesce(sum(pviqtde * (coalesce(pvivltab, 0) - coalesce(pvivlven, 0))), 0) "
                                   "from pvi where pvipvcod = pvcod and pvipvempparcod = pvempparcod), 2) where pvcod = :0 and pvempparcod = :1"),
                    {ctx.pedido, ctx.empresa});
}

int RequisitarAutorizacaoItem(const TContextoItemPedido &ctx, int produto, int sequencia, const Decimal &permitido, const Decimal &solicitado)
{
    return TServicoAutorizacaoDesconto().SolicitarAutorizacaoItem(ctx.pedido, produto, sequencia, permitido, solicitado);
}

int GravarItem(const TContextoItemPedido &ctx, const TConfItemPedido &conf, const ItemBalcao &item, const LinhaPrecoItem &p, bool requisitar)
{
    TTransacaoAtomica transacao;
    // the line's own write files the request when asked (the one routine of both windows)
    const int seq = GravarLinhaItemPedido(ctx, conf, ItemDigitadoBalcao(item), p, requisitar);
    AtualizarDescontoPedidoBalcao(ctx);
    // An item without a rule writes nothing here, so it does not blank the rule another item gave
    // the order.
    if (const int regra = RegraDescontoItemBalcao(ctx, conf, item, p); regra > 0)
        ExecutarComando(QStringLiteral("update pv set pvdescpvcod = :0 where pvcod = :1 and pvempparcod = :2"), {regra, ctx.pedido, ctx.empresa});
    transacao.confirmar();
    return seq;
}

void ExcluirItem(const TContextoItemPedido &ctx, int produto, int embalagem)
{
    TTransacaoAtomica transacao;
    auto q = AbrirConsulta(QStringLiteral("select pviseq from pvi where pvipvcod = :0 and pvipvempparcod = :1 and pviprocod = :2 and pviuvecod = :3 "
                                          "order by pviseq"),
                           {ctx.pedido, ctx.empresa, produto, embalagem});
    // The sequences are collected before the first deletion, so the rows are not removed while the
    // query over them is still being walked. The same product and packaging may hold several
    // lines, and each one goes.
    std::vector<int> seqs;
    for (q->primeiro(); !q->eof(); q->proximo()) seqs.push_back(q->inteiro(QStringLiteral("pviseq")));
    for (const int s : seqs) ExcluirItemPedido(ctx, s);
    TServicoAutorizacaoDesconto().ExcluirSolicitacoesItem(ctx.pedido, produto);
    AtualizarDescontoPedidoBalcao(ctx);
    transacao.confirmar();
}
