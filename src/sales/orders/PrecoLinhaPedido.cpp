/*
 * Reprices one order item in a single update, deriving the line total, ST and IPI from the
 * quantity and the new sale value so that the stored figures agree with each other.
 */
#include "sales/orders/PrecoLinhaPedido.h"

#include "framework/db/ConsultasSQL.h"
#include "sales/orders/PoliticaPVI.h"

namespace {
QVariant DecimalLinha(const Decimal &d) { return QVariant::fromValue(d); }
} // namespace

void GravarNovoPrecoLinha(const TContextoItemPedido &ctx, const TNovoPrecoLinha &l)
{
    const Decimal total = (l.quantidade * l.venda).arredondado(2);
    // Taken from the unrounded product, not from total, and with a half cent going to the even
    // cent as in ValorIPIItem: 3 x 1,15 x 0,10 = 0,345 gives 0,34. The total itself carries
    // neither ST nor IPI.
    const Decimal st = (l.quantidade * l.venda * l.indiceST).arredondadoPar(2);
    ExecutarComando(QStringLiteral("update pvi set pvivltab = cast(:0 as numeric), pvivlven = cast(:1 as numeric), pvivv = cast(:2 as numeric), "
                                   "pvivvate = cast(:3 as numeric), pvi_val_vendido = cast(:4 as numeric), pvivltotal = cast(:5 as numeric), "
                                   "pvivlst = cast(:6 as numeric), pvivlipi = cast(:7 as numeric), pvipromcod = :8 "
                                   "where pvipvcod = :9 and pvipvempparcod = :10 and pviseq = :11"),
                    {DecimalLinha(l.tabela), DecimalLinha(l.venda), DecimalLinha(l.venda), DecimalLinha(l.venda), DecimalLinha(l.venda),
                     DecimalLinha(total), DecimalLinha(st), DecimalLinha(ValorIPIItem(l.quantidade, l.venda, l.indiceIPI)),
                     l.promocao > 0 ? QVariant(l.promocao) : QVariant(0), ctx.pedido, ctx.empresa, l.seq});
}
