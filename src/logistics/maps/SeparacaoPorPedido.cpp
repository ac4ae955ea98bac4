/*
 * Lists the orders that can be separated one by one and moves them between the statuses 'AA' and
 * 'MP'. ListarPedidosMapPed builds one statement for both lists and changes only its filter.
 * Mapping and returning differ just in the UPDATE and values they hand to AlterarStatusMapPed,
 * which runs it in a transaction and compares the codes the database returned with those
 * requested. The last two functions turn order codes into a report parameter and into the message
 * about refused orders.
 */
#include "logistics/maps/SeparacaoPorPedido.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/db/ConsultasSQL.h"
#include "sales/orders/StatusPedido.h"

namespace {

QStringList CodigosMapPed(const QList<int> &pedidos)
{
    QStringList l;
    for (int p : pedidos) l << QString::number(p);
    return l;
}

// One UPDATE of the marked orders in the status, returning those it changed; the rest are
// named as refused. valores: the values of the SET clause, then the company and the list.
TResultadoMapPed AlterarStatusMapPed(const QString &update, const QVariantList &valores, const QList<int> &pedidos, TBancoDados *banco)
{
    // The UPDATE must end in "returning pvcod", since those rows are the sole evidence of what
    // changed. With 5, 7, 5, 9 requested and 7, 5 returned, alterados becomes 5, 7 and recusados
    // 9: the request sets the order and repeats are dropped.
    TResultadoMapPed r;
    TConexaoServico conexao(banco);
    TTransacaoServico transacao(conexao, &conexao);
    auto c = conexao.abrir(update, valores);
    QList<int> alterados;
    // The returned codes are collected before the commit, so the sorting below needs nothing more
    // from the database.
    for (; !c->eof(); c->proximo()) alterados << c->inteiro(QStringLiteral("pvcod"));
    transacao.confirmar();
    for (int p : pedidos) {
        if (alterados.contains(p)) {
            if (!r.alterados.contains(p)) r.alterados << p;
        } else if (!r.recusados.contains(p)) {
            r.recusados << p;
        }
    }
    return r;
}

} // namespace

bool MapeamentoPorPedido(int empresa)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select confmappv from conf where confempparcod = :0"), empresa)).trimmed() ==
           QLatin1String("S");
}

QList<TLinhaMapPed> ListarPedidosMapPed(int empresa, bool mapeados, bool qualquerData, const QDate &inicio, const QDate &fim)
{
    // The joins are inner, so an order lacking its customer, locality, route, seller or payment
    // plan row does not appear. An empty parfan falls back to pardes, and pvcadhorario travels
    // under the alias pvdtlan that the loop reads.
    QString sql = QStringLiteral(
        "select cast(' ' as char(1)) as check, pvcadhorario as pvdtlan, pvcod, round(pvvltotalate, 2) as pvvltotalate,"
        " coalesce(plpgdes, '') as plpgdes, c.parcod as clicod, coalesce(nullif(c.parfan, ''), c.pardes) as clides, locdes, rotades,"
        " v.parcod as vencod, coalesce(nullif(v.parfan, ''), v.pardes) as vendes"
        " from pv"
        " join par c on pvcliparcod = c.parcod"
        " join cli on pvcliparcod = cliparcod"
        " join loc on cliloccod = loccod"
        " join rota on locrotacod = rotacod"
        " join par v on pvrcaparcod = v.parcod"
        " join plpg on pvplpgcod = plpgcod"
        " where pvempparcod = :0 and pvbloq = 'N' and pvsit = :1");
    QVariantList valores{empresa, SituacaoPedidoParaTexto(1)};
    if (!mapeados) {
        // An order programmed for a later day stays out of this list until that day; the date
        // arguments play no part here.
        sql += QStringLiteral(" and pvsta = 'AA' and (pvdtprog is null or cast(pvdtprog as date) <= current_date)");
    } else {
        sql += QStringLiteral(" and pvsta = 'MP'");
        if (!qualquerData) {
            // The cast to date makes both ends inclusive for the whole day: an order entered at
            // 18:30 on the last day is listed. The two dates are bound only along with this
            // clause, to keep placeholders and values matched.
            sql += QStringLiteral(" and cast(pvcadhorario as date) between :2 and :3");
            valores << inicio << fim;
        }
    }
    // The order code breaks ties between equal entry times, which keeps the sequence stable.
    sql += QStringLiteral(" order by pvcadhorario desc, pvcod desc");
    TConsulta c(sql);
    c.definirParametros(valores);
    c.abrir();
    QList<TLinhaMapPed> linhas;
    for (; !c.eof(); c.proximo()) {
        TLinhaMapPed l;
        l.pvdtlan = c.dataHora(QStringLiteral("pvdtlan"));
        l.pvcod = c.inteiro(QStringLiteral("pvcod"));
        l.pvvltotalate = c.decimal(QStringLiteral("pvvltotalate"));
        l.plpgdes = c.texto(QStringLiteral("plpgdes"));
        l.clicod = c.inteiro(QStringLiteral("clicod"));
        l.clides = c.texto(QStringLiteral("clides"));
        l.locdes = c.texto(QStringLiteral("locdes"));
        l.rotades = c.texto(QStringLiteral("rotades"));
        l.vencod = c.inteiro(QStringLiteral("vencod"));
        l.vendes = c.texto(QStringLiteral("vendes"));
        linhas << l;
    }
    return linhas;
}

TResultadoMapPed MapearPedidosSeparacao(int empresa, const QList<int> &pedidos, TBancoDados *banco)
{
    // The status test inside the UPDATE refuses an order that someone else moved after the list
    // was shown.
    return AlterarStatusMapPed(QStringLiteral("update pv set pvsta = 'MP' where pvempparcod = :0 and pvcod = any(:1::integer[])"
                                              " and pvsta = 'AA' returning pvcod"),
                               {empresa, ArrayInteirosSQL(pedidos)}, pedidos, banco);
}

TResultadoMapPed DevolverPedidosSeparacao(int empresa, const QList<int> &pedidos, TBancoDados *banco)
{
    TConexaoServico conexao(banco);
    const bool bloquear = ValorTexto(conexao.valor(QStringLiteral("select conf_usa_bloq_pv from conf where confempparcod = :0"), empresa))
                              .trimmed() == QLatin1String("S");
    // Here the new status takes :0, which shifts the company to :1 and the list to :2; the values
    // must follow that sequence.
    return AlterarStatusMapPed(QStringLiteral("update pv set pvsta = :0, pvcarcod = null where pvempparcod = :1"
                                              " and pvcod = any(:2::integer[]) and pvsta = 'MP' returning pvcod"),
                               {bloquear ? QStringLiteral("AB") : QStringLiteral("AA"), empresa, ArrayInteirosSQL(pedidos)}, pedidos, banco);
}

QString ParametroMapaPedidos(const QList<int> &pedidos)
{
    // An empty list still gives a complete parameter, "P_PVCOD=0".
    return QStringLiteral("P_PVCOD=0") + (pedidos.isEmpty() ? QString() : QLatin1Char(',') + CodigosMapPed(pedidos).join(QLatin1Char(',')));
}

QString TextoPedidosRecusados(const QList<int> &recusados)
{
    if (recusados.isEmpty()) return QString();
    return QStringLiteral("Pedido(s) que mudaram de status e não foram alterados: ") + CodigosMapPed(recusados).join(QStringLiteral(", ")) +
           QLatin1Char('.');
}
