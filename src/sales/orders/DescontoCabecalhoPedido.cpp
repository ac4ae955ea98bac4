/*
 * Spreads an order-level discount over the order's pvi lines and records it on pv. The two Aplicar
 * functions check the input and reduce it to a percentage; the shared authorization step compares
 * that percentage with the lines' average flexible discount and may ask the user.
 * DistribuirDescontoItens then does the writing: it locks the order, settles the whole-order
 * request, reprices the lines and refreshes the totals inside one transaction. The price
 * arithmetic sits apart in PrecosComDescontoCabecalho, which touches no database. Refusals and a
 * "no" from the user come before that transaction starts, so they leave the order as it was.
 */
#include "sales/orders/DescontoCabecalhoPedido.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "sales/orders/ItemPedido.h"
#include "sales/orders/PoliticaPVI.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"

#include <QStringList>

namespace {

// Keeps the Decimal itself in the variant instead of a double; the updates below cast these
// parameters to numeric.
QVariant NumeroDescCab(const Decimal &d) { return QVariant::fromValue(d); }

const QString kCampoDescCab = QStringLiteral("desconto");

// The question above the average, and the flow after it, shared by the percentage and the value.
bool DescontoCabecalhoComAutorizacao(const TContextoItemPedido &ctx, const Decimal &percentual, const QString &rotulo,
                                     const std::function<bool(const QString &)> &confirmar)
{
    ValidarItensDescontoCabecalho(ctx.pedido, ctx.empresa);
    const Decimal media = MediaDescontoFlexivel(ctx.pedido, ctx.empresa);
    // Withdrawal is what happens unless the rounded percentage is strictly above the average. With
    // an average of 5.00, 5.004 rounds to 5.00 and passes without a question, while 5.006 rounds
    // to 5.01 and asks.
    SolicitacaoDescontoCabecalho solicitacao = SolicitacaoDescontoCabecalho::Retirar;
    // a value typed is measured as its percentage to 2 decimals, and spread whole
    if (percentual.arredondado(2) > media) {
        const QString pergunta = QStringLiteral("Desconto no cabeçalho maior que a média dos flexíveis nos itens.\r\n") + rotulo + percentual.arredondado(2).paraTextoBR(2)
            + QStringLiteral("\r\nMédia Itens: ") + media.paraTextoBR(2) + QStringLiteral("\r\nDeseja requisitar autorização de desconto para esse pedido?");
        if (!confirmar(pergunta)) return false;
        solicitacao = SolicitacaoDescontoCabecalho::Solicitar;
    }
    // The percentage goes on unrounded, so a typed value is not distorted by the two decimals used
    // for the comparison. Passing ctx is what makes the spread recalculate ST and IPI.
    DistribuirDescontoItens(ctx.pedido, ctx.empresa, percentual, solicitacao, media, &ctx);
    return true;
}

} // namespace

// Works in two passes: rounded prices for all items, then a correction on the first one. Example
// with one item, table 3.33, quantity 3, 10%: the table value is 9.99 and the discount 1.00, so
// the target is 8.99. The rounded price 3.00 gives 9.00, one cent over, and the first price
// becomes 8.99 / 3 = 2.996667.
std::vector<Decimal> PrecosComDescontoCabecalho(const std::vector<std::pair<Decimal, Decimal>> &tabelaQuantidade, const Decimal &percentual,
                                                Decimal &desconto)
{
    Decimal tabela;
    // Rounded item by item, as the SQL of ValorTabelaPedido does, so both arrive at the same base
    // for the discount.
    for (const auto &[t, q] : tabelaQuantidade) tabela += (t * q).arredondado(2);
    desconto = (tabela * percentual / Decimal(100)).arredondado(2);
    std::vector<Decimal> precos;
    Decimal soma;
    for (const auto &[t, q] : tabelaQuantidade) {
        const Decimal venda = (t - t * percentual / Decimal(100)).arredondado(2);
        precos.push_back(venda);
        soma += (q * venda).arredondado(2);
    }
    const Decimal alvo = tabela - desconto;
    // The correction divides by the first quantity, so it is skipped when that is zero and the
    // prices stay as rounded to cents.
    if (!precos.empty() && soma != alvo && !tabelaQuantidade.front().second.ehZero()) {
        // the first item takes the cents the rounding missed
        const Decimal q = tabelaQuantidade.front().second;
        const Decimal totalPrimeiro = (q * precos.front()).arredondado(2) + (alvo - soma);
        // Six decimals, not two: the price multiplied back by the quantity must round to the
        // corrected total, as 2.996667 x 3 rounds to 8.99. Cents alone would bring the difference
        // back.
        precos.front() = (totalPrimeiro / q).arredondado(6);
    }
    return precos;
}

// A line without a table price counts as zero, and an order without lines gives 0, which callers
// must rule out before dividing by it.
Decimal ValorTabelaPedido(int pedido, int empresa)
{
    return ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(round(pviqtde * coalesce(pvivltab, 0), 2)), 0) from pvi "
                                                       "where pvipvcod = :0 and pvipvempparcod = :1"),
                                        {pedido, empresa}));
}

// A plain average per line, weighted by neither quantity nor value. A null pvidescflex counts as 0
// and pulls it down: lines with 4 and null average 2.00.
Decimal MediaDescontoFlexivel(int pedido, int empresa)
{
    return ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(round(avg(coalesce(pvidescflex, 0)), 2), 0) from pvi "
                                                       "where pvipvcod = :0 and pvipvempparcod = :1"),
                                        {pedido, empresa}));
}

void ValidarItensDescontoCabecalho(int pedido, int empresa)
{
    if (!ExisteRegistro(QStringLiteral("select 1 from pvi where pvipvcod = :0 and pvipvempparcod = :1"), {pedido, empresa}))
        throw ErroItemPedido(QStringLiteral("Não há nenhum valor a ser descontado"), kCampoDescCab);
    // items with an open or denied request of their own
    QStringList pendentes;
    // A request counts as open while no user has given an opinion (null or 0) and as denied when
    // the opinion is 'N'. The match is by product and not by line, so distinct keeps a product
    // that sits on several lines from being listed twice.
    auto q = AbrirConsulta(QStringLiteral("select distinct i.pviprocod, coalesce(pr.prodes, '') as prodes from pvi i left join pro pr on pr.procod = i.pviprocod "
                                          "join descpv d on d.descpvpvcod = i.pvipvcod and d.descpvtipo = 'I' and d.descpvpviprocod = i.pviprocod "
                                          "where i.pvipvcod = :0 and i.pvipvempparcod = :1 "
                                          "and (coalesce(d.descpvparecerusuparcod, 0) = 0 or coalesce(d.descpvparecer, '') = 'N') order by i.pviprocod"),
                           {pedido, empresa});
    for (q->primeiro(); !q->eof(); q->proximo())
        pendentes << QString::number(q->inteiro(QStringLiteral("pviprocod"))) + QStringLiteral(" - ") + q->texto(QStringLiteral("prodes"));
    if (!pendentes.isEmpty())
        throw ErroItemPedido(QStringLiteral("O desconto no cabeçalho não pode ser informado pois os seguintes produtos possuem autorização de desconto pendente.\r\n")
                                 + pendentes.join(QStringLiteral("\r\n")),
                             kCampoDescCab);
}

// The caller is expected to have validated the percentage, since no range is checked here. media
// is used only when a new request is filed.
Decimal DistribuirDescontoItens(int pedido, int empresa, const Decimal &percentual, SolicitacaoDescontoCabecalho solicitacao, const Decimal &media,
                                const TContextoItemPedido *impostos)
{
    TTransacaoAtomica transacao;
    // The row lock makes a second spread on the same order wait here, before it reads the lines,
    // so two of them cannot interleave their prices and totals.
    ExecutarComando(QStringLiteral("select 1 from pv where pvcod = :0 and pvempparcod = :1 for update"), {pedido, empresa});
    const TServicoAutorizacaoDesconto servico;
    // Filing a new request also goes through this removal first, so the new one replaces the
    // earlier ones instead of joining them.
    if (solicitacao != SolicitacaoDescontoCabecalho::Manter) servico.ExcluirSolicitacoesPedido(pedido);
    if (solicitacao == SolicitacaoDescontoCabecalho::Solicitar) servico.SolicitarAutorizacaoPedido(pedido, media, percentual, Decimal(), Decimal());
    // The line's key for the update, plus the product and packaging that the price lookup needs.
    // linhas, itens and impostosAtuais are filled together and share the same index, as does
    // precos later.
    struct Linha {
        int seq, produto, embalagem;
    };
    std::vector<Linha> linhas;
    std::vector<std::pair<Decimal, Decimal>> itens;
    // The base is the table price and not the current sale price, so a new spread replaces the
    // previous one instead of compounding it: a table price of 10.00 at 10% gives 9.00, and at 5%
    // afterwards gives 9.50. The order by pviseq settles which line is first and takes the
    // leftover cents.
    auto q = AbrirConsulta(QStringLiteral("select pviseq, pviprocod, pviuvecod, coalesce(pvivltab, 0) as tab, pviqtde, coalesce(pvivlst, 0) as st, "
                                          "coalesce(pvivlipi, 0) as ipi from pvi where pvipvcod = :0 and pvipvempparcod = :1 order by pviseq"),
                           {pedido, empresa});
    std::vector<std::pair<Decimal, Decimal>> impostosAtuais;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        linhas.push_back({q->inteiro(QStringLiteral("pviseq")), q->inteiro(QStringLiteral("pviprocod")), q->inteiro(QStringLiteral("pviuvecod"))});
        itens.emplace_back(q->decimal(QStringLiteral("tab")), q->decimal(QStringLiteral("pviqtde")));
        impostosAtuais.emplace_back(q->decimal(QStringLiteral("st")), q->decimal(QStringLiteral("ipi")));
    }
    Decimal desconto;
    const std::vector<Decimal> precos = PrecosComDescontoCabecalho(itens, percentual, desconto);
    for (size_t i = 0; i < linhas.size(); ++i) {
        const Decimal qtde = itens[i].second;
        const Decimal total = (qtde * precos[i]).arredondado(2);
        // Copies of the current taxes; without impostos they are written back unchanged.
        auto [st, ipi] = impostosAtuais[i];
        if (impostos) {
            // the line's taxes follow its new value (a product no longer priced keeps its own)
            auto preco = AbrirConsulta(QStringLiteral("select fprindiceipi from f_preco(:0, :1, :2, :3, :4, :5, null) where fprprocod = :6 and fprembcod = :7"),
                                       {impostos->livro, impostos->rca, impostos->cliente, impostos->plano, impostos->cobranca,
                                        QString::number(linhas[i].produto), linhas[i].produto, linhas[i].embalagem});
            if (!preco->vazia()) {
                st = STItemPedido(*impostos, linhas[i].produto, total, qtde);
                ipi = ValorIPIItem(qtde, precos[i], preco->decimal(QStringLiteral("fprindiceipi")));
            }
        }
        ExecutarComando(QStringLiteral("update pvi set pvivlven = cast(:0 as numeric), pvivltotal = cast(:1 as numeric), pvivlst = cast(:2 as numeric), "
                                       "pvivlipi = cast(:3 as numeric) where pvipvcod = :4 and pvipvempparcod = :5 and pviseq = :6"),
                        {NumeroDescCab(precos[i]), NumeroDescCab(total), NumeroDescCab(st), NumeroDescCab(ipi), pedido, empresa, linhas[i].seq});
    }
    // Runs after the loop, when the lines already hold their new totals. The header discount is
    // written after it, so the pvvldesc that remains is the one calculated here.
    ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), pedido);
    ExecutarComando(QStringLiteral("update pv set pvvldesc = cast(:0 as numeric) where pvcod = :1 and pvempparcod = :2"),
                    {NumeroDescCab(desconto), pedido, empresa});
    transacao.confirmar();
    return desconto;
}

// Accepts from 0 up to, but not including, 100. Zero is a valid entry: it brings the lines back to
// their table value.
bool AplicarPercentualDescontoPedido(const TContextoItemPedido &ctx, const Decimal &percentual, const std::function<bool(const QString &)> &confirmar)
{
    ValidarItensDescontoCabecalho(ctx.pedido, ctx.empresa);
    if (percentual >= Decimal(100)) throw ErroItemPedido(QStringLiteral("Só é possível conceder um desconto menor que 100%"), kCampoDescCab);
    if (percentual.negativo()) throw ErroItemPedido(QStringLiteral("Não há nenhum valor a ser descontado"), kCampoDescCab);
    return DescontoCabecalhoComAutorizacao(ctx, percentual, QStringLiteral("Percentual Desconto Informado: "), confirmar);
}

bool AplicarValorDescontoPedido(const TContextoItemPedido &ctx, const Decimal &valor, const std::function<bool(const QString &)> &confirmar)
{
    ValidarItensDescontoCabecalho(ctx.pedido, ctx.empresa);
    const Decimal tabela = ValorTabelaPedido(ctx.pedido, ctx.empresa);
    // Must come before the division at the end, which uses this total as the divisor.
    if (tabela.ehZero()) throw ErroItemPedido(QStringLiteral("Não há nenhum valor a ser descontado"), kCampoDescCab);
    if (tabela <= valor) throw ErroItemPedido(QStringLiteral("Só é possível conceder um desconto menor que o valor do pedido"), kCampoDescCab);
    if (valor.negativo()) throw ErroItemPedido(QStringLiteral("Não há nenhum valor a ser descontado"), kCampoDescCab);
    // A value of 50.00 on a table total of 200.00 becomes 25%. The quotient is not rounded here,
    // so that the spread can come back to the typed value.
    return DescontoCabecalhoComAutorizacao(ctx, valor / tabela * Decimal(100), QStringLiteral("Percentual Desconto Cabeçalho: "), confirmar);
}
