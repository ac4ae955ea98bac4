/*
 * Reads and saves the volumes and weights of one order, and lists, parses and saves the transport
 * data of many. Both readers share kPesosEfetivosPedido, so the two always compute weights alike;
 * gross and net are decided separately, each falling back to the items when its own column is null
 * or 0. With pvpesobruto 0 and items of 3 x 2.5 and 1 x 4 the gross weight is 11.5; with 12
 * recorded it is 12. In the transport path, the list as read serves GravarTransportePedidos as the
 * base for finding what changed.
 */
#include "logistics/loadings/VolumesPedido.h"

#include "logistics/loadings/CodigosLogistica.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/db/ControleTransacao.h"

namespace {
// The effective gross and net weights of the order row "pv".
const QString kPesosEfetivosPedido = QStringLiteral(
    " case when coalesce(pvpesobruto, 0) > 0 then pvpesobruto else coalesce((select sum(coalesce(uvepesobruto, 0) * pviqtdeate) from pvi"
    " join uve on uveprocod = pviprocod and uvecod = pviuvecod where pvipvcod = pvcod and pvipvempparcod = pvempparcod), 0) end as pesobruto,"
    " case when coalesce(pvpesoliq, 0) > 0 then pvpesoliq else coalesce((select sum(coalesce(uvepesoliq, 0) * pviqtdeate) from pvi"
    " join uve on uveprocod = pviprocod and uvecod = pviuvecod where pvipvcod = pvcod and pvipvempparcod = pvempparcod), 0) end as pesoliq");
} // namespace

bool LerVolumesPedido(int pvcod, int empresa, TVolumesPedido &v)
{
    const auto q = AbrirConsulta(QStringLiteral("select pvcod, pvempparcod, coalesce(pvcliparcod, 0) as pvcliparcod, coalesce(pardes, '') as pardes,"
                                                " pvcadhorario, coalesce(pvvltotal, 0) as pvvltotal, coalesce(pvvol, 0) as pvvol,") +
                                     kPesosEfetivosPedido +
                                     QStringLiteral(" from pv left join par on parcod = pvcliparcod where pvcod = :0 and pvempparcod = :1"),
                                 QVariantList{pvcod, empresa});
    // The output is filled only after this test, so a false return leaves the caller's structure
    // as it was.
    if (q->vazia()) return false;
    v.pvcod = pvcod;
    v.pvempparcod = empresa;
    v.pvcliparcod = q->inteiro(QStringLiteral("pvcliparcod"));
    v.cliente = q->texto(QStringLiteral("pardes"));
    v.emissao = q->dataHora(QStringLiteral("pvcadhorario")).date();
    v.pvvltotal = q->decimal(QStringLiteral("pvvltotal"));
    v.pvvol = q->inteiro(QStringLiteral("pvvol"));
    v.pesoBruto = q->decimal(QStringLiteral("pesobruto"));
    v.pesoLiquido = q->decimal(QStringLiteral("pesoliq"));
    return true;
}

// Once a weight above 0 is stored, LerVolumesPedido returns it and no longer follows changes in
// the items; storing 0 brings the computed weight back.
void GravarVolumesPedido(const TVolumesPedido &v)
{
    static const char dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        ExecutarComando(QStringLiteral("update pv set pvvol = :0, pvpesobruto = :1, pvpesoliq = :2 where pvcod = :3 and pvempparcod = :4"),
                        QVariantList{v.pvvol, QVariant::fromValue(v.pesoBruto), QVariant::fromValue(v.pesoLiquido), v.pvcod, v.pvempparcod});
    });
}

// ListarPedidosTransporte cuts these texts to their first two characters, so the code must stay at
// the start of each.
QStringList StatusTransportePedido()
{
    return {QStringLiteral("AP  - Aceito Pendente "), QStringLiteral("AA  - Aceito Aprovado"), QStringLiteral("MP - Mapeado"),
            QStringLiteral("MT - Montado"), QStringLiteral("FT  - Faturado")};
}

// The loop stops one short of the end: of five states the first four take the new value and the
// fifth keeps its own. An empty list comes back empty.
QList<bool> MarcarDesmarcarStatus(const QList<bool> &atuais, bool marcar)
{
    QList<bool> r = atuais;
    for (int i = 0; i + 1 < r.size(); ++i) r[i] = marcar;
    return r;
}

// Builds the SELECT piece by piece. ParametroSQL is given args each time a value enters the text,
// so a new condition must pass its value the same way and at its place in the text, to keep
// placeholders and values in step.
QList<TPedidoTransporte> ListarPedidosTransporte(const TFiltroTransportePedido &f)
{
    QVariantList args;
    QString sql = QStringLiteral("select pvcod, pvempparcod, coalesce(pvcliparcod, 0) as pvcliparcod, coalesce(c.pardes, '') as cliente, pvcadhorario,"
                                 " opnfcod, coalesce(opnftopnfcod, '') as opnftopnfcod, coalesce(pvvltotal, 0) as pvvltotal,"
                                 " coalesce(pvtranspparcod, 0) as pvtranspparcod, coalesce(t.pardes, '') as transportadora, pvvlfreteentrega,"
                                 " pvdtentrega, coalesce(locdes, '') as locdes, coalesce(tcdes, '') as tcdes,") +
                  kPesosEfetivosPedido +
                  QStringLiteral(" from pv join opnf on opnfcod = pvopnfcod and opnfnat = 'S' and pvsta <> 'EX'"
                                 " left join par c on c.parcod = pvcliparcod left join cli on cliparcod = pvcliparcod"
                                 " left join loc on loccod = cliloccod left join tc on tccod = pvtccod left join par t on t.parcod = pvtranspparcod"
                                 " where (pvempparcod = ");
    sql += ParametroSQL(args, f.empresa);
    sql += QStringLiteral(" or pvempparcod in (select usuempempparcod from usuemp where usuempfunparcod = ") + ParametroSQL(args, f.usuario);
    sql += QStringLiteral("))");
    // The period applies only when both dates are valid; with one missing, orders of any date are
    // listed. The entry time is cast to a date so that the last day counts whole: an order entered
    // at 15:00 on the final day would otherwise fall after its midnight.
    if (!f.qualquerData && f.de.isValid() && f.ate.isValid()) {
        sql += f.porEntrega ? QStringLiteral(" and pvdtentrega between ") : QStringLiteral(" and cast(pvcadhorario as date) between ");
        sql += ParametroSQL(args, f.de);
        sql += QStringLiteral(" and ") + ParametroSQL(args, f.ate);
    }
    if (f.transportadora > 0) sql += QStringLiteral(" and pvtranspparcod = ") + ParametroSQL(args, f.transportadora);
    if (f.entrega == TFiltroTransportePedido::Entrega::Informada) sql += QStringLiteral(" and pvdtentrega is not null");
    if (f.entrega == TFiltroTransportePedido::Entrega::NaoInformada) sql += QStringLiteral(" and pvdtentrega is null");
    QStringList status;
    for (const QString &s : f.status) status << s.left(2).trimmed();
    // The codes travel as one array text: "MP - Mapeado" and "MT - Montado" become {MP,MT}. With
    // nothing ticked the array is {} and no order matches.
    sql += QStringLiteral(" and pvsta = any(") + ParametroSQL(args, u'{' + status.join(u',') + u'}') + QStringLiteral("::text[]) order by pvcod");
    const auto q = AbrirConsulta(sql, args);
    QList<TPedidoTransporte> r;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TPedidoTransporte t;
        t.pvcod = q->inteiro(QStringLiteral("pvcod"));
        t.pvempparcod = q->inteiro(QStringLiteral("pvempparcod"));
        t.pvcliparcod = q->inteiro(QStringLiteral("pvcliparcod"));
        t.cliente = q->texto(QStringLiteral("cliente"));
        t.lancamento = q->dataHora(QStringLiteral("pvcadhorario"));
        t.opnfcod = q->inteiro(QStringLiteral("opnfcod"));
        t.tipoOperacao = q->texto(QStringLiteral("opnftopnfcod")).trimmed();
        t.pvvltotal = q->decimal(QStringLiteral("pvvltotal"));
        t.transportadora = q->inteiro(QStringLiteral("pvtranspparcod"));
        t.transportadoraNome = q->texto(QStringLiteral("transportadora"));
        t.frete = q->decimal(QStringLiteral("pvvlfreteentrega"));
        // A null date becomes the invalid QDate, the same value an empty typed date gives, so an
        // untouched empty date does not count as a change when saving.
        t.entrega = q->nulo(QStringLiteral("pvdtentrega")) ? QDate() : q->data(QStringLiteral("pvdtentrega"));
        t.localidade = q->texto(QStringLiteral("locdes"));
        t.cobranca = q->texto(QStringLiteral("tcdes"));
        t.pesoBruto = q->decimal(QStringLiteral("pesobruto"));
        t.pesoLiquido = q->decimal(QStringLiteral("pesoliq"));
        r << t;
    }
    return r;
}

void GravarTransportePedidos(const QList<TPedidoTransporte> &pedidos, const QList<TPedidoTransporte> &lidos)
{
    // Finds the row as listed by order and company together; null means there is nothing to
    // compare with, and then every column is written.
    const auto lido = [&](const TPedidoTransporte &t) -> const TPedidoTransporte * {
        for (const TPedidoTransporte &l : lidos)
            if (l.pvcod == t.pvcod && l.pvempparcod == t.pvempparcod) return &l;
        return nullptr;
    };
    // All carriers are checked before the transaction opens, so a bad code in the last order stops
    // the save before the first is written. A carrier that did not change is not checked, so an
    // order whose old carrier is no longer accepted can still get a new freight or date.
    for (const TPedidoTransporte &t : pedidos) {
        const TPedidoTransporte *l = lido(t);
        if (!l || l->transportadora != t.transportadora) ExigirCodigoLogistica(TCodigoLogistica::Transportadora, t.transportadora);
    }
    static const char dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        for (const TPedidoTransporte &t : pedidos) {
            const TPedidoTransporte *l = lido(t);
            QStringList colunas;
            QVariantList args;
            // the column names are fixed texts; the values are bound in the order they appear
            if (!l || l->transportadora != t.transportadora) {
                // args.size() is the number of the next placeholder, so it must be read before the
                // value is appended.
                colunas << QStringLiteral("pvtranspparcod = :%1").arg(args.size());
                args << CodigoOuNulo(t.transportadora);
            }
            if (!l || l->frete != t.frete) {
                colunas << QStringLiteral("pvvlfreteentrega = :%1").arg(args.size());
                args << QVariant::fromValue(t.frete);
            }
            if (!l || l->entrega != t.entrega) {
                colunas << QStringLiteral("pvdtentrega = :%1").arg(args.size());
                // An invalid date is bound as a null of date type, which clears the column.
                args << (t.entrega.isValid() ? QVariant(t.entrega) : QVariant(QMetaType::fromType<QDate>()));
            }
            // An unchanged order is skipped; an update with no columns to set would not be valid
            // SQL.
            if (colunas.isEmpty()) continue;
            // The key takes the two numbers after the columns, so this text is built before the
            // key values are appended. With carrier and date changed it gives "pvtranspparcod =
            // :0, pvdtentrega = :1 where pvcod = :2 and pvempparcod = :3".
            const QString onde = QStringLiteral(" where pvcod = :%1 and pvempparcod = :%2").arg(args.size()).arg(args.size() + 1);
            args << t.pvcod << t.pvempparcod;
            ExecutarComando(QStringLiteral("update pv set ") + colunas.join(QStringLiteral(", ")) + onde, args);
        }
    });
}

// Checks carrier, freight and date in that order and stops at the first that fails, so erro names
// one problem at a time. The order is changed only at the end, when all three are good; after a
// false it still holds its earlier values.
bool LerTransporteDigitado(TPedidoTransporte &p, const QString &transportadora, const QString &frete, const QString &entrega, QString &erro)
{
    const QString pedido = QString::number(p.pvcod);
    const QString t = transportadora.trimmed();
    bool ok = true;
    // ok starts as true so that an empty text, which skips the conversion, passes as code 0, no
    // carrier.
    const int codigo = t.isEmpty() ? 0 : t.toInt(&ok);
    if (!ok || codigo < 0) {
        erro = QStringLiteral("Transportadora inválida no pedido %1: %2").arg(pedido, t);
        return false;
    }
    QString f = frete.trimmed();
    Decimal valor;
    if (!f.isEmpty()) {
        f.remove(u'.').replace(u',', u'.');
        if (!Decimal::tentarLer(f, valor) || valor.negativo()) {
            erro = QStringLiteral("Valor de frete inválido no pedido %1: %2").arg(pedido, frete.trimmed());
            return false;
        }
    }
    const QString e = entrega.trimmed();
    QDate data;
    if (!e.isEmpty()) {
        data = QDate::fromString(e, QStringLiteral("dd/MM/yy"));
        if (!data.isValid()) {
            erro = QStringLiteral("Data de entrega inválida no pedido %1: %2").arg(pedido, e);
            return false;
        }
        // Qt reads a two-digit year as 19yy, so years before 1950 move on a century: "10/05/26" is
        // read as 1926 and becomes 2026, while "10/05/75" stays in 1975.
        data = data.addYears(data.year() < 1950 ? 100 : 0);
    }
    p.transportadora = codigo;
    p.frete = valor;
    p.entrega = data;
    return true;
}
