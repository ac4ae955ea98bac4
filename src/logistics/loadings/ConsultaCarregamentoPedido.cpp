/*
 * Builds one SELECT for orders with their weight and volume totals, pairs it with a matching
 * parameter list, and reads the rows into structs. The loading code shapes both the text and the
 * parameters: above 0 it selects that loading's orders, otherwise the unassigned ones. A caller
 * that runs the SQL itself must pass the same carcod to both builders, or placeholders and values
 * no longer match.
 */
#include "logistics/loadings/ConsultaCarregamentoPedido.h"

#include "framework/db/ConsultasSQL.h"

QString SQLPedidosCarregamentoPV(int carcod)
{
    // The left join to pvi yields one row per order line, and the grouping folds them back into
    // one row per order. An order without lines stays listed with totals of 0, and a line whose
    // unit is missing from uve adds 0. Two lines of 3 units at 2 and 5 units at 1 give a peso of
    // 11. Names selected from the joined tables have to be in the group by as well.
    return QStringLiteral(
        "select cast(' ' as varchar(1)) as check, pv.pvempparcod, concat(pv.pvopnfcod, '-', o.opnftopnfcod) as opnf, pv.pvcod,"
        " pv.pvcadhorario, pv.pvaltusuparcod, pv.pvalthorario, pv.pvsta,"
        " pv.pvcliparcod as clicod, c.pardes as clides, coalesce(pv.pvrcaparcod, 0) as vencod, coalesce(v.pardes, '') as vendes,"
        " pv.pvvltotal, coalesce(pl.plpgdes, '') as plpgdes, coalesce(pv.pvcbopcod, 0) as pvcbopcod, coalesce(cb.cbpropdes, '') as cbpropdes,"
        " pv.pvcarcod,"
        " case when o.opnftopnfcod = 'VE' then 1 else 0 end as entrega,"
        " coalesce(sum(coalesce(u.uvepesobruto, 0) * coalesce(i.pviqtdeatecar, 0)), 0) as peso,"
        " coalesce(sum(coalesce(u.uvevolume, 0) * coalesce(i.pviqtdeatecar, 0)), 0) as volume, pv.pvbloq"
        " from pv left join opnf o on o.opnfcod = pv.pvopnfcod"
        " left join pvi i on i.pvipvcod = pv.pvcod"
        " left join uve u on u.uveprocod = i.pviprocod and u.uvecod = i.pviuvecod"
        " left join par c on c.parcod = pv.pvcliparcod left join par v on v.parcod = pv.pvrcaparcod"
        " left join plpg pl on pl.plpgcod = pv.pvplpgcod"
        " left join op on op.opcod = pv.pvcbopcod left join cbprop cb on cb.cbpropcod = op.opcbpropcod"
        " where pv.pvempparcod = :0 and pv.pvbloq = :1")
        + (carcod > 0 ? QStringLiteral(" and pv.pvcarcod = :2") : QStringLiteral(" and pv.pvcarcod is null and pv.pvsta = 'AA'"))
        + QStringLiteral(" group by pv.pvcod, o.opnftopnfcod, c.pardes, v.pardes, pl.plpgdes, cb.cbpropdes order by pv.pvcod desc");
}

QVariantList ParametrosPedidosCarregamentoPV(int empresa, int carcod, bool bloqueados)
{
    // The order follows the placeholders: company, blocked flag, then the loading only when carcod
    // is above 0, since the candidate text has no third placeholder.
    QVariantList valores{empresa, bloqueados ? QStringLiteral("S") : QStringLiteral("N")};
    if (carcod > 0) valores << carcod;
    return valores;
}

QList<TPedidoCarregamentoPV> PedidosCarregamentoPV(int empresa, int carcod, bool bloqueados)
{
    const auto q = AbrirConsulta(SQLPedidosCarregamentoPV(carcod), ParametrosPedidosCarregamentoPV(empresa, carcod, bloqueados));
    QList<TPedidoCarregamentoPV> r;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TPedidoCarregamentoPV p;
        p.pvcod = q->inteiro(QStringLiteral("pvcod"));
        p.empresa = q->inteiro(QStringLiteral("pvempparcod"));
        p.opnf = q->texto(QStringLiteral("opnf"));
        p.cadastro = q->dataHora(QStringLiteral("pvcadhorario"));
        p.status = q->texto(QStringLiteral("pvsta")).trimmed();
        p.cliente = q->inteiro(QStringLiteral("clicod"));
        p.clides = q->texto(QStringLiteral("clides"));
        p.vendedor = q->inteiro(QStringLiteral("vencod"));
        p.vendes = q->texto(QStringLiteral("vendes"));
        p.valor = q->decimal(QStringLiteral("pvvltotal"));
        p.plpgdes = q->texto(QStringLiteral("plpgdes"));
        p.op = q->inteiro(QStringLiteral("pvcbopcod"));
        p.proposta = q->texto(QStringLiteral("cbpropdes"));
        p.entrega = q->inteiro(QStringLiteral("entrega"));
        p.peso = q->decimal(QStringLiteral("peso"));
        p.volume = q->decimal(QStringLiteral("volume"));
        r << p;
    }
    return r;
}
