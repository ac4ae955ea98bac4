/*
 * Builds one SQL statement that gathers six sets of daily totals, each in its own named block, and
 * joins them on the day. The invoice blocks come from one helper and differ only in name and
 * condition; the two order blocks share a template. All six refer to the same bound values, so
 * their order in the list matters to every block.
 */
#include "sales/invoicing/VendaAcumulada.h"

namespace {

// The invoices of a kind in the period, their items' value summed by day; the cost is the
// real cost of a base unit times the quantity in base units (the packaging invoiced, not the
// product's main one).
QString blocoNotasVendaAcumulada(const QString &nome, const QString &condicao)
{
    // The quantity in base units is nfipqtde or, when that is null or zero, nfiqtde times the
    // multiplier, which counts as 1 if missing: 3 packagings of 12 at a cost of 2.50 give 90.00.
    // The condition is joined in as SQL text and relies on the aliases n, o and i.
    return nome + QStringLiteral(" as (select n.nfdemi as dia, sum(round(coalesce(i.nfivt, i.nfivl, 0), 2)) as valor, "
                                 "sum(round(coalesce(i.nficre, 0) * coalesce(nullif(i.nfipqtde, 0), "
                                 "i.nfiqtde * coalesce(nullif(i.nfiuvemult, 0), 1)), 2)) as custo "
                                 "from nf n join opnf o on o.opnfcod = n.nfopnfcod and o.opnfsta <> 'C' join nfi i on i.nfinfcod = n.nfcod "
                                 "where n.nfempparcod = :0 and n.nfdemi between :1 and :2 and ") +
           condicao + QStringLiteral(" group by n.nfdemi)");
}

} // namespace

TFiltroSQL SqlVendaAcumulada(int empresa, const QDate &inicio, const QDate &fim)
{
    TFiltroSQL s;
    s.valores = {empresa, inicio, fim};
    // The cast drops the time of day, so orders entered during the last day still count. With 10
    // ordered and 8 served at 5.00, atendido is 40.00 and corte 10.00.
    const QString pedidos = QStringLiteral(
        " as (select cast(p.pvdlanc as date) as dia, sum(round(i.pviqtdeate * i.pvivvate, 2)) as atendido, "
        "sum(round(i.pviqtde * i.pvivvate, 2)) - sum(round(i.pviqtdeate * i.pvivvate, 2)) as corte "
        "from pv p join opnf o on o.opnfcod = p.pvopnfcod and o.opnftopnfcod = 'VE' and o.opnfsta <> 'C' join pvi i on i.pvipvcod = p.pvcod "
        "where p.pvempparcod = :0 and cast(p.pvdlanc as date) between :1 and :2 and p.pvsta in (%1) group by cast(p.pvdlanc as date))");
    // The statuses of nao_faturado are a subset of those of vendido, so adding the two columns
    // would count orders twice. The union removes repeated days, which keeps one row per day, and
    // the left joins leave nulls that coalesce turns into zero.
    s.sql = QStringLiteral("with ") + blocoNotasVendaAcumulada(QStringLiteral("vendas"), QStringLiteral("o.opnftopnfcod = 'VE' and n.nfsta <> 'EX'")) +
            QStringLiteral(", vendido") + pedidos.arg(QStringLiteral("'AA','MP','MT','FN','FT'")) + QStringLiteral(", nao_faturado") +
            pedidos.arg(QStringLiteral("'AA','MP','MT'")) + QStringLiteral(", ") +
            blocoNotasVendaAcumulada(QStringLiteral("bonificado"), QStringLiteral("o.opnftopnfcod = 'BO' and o.opnfnat = 'S' and n.nfsta <> 'EX'")) +
            QStringLiteral(", ") + blocoNotasVendaAcumulada(QStringLiteral("cancelado"), QStringLiteral("o.opnftopnfcod = 'VE' and n.nfsta = 'EX'")) +
            QStringLiteral(", ") + blocoNotasVendaAcumulada(QStringLiteral("devolvido"), QStringLiteral("o.opnftopnfcod = 'DC' and n.nfsta <> 'EX'")) +
            QStringLiteral(
                ", dias as (select dia from vendas union select dia from vendido union select dia from nao_faturado "
                "union select dia from bonificado union select dia from cancelado union select dia from devolvido) "
                "select to_char(d.dia, 'dd/mm/yyyy') as demi, coalesce(vendido.atendido, 0) as atendido, "
                "coalesce(nao_faturado.atendido, 0) as nao_faturado, coalesce(vendas.valor, 0) as faturado, coalesce(vendas.custo, 0) as custo, "
                "coalesce(vendas.valor, 0) - coalesce(vendas.custo, 0) as lucro, coalesce(bonificado.valor, 0) as bonificado, "
                "coalesce(cancelado.valor, 0) as cancelado, coalesce(devolvido.valor, 0) as devolvido, coalesce(vendido.corte, 0) as corte "
                "from dias d left join vendas on vendas.dia = d.dia left join vendido on vendido.dia = d.dia "
                "left join nao_faturado on nao_faturado.dia = d.dia left join bonificado on bonificado.dia = d.dia "
                "left join cancelado on cancelado.dia = d.dia left join devolvido on devolvido.dia = d.dia order by d.dia");
    return s;
}
