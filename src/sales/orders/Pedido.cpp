/*
 * Answers whether an order may be copied and asks the server to copy it. The operation type and
 * status are read once at construction, while the reference to another order is queried at each
 * call.
 */
#include "sales/orders/Pedido.h"

#include "framework/db/ConsultasSQL.h"

TPedido::TPedido(int pedido, int empresa) : m_pedido(pedido), m_empresa(empresa)
{
    // If no values come back, value(0) and value(1) are past the end of the list and both strings
    // stay empty, which matches none of the sale types.
    const QVariantList op = SelecionarValor(QStringLiteral("select trim(coalesce(opnftopnfcod, '')), trim(coalesce(opnfsta, '')) from pv "
                                                           "join opnf on opnfcod = pvopnfcod where pvcod = :0 and pvempparcod = :1"),
                                            {pedido, empresa})
                                .toList();
    m_tipoOperacao = op.value(0).toString();
    m_statusOperacao = op.value(1).toString();
}

bool TPedido::TemPedidoReferencia() const
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select pvrefpvcod from pv where pvcod = :0 and pvempparcod = :1"), {m_pedido, m_empresa})) > 0;
}

bool TPedido::PodeSalvarComo() const
{
    if (m_pedido <= 0) return false;
    static const QStringList vendas{QStringLiteral("VE"), QStringLiteral("VV"), QStringLiteral("VI"), QStringLiteral("BO")};
    // A 'VE' order of status 'C' depends on the reference query; with another status it may be
    // copied without that query.
    if (vendas.contains(m_tipoOperacao) && m_statusOperacao == QLatin1String("C")) return !TemPedidoReferencia();
    return true;
}

QString TPedido::SalvarComo(int usuario) const
{
    const QVariantList pv = SelecionarValor(QStringLiteral("select pvcod, coalesce(pvrefpvcod, 0) from pv where pvcod = :0 and pvempparcod = :1"),
                                            {m_pedido, m_empresa})
                                .toList();
    // A missing order reads as 0, so the number comparison catches it. The second test is for
    // order 0 itself, which would equal that 0.
    if (pv.value(0).toInt() != m_pedido || m_pedido <= 0) return QStringLiteral("Pedido ") + QString::number(m_pedido) + QStringLiteral(" não encontrado ");
    if (pv.value(1).toInt() > 0) return {};
    const QVariantList r = SelecionarValor(QStringLiteral("select pvcod_novo, mensagem from f_pedido_salvar_como(:0, :1)"), {m_pedido, usuario}).toList();
    // Without a new order number the server's message is dropped and the result is empty.
    if (r.value(0).toInt() <= 0) return {};
    return r.value(1).toString() + QStringLiteral(" - Novo pedido: ") + QString::number(r.value(0).toInt());
}
