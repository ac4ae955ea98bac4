/*
 * Reduces the rows of a visit list to its counters in one pass and turns the result into display
 * texts in a fixed order. Sets of customer and order codes make a customer or an order found on
 * several rows count once, while the visits themselves are counted row by row.
 */
#include "commercial/visits/TotaisVisitas.h"

#include "framework/data/FormatoCampo.h"

#include <QSet>
#include <QStringList>

TTotaisVisitas CalcularTotaisVisitas(const QList<TLinhaTotalVisita> &linhas)
{
    TTotaisVisitas t;
    QSet<int> clientes, prospects, compraram, pedidos;
    static const QStringList foraDosPedidos = {QStringLiteral("EX"), QStringLiteral("NC"), QStringLiteral("RJ"), QStringLiteral("RE")};
    for (const TLinhaTotalVisita &l : linhas) {
        ++t.visitasSelecionadas;
        if (l.realizada) ++t.visitasRealizadas;
        else ++t.visitasPendentes;
        clientes.insert(l.cliente);
        if (l.prospect) prospects.insert(l.cliente);
        // An order marks its customer as a buyer whatever its status. An order of 100.00 linked to
        // two visits adds 100.00 once; one in "NC" adds nothing, yet its customer still counts.
        if (l.pedido > 0) {
            compraram.insert(l.cliente);
            if (!foraDosPedidos.contains(l.statusPedido.trimmed()) && !pedidos.contains(l.pedido)) {
                pedidos.insert(l.pedido);
                t.valorPedidos += l.valorPedido;
            }
        }
    }
    t.clientesSelecionados = int(clientes.size());
    t.prospects = int(prospects.size());
    t.clientesCompraram = int(compraram.size());
    t.pedidos = int(pedidos.size());
    return t;
}

QStringList TextosTotaisVisitas(const TTotaisVisitas &t)
{
    const auto n = [](int x) { return FormatarNumero(QStringLiteral("#,##0"), Decimal(x)); };
    return {n(t.visitasSelecionadas), n(t.visitasPendentes), n(t.visitasRealizadas), n(t.clientesSelecionados), n(t.prospects),
            n(t.clientesCompraram), n(t.pedidos), FormatarNumero(QStringLiteral("R$ #,##0.00"), t.valorPedidos)};
}
