/*
 * Builds the query for orders ready to invoice, without running it. The SQL text and the value
 * list grow together: each placeholder takes its number from the list's size just before its value
 * is appended, so the two steps must stay paired and in that order.
 */
#include "sales/invoicing/SelecaoPedidosFaturar.h"

#include <QVariant>

namespace {

// A typed code as a bound value: a whole number, or null (which no code equals).
QVariant codigoFiltroFaturar(const QString &texto)
{
    // " 15 " gives 15; "12a" or a number too large for int gives null, and comparing with null
    // selects no row.
    bool ok = false;
    const int codigo = texto.trimmed().toInt(&ok);
    return ok ? QVariant(codigo) : QVariant(QMetaType(QMetaType::Int));
}

} // namespace

TFiltroSQL MontarSelecaoPedidosFaturar(int empresa, bool usaConferenciaCega, const TFiltrosPedidosFaturar &f)
{
    TFiltroSQL r;
    // The inner joins drop an order whose customer or operation row is missing; the left joins
    // keep one without representative, charge type or plan.
    r.sql = QStringLiteral(
        "select cast('' as char(1)) as check, pvcod, cli.parcod, cli.pardes, clicg.cli_cg_codigo, "
        "cast(pvcadhorario as date) as pvcadhorario, cast(pvdtprog as date) as pvdtprog, "
        "pvvltotal, tccod, tcdes, plpgcod, plpgdes, ven.parcod as parcod_1, ven.pardes as pardes_1, pvcarcod, pvvltotalate "
        "from pv "
        "join par cli on cli.parcod = pvcliparcod and pvempparcod = :0 "
        "join cli clicg on clicg.cliparcod = pvcliparcod "
        "left join par ven on ven.parcod = pvrcaparcod "
        "left join tc on tccod = pvtccod "
        "join opnf on opnfcod = pvopnfcod "
        "left join plpg on plpgcod = pvplpgcod "
        "where pvsta in ('AA','MP') and pvsit = 'APROVADO' and pvbloq = 'N' "
        "and (pvcarcod = 0 or pvcarcod is null) and pvvltotalate > 0 ");
    // The company must be the first value, because the fixed text already uses :0.
    r.valores << empresa;
    // Operations with opnfsta 'C' pass whatever the release flag says. The others need 'S', so a
    // null flag leaves the order out.
    if (usaConferenciaCega)
        r.sql += QStringLiteral(" and (case when opnfsta = 'C' then true else pv_conf_cega_liberado = 'S' end) = true ");
    const struct {
        const QString &texto;
        const char *coluna;
    } filtros[] = {{f.grupoCliente, "clicg.cli_cg_codigo"}, {f.cliente, "pvcliparcod"}, {f.plano, "pvplpgcod"},
                   {f.representante, "pvrcaparcod"},       {f.tipoCobranca, "pvtccod"}, {f.operacao, "pvopnfcod"}};
    for (const auto &filtro : filtros) {
        if (filtro.texto.trimmed().isEmpty()) continue;
        // With only cliente "15" and plano "3" typed, the client becomes :1 and the plan :2,
        // following the order of the table above.
        r.sql += QStringLiteral(" and %1 = :%2 ").arg(QLatin1String(filtro.coluna)).arg(r.valores.size());
        r.valores << codigoFiltroFaturar(filtro.texto);
    }
    if (!f.qualquerData) {
        const QString coluna = f.porProgramacao ? QStringLiteral("pvdtprog") : QStringLiteral("pvcadhorario");
        // Both ends are included, and casting to date ignores the time of day. With no other
        // filter the dates are :1 and :2.
        r.sql += QStringLiteral(" and cast(%1 as date) between :%2 and :%3 ").arg(coluna).arg(r.valores.size()).arg(r.valores.size() + 1);
        r.valores << f.inicio << f.fim;
    }
    return r;
}
