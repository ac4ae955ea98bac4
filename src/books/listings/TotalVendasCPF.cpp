/*
 * Builds and runs four sum queries, invoices and open orders, each once for all parties and once
 * for consumers, and gathers them in one structure. Both statement builders share the same
 * operation filter and add the consumer join on request, which keeps part and total comparable.
 */
#include "books/listings/TotalVendasCPF.h"

#include "framework/db/ConsultasSQL.h"

#include <QVariantList>

namespace {

// The operations both sides of every share count.
const QString kOperacoesTotalCPF = QStringLiteral("opnfesp = 'NF' and opnftopnfcod = 'VE' and opnfsta in ('GC', 'C')");
// Starts with " and" because it extends the ON condition of the par join; it cannot stand without
// that join.
const QString kConsumidorTotalCPF = QStringLiteral(" and length(par.parcnpjcpf) <= 11");

// A null result counts as zero.
Decimal somaTotalCPF(const QString &sql, const QVariantList &parametros)
{
    const QVariant v = SelecionarValor(sql, parametros);
    return v.isNull() ? Decimal() : v.value<Decimal>();
}

} // namespace

QString SQLNotasVendasCPF(bool somenteCPF)
{
    return QStringLiteral("select coalesce(sum(nf.nfvl), 0) from nf join opnf on opnfcod = nf.nfopnfcod and ") + kOperacoesTotalCPF +
           (somenteCPF ? QStringLiteral(" join par on par.parcod = nf.nfparcod") + kConsumidorTotalCPF : QString()) +
           QStringLiteral(" where nf.nfcadhorario >= :0 and nf.nfcadhorario < :1 and nf.nfempparcod = :2 and nf.nfsta <> 'EX'");
}

QString SQLPedidosVendasCPF(bool somenteCPF)
{
    return QStringLiteral("select coalesce(sum(pv.pvvtate), 0) from pv join opnf on opnfcod = pv.pvopnfcod and ") + kOperacoesTotalCPF +
           (somenteCPF ? QStringLiteral(" join par on par.parcod = pv.pvcliparcod") + kConsumidorTotalCPF : QString()) +
           QStringLiteral(" where pv.pvsta in ('AA', 'MT', 'FN', 'MP') and pv.pvempparcod = :0");
}

TTotalVendasCPF LerTotalVendasCPF(int empresa, const QDate &inicio, const QDate &fim)
{
    // The end is the start of the day after fim, so the whole last day counts: 1 to 31 March reads
    // from 1 March 00:00 up to, but not including, 1 April 00:00.
    const QVariantList periodo{inicio.startOfDay(), fim.addDays(1).startOfDay(), empresa};
    TTotalVendasCPF t;
    t.notas = somaTotalCPF(SQLNotasVendasCPF(false), periodo);
    t.notasCPF = somaTotalCPF(SQLNotasVendasCPF(true), periodo);
    t.pedidos = somaTotalCPF(SQLPedidosVendasCPF(false), {empresa});
    t.pedidosCPF = somaTotalCPF(SQLPedidosVendasCPF(true), {empresa});
    return t;
}

// Multiplies before dividing and does not round: 30 of 120 gives 3000 / 120 = 25. The zero test
// prevents a division by zero when nothing was sold.
Decimal PercentualVendasCPF(const Decimal &parte, const Decimal &total)
{
    return total.ehZero() ? Decimal() : parte * Decimal(100) / total;
}
