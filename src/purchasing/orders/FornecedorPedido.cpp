/*
 * Reads a supplier's defaults with one query and copies them into the order in memory; nothing is
 * saved here.
 */
#include "purchasing/orders/FornecedorPedido.h"

#include "framework/db/ConsultasSQL.h"

bool AplicarDadosFornecedor(TPedidoCompra &pedido, int fornecedor, const QDateTime &lancamento)
{
    const QVariantList f = SelecionarValor(
        QStringLiteral("select forparcod, coalesce(fortf, ''), coalesce(forpze, 0), coalesce(fortccod, 0), coalesce(forcpg, '') "
                       "from forn where forparcod = :0"),
        fornecedor).toList();
    // An unknown supplier gives an empty list, whose values read as 0.
    if (f.value(0).toInt() <= 0) return false;
    pedido.fornecedor = fornecedor;
    pedido.tipoFrete = f.value(1).toString().trimmed();
    // A lead time of 0 keeps the order's date; a launch on 10/05 with 7 days gives 17/05.
    if (f.value(2).toInt() > 0) pedido.dataProgramacao = lancamento.addDays(f.value(2).toInt()).date();
    if (f.value(3).toInt() > 0) pedido.cobranca = f.value(3).toInt();
    const QString condicao = f.value(4).toString().trimmed();
    if (!condicao.isEmpty())
        pedido.plano = ValorInteiro(SelecionarValor(
            QStringLiteral("select plpgcod from plpg where plpgcondicao = :0 order by plpgcod limit 1"), condicao));
    return true;
}
