/*
 * Lists a product's stock movements in a company over a period and sums them into an opening
 * balance, entries, exits and closing balance. The totals wrap the listing query as a subselect
 * and bind the same parameters, so both cover the same rows. A changed filter or a renamed qtdemov
 * column therefore affects the totals too.
 */
#include "registers/products/records/ExtratoMovimentacao.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/data/FormatoCampo.h"

QString SQLExtratoMovimentacao()
{
    // estmvestqtde is the stock before the movement, and quantities are multiplied by the
    // packaging factor. With 100 before, factor 12 and quantity 2, an 'E' row ends at 124 and an
    // 'S' row at 76.
    return QStringLiteral(
        "select estmvcod, procod, prodes, estmvuvedes, estmvuveun, estmvcadhorario, estmvestqtde as qtdeantesmov, estmvnatcod, "
        " case when estmvnatcod = 'S' then 'Saiu' else 'Entrou' end as natureza, estmvuvemult * estmvqtde as qtdemov, "
        " case when estmvnatcod = 'E' then estmvestqtde + estmvuvemult * estmvqtde else estmvestqtde - estmvuvemult * estmvqtde end "
        "  as qtdedepoismov, "
        " cast(left(estmvhistorico, 120) as varchar(120)) as estmvhistorico, estmvdoccod, parfan, estmvesp, estmvestqtde, estmvuvemult, "
        " opnfcod, opnfdes, estmvrotina, "
        " case when trim(estmvhistorico) in ('LANCAMENTO DE DEVOLUÇÃO PARA FORNECEDOR', 'LANCAMENTO ENTRADA DE MERCADORIA', "
        "   'ENTRADA - IMPORTACAO DE MERCADORIA') then 'NF: ' || estmvdoccod "
        "  when trim(estmvhistorico) in ('FATURAMENTO PEDIDO DE VENDA', 'CANCELAMENTO DE NOTAFISCAL', 'EXCLUSÃO DE ENTRADA DE MERCADORIA', "
        "   'LANCAMENTO DE DEVOLUÇÃO DE CLIENTE SEM DOC CLIENTE') then 'NF: ' || nfnum "
        "  when trim(estmvhistorico) = 'LANCAMENTO DE CONTAGEM DE ESTOQUE' and estmvdoccod > 0 then 'Inventário: ' || estmvdoccod "
        "  else '' end as doccod "
        "from estmv join pro on procod = estmvprocod left join par on parcod = estmvcadusuparcod "
        " left join opnf on opnfcod = estmvopnfcod left join nf on nfcod = estmvdoccod "
        "where estmvprocod = :0 and estmvempparcod = :1 and estmvesp in ('G','GC') "
        " and estmvcadhorario >= :2 and estmvcadhorario < :3 "
        "order by estmvcod");
}

QVariantList ParametrosExtratoMovimentacao(int produto, int empresa, const QDate &de, const QDate &ate)
{
    // The end is exclusive at midnight of the following day, so a movement at 23:59 on the last
    // date still counts.
    return {produto, empresa, QDateTime(de, QTime(0, 0)), QDateTime(ate.addDays(1), QTime(0, 0))};
}

TotaisExtratoMovimentacao CalcularTotaisExtrato(int produto, int empresa, const QDate &de, const QDate &ate)
{
    // min(x.estmvcod) is aggregated over the outer rows, so the inner select fetches the stock
    // before the period's first movement. Without movements, coalesce turns all three values into
    // 0, whatever the product's stock.
    const QVariantList r = SelecionarValor(
        QStringLiteral("select coalesce((select estmvestqtde from estmv where estmvcod = min(x.estmvcod)), 0), "
                       " coalesce(sum(case when x.estmvnatcod = 'E' then x.qtdemov end), 0), "
                       " coalesce(sum(case when x.estmvnatcod = 'S' then x.qtdemov end), 0) from (") +
            SQLExtratoMovimentacao() + QStringLiteral(") x"),
        ParametrosExtratoMovimentacao(produto, empresa, de, ate))
                               .toList();
    TotaisExtratoMovimentacao t;
    t.saldoInicial = r.value(0).value<Decimal>();
    t.entrada = r.value(1).value<Decimal>();
    t.saida = r.value(2).value<Decimal>();
    // An opening 100 with 24 in and 30 out closes at 94.
    t.saldo = t.saldoInicial + t.entrada - t.saida;
    return t;
}

QString FormatarTotalExtrato(const Decimal &valor) { return FormatarNumero(QStringLiteral("#,##0.00"), valor); }
