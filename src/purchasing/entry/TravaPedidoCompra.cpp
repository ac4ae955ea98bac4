/*
 * Checks an order's status under a row lock and turns anything but open into an exception.
 */
#include "purchasing/entry/TravaPedidoCompra.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"

void TravarPedidoCompraEmAberto(int pedido, int empresa)
{
    // The lock lasts until the caller's transaction ends: a second entry waits here, then reads
    // the status the first one committed.
    const QString sta =
        ValorTexto(SelecionarValor(QStringLiteral("select pcsta from pc where pccod = :0 and pcempparcod = :1 for update"), {pedido, empresa}))
            .trimmed();
    if (sta == QLatin1String("AA")) return;
    const QString pedidoTexto = QStringLiteral("O pedido de compra ") + QString::number(pedido);
    if (sta == QLatin1String("FT")) throw Excecao(pedidoTexto + QStringLiteral(" não está mais em aberto: outra entrada já o atendeu."));
    throw Excecao(pedidoTexto + QStringLiteral(" não está mais em aberto."));
}
