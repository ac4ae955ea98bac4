/*
 * Reads a picking list in two levels from the database: the distinct storage addresses of an
 * order, then the item lines at one of them. Both queries share one from/where text, so they
 * select the same items. A caller takes an address from the first result and hands it back
 * unchanged to the second.
 */
#include "sales/orders/RelatorioEnderecosPedido.h"

#include "framework/db/ConsultasSQL.h"

namespace {

// The items of an order with something to load and the address of their product's stock row.
const QString kItensEnderecoPedido = QStringLiteral(
    " from pvi i join pv on pvcod = i.pvipvcod and pvempparcod = i.pvipvempparcod "
    "left join est e on e.estprocod = i.pviprocod and e.estempparcod = i.pvipvempparcod "
    "where i.pvipvcod = :0 and i.pvipvempparcod = :1 and i.pviqtdeatecar > 0 ");

} // namespace

QStringList EnderecosPedidoRelatorio(int pedido, int empresa)
{
    QStringList r;
    // The coalesce turns a missing stock row and a null address into the same text, so distinct
    // yields one empty entry for both.
    auto q = AbrirConsulta(QStringLiteral("select distinct coalesce(e.estend, '') as estend") + kItensEnderecoPedido + QStringLiteral("order by 1"),
                           {pedido, empresa});
    for (q->primeiro(); !q->eof(); q->proximo()) r << q->texto(QStringLiteral("estend"));
    return r;
}

std::vector<TItemEnderecoPedido> ItensEnderecoPedidoRelatorio(int pedido, int empresa, const QString &endereco)
{
    std::vector<TItemEnderecoPedido> r;
    // The shared text is cut at its first "where" so the extra joins land before the condition;
    // its join part must not contain that word. When segment, brand and sub-segment are all blank,
    // nullif yields null and prodes takes over.
    auto q = AbrirConsulta(
        QStringLiteral("select i.pviprocod, coalesce(nullif(trim(coalesce(sg.segdes, '') || ' ' || coalesce(m.marcasdes, '') || ' ' || coalesce(ss.ssegdes, '')), ''), "
                       "p.prodes, '') as descricao, coalesce(i.pviuveun, '') as un, coalesce(p.proref, '') as ref, i.pviqtde, i.pviqtdeate, "
                       "i.pviqtdeatecar, coalesce(i.pviuvemult, 1) as mult, coalesce(i.pvivlven, 0) as vlven")
            + kItensEnderecoPedido.left(kItensEnderecoPedido.indexOf(QStringLiteral("where")))
            + QStringLiteral("left join pro p on p.procod = i.pviprocod left join seg sg on sg.segcod = p.prosegcod "
                             "left join marcas m on m.marcascod = p.promarcascod left join uve u on u.uvecod = i.pviuvecod "
                             "left join sseg ss on ss.ssegcod = u.uvessegcod ")
            + kItensEnderecoPedido.mid(kItensEnderecoPedido.indexOf(QStringLiteral("where")))
            + QStringLiteral("and coalesce(e.estend, '') = :2 order by 2, i.pviseq"),
        {pedido, empresa, endereco});
    // Filled by position: the values must follow the field order of TItemEnderecoPedido, and two
    // swapped Decimals would still compile.
    for (q->primeiro(); !q->eof(); q->proximo())
        r.push_back({q->inteiro(QStringLiteral("pviprocod")), q->texto(QStringLiteral("descricao")), q->texto(QStringLiteral("un")),
                     q->texto(QStringLiteral("ref")), q->decimal(QStringLiteral("pviqtde")), q->decimal(QStringLiteral("pviqtdeate")),
                     q->decimal(QStringLiteral("pviqtdeatecar")), q->decimal(QStringLiteral("mult")), q->decimal(QStringLiteral("vlven"))});
    return r;
}
