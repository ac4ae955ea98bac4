/*
 * Maps order situations to and from their stored text, derives a situation from a status, and
 * decides which statuses hold stock and which one a new order gets. Only StatusInicialPedido reads
 * the database; the others depend on their arguments alone.
 */
#include "sales/orders/StatusPedido.h"

#include "framework/db/ConsultasSQL.h"

QString SituacaoPedidoParaTexto(int situacao)
{
    switch (situacao) {
    case 1: return QStringLiteral("APROVADO");
    case 2: return QStringLiteral("BLOQUEADO");
    default: return QStringLiteral("DIGITANDO");
    }
}

int TextoParaSituacaoPedido(const QString &texto)
{
    if (texto == QLatin1String("APROVADO")) return 1;
    if (texto == QLatin1String("BLOQUEADO")) return 2;
    return 0;
}

int SituacaoPedidoPorStatus(const QString &status)
{
    if (status.isEmpty()) return 0;
    // 'AP' gives 2, stored as "BLOQUEADO"; 'AA' gives 1, stored as "APROVADO".
    return status == QLatin1String("AP") ? 2 : 1;
}

QString ListaStatusReserva()
{
    // The same five codes stand in StatusReservaEstoque. Change both together, or SQL filters and
    // C++ checks will disagree on which orders hold stock.
    return QStringLiteral(" ('AA','FN','MT','MP','AB') ");
}

bool StatusReservaEstoque(const QString &status)
{
    static const QStringList reservam{QStringLiteral("AA"), QStringLiteral("AB"), QStringLiteral("MP"), QStringLiteral("MT"), QStringLiteral("FN")};
    return reservam.contains(status);
}

bool PedidoReservaEstoque(const QString &statusOperacao, const QString &statusPedido)
{
    return statusOperacao != QLatin1String("C") && StatusReservaEstoque(statusPedido);
}

QString StatusInicialPedido(int empresa)
{
    const QString orcamento = ValorTexto(SelecionarValor(QStringLiteral("select conf_usa_pv_orc from conf where confempparcod = :0"), empresa));
    // Only an exact 'S' selects 'AP'; any other setting gives 'AA'.
    return orcamento == QLatin1String("S") ? QStringLiteral("AP") : QStringLiteral("AA");
}
