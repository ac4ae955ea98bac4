/*
 * Builds the summary of a discount request, either for the whole order or for its pending item
 * requests. Both entry points first load the order's parties and totals through
 * lerPartesRequisicao and then add the discount figures from descpv. They differ in the base: the
 * order request applies its percentages to the order total, while the item version sums amounts
 * line by line. The code only reads; when nothing is found the fields keep their defaults.
 */
#include "sales/orders/DetalheRequisicao.h"

#include "framework/db/ConsultasSQL.h"

// The comparison is exact and case-sensitive.
QString DescricaoCanalPedido(const QString &canal)
{
    if (canal == QLatin1String("TL")) return QStringLiteral("TELEMARKETING");
    if (canal == QLatin1String("BL")) return QStringLiteral("BALCAO");
    if (canal == QLatin1String("FV")) return QStringLiteral("FORÇA DE VENDAS");
    return {};
}

Decimal PercentualDiferencaDesconto(const Decimal &permitido, const Decimal &solicitado)
{
    // Avoids dividing by zero, and gives 100 even when the amount asked is zero too. Otherwise 5
    // allowed and 8 asked give 60.00, and asking for less than allowed gives a negative result.
    if (permitido == Decimal()) return Decimal(100);
    return ((solicitado - permitido) / permitido * Decimal(100)).arredondado(2);
}

namespace {

// The order's parties and terms, for both kinds of request.
void lerPartesRequisicao(TDetalheRequisicao &d, int pedido)
{
    // The left joins keep the order in the result when its seller, plan or another party is
    // missing; those texts then come back empty. A customer name typed on the order wins over the
    // registered one, unless it is blank.
    auto q = AbrirConsulta(QStringLiteral("select pvcod, r.pardes as vendedor, coalesce(nullif(pvnomecliente, ''), c.pardes) as cliente, opnfdes, plpgdes, "
                                          "tcdes, pvcanal, pvvltotal, pvvldesc from pv left join par r on r.parcod = pvrcaparcod "
                                          "left join par c on c.parcod = pvcliparcod left join opnf on opnfcod = pvopnfcod "
                                          "left join plpg on plpgcod = pvplpgcod left join tc on tccod = pvtccod where pvcod = :0"),
                           pedido);
    if (q->vazia()) return;
    d.pedido = q->inteiro(QStringLiteral("pvcod"));
    d.vendedor = q->texto(QStringLiteral("vendedor"));
    d.cliente = q->texto(QStringLiteral("cliente"));
    d.operacao = q->texto(QStringLiteral("opnfdes"));
    d.plano = q->texto(QStringLiteral("plpgdes"));
    d.cobranca = q->texto(QStringLiteral("tcdes"));
    d.canal = DescricaoCanalPedido(q->texto(QStringLiteral("pvcanal")));
    d.totalComDesconto = q->decimal(QStringLiteral("pvvltotal"));
    // pvvltotal is already net of the header discount, so the discount is added back: 190.00 with
    // 10.00 of discount shows 200.00 before it.
    d.totalSemDesconto = q->decimal(QStringLiteral("pvvltotal")) + q->decimal(QStringLiteral("pvvldesc"));
}

} // namespace

TDetalheRequisicao DetalheRequisicaoPedido(int requisicao)
{
    TDetalheRequisicao d;
    auto q = AbrirConsulta(QStringLiteral("select descpvpvcod, descpvdesctab, descpvdescsolicitado, descpvvlmin, descpvvlminsolicitado, descpvacao "
                                          "from descpv where descpvcod = :0"),
                           requisicao);
    // An unknown request returns the empty detail, recognizable by pedido 0.
    if (q->vazia()) return d;
    // Has to run before the amounts below, which are taken over the totalSemDesconto it fills.
    lerPartesRequisicao(d, q->inteiro(QStringLiteral("descpvpvcod")));
    const Decimal permitido = q->decimal(QStringLiteral("descpvdesctab"));
    const Decimal solicitado = q->decimal(QStringLiteral("descpvdescsolicitado"));
    // The request stores percentages. Over 200.00, 5% allowed and 8% asked become 10.00 and 16.00,
    // and the difference is 60.00.
    d.descontoPermitido = (d.totalSemDesconto * permitido / Decimal(100)).arredondado(2);
    d.descontoSolicitado = (d.totalSemDesconto * solicitado / Decimal(100)).arredondado(2);
    d.percDiferenca = PercentualDiferencaDesconto(permitido, solicitado);
    d.valorMinimo = q->decimal(QStringLiteral("descpvvlmin"));
    d.valorSolicitado = q->decimal(QStringLiteral("descpvvlminsolicitado"));
    d.acao = q->texto(QStringLiteral("descpvacao"));
    return d;
}

// valorMinimo, valorSolicitado and acao keep their defaults here, as they belong to a single
// request and this detail gathers several.
TDetalheRequisicao DetalheRequisicoesItens(int pedido)
{
    TDetalheRequisicao d;
    lerPartesRequisicao(d, pedido);
    // pending item requests matched to their lines by product and sequence
    auto q = AbrirConsulta(QStringLiteral("select coalesce(sum(round(pvivltab * descpvdesctab / 100, 2)), 0) as permitido, "
                                          "coalesce(sum(round(pvivltab * descpvdescsolicitado / 100, 2)), 0) as solicitado "
                                          "from descpv join pvi on pvipvcod = descpvpvcod and pviprocod = descpvpviprocod and pviseq = descpvpviseq "
                                          "where descpvpvcod = :0 and descpvtipo = 'I' and coalesce(descpvparecerusuparcod, 0) = 0 "
                                          "and coalesce(descpvparecer, '') = ''"),
                           pedido);
    // An aggregate without group by returns one row even when nothing matches, and the coalesce
    // turns that into zeros, so no empty check is needed.
    d.descontoPermitido = q->decimal(QStringLiteral("permitido"));
    d.descontoSolicitado = q->decimal(QStringLiteral("solicitado"));
    // Compares the summed amounts, so dearer lines weigh more. Lines of 100.00 and 300.00, both
    // allowed 10% and asking 20% and 10%, give 40.00 against 50.00, a difference of 25.00.
    d.percDiferenca = PercentualDiferencaDesconto(d.descontoPermitido, d.descontoSolicitado);
    return d;
}
