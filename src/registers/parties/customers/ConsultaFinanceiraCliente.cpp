/*
 * Supplies the statements behind a customer's financial consultation, together with the small
 * rules for reading its inputs and judging its results. The functions named SQL only build text,
 * to be opened elsewhere: those returning TFiltroSQL carry their values in placeholder order,
 * while those returning a plain string expect the caller to bind :0, and :1 where present. The
 * typed codes are checked before they reach a filter. CorTitulo and MediaTrimestralCompra compute
 * from values passed in; only ConsultasClienteVisiveis reads the database and the session.
 */
#include "registers/parties/customers/ConsultaFinanceiraCliente.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "framework/session/Sessao.h"
#include "shell/ModeloPrivAcaoUsuario.h"

namespace {

// A whole number of digits only that fits a code; -1 otherwise.
int CodigoNumerico(const QString &texto)
{
    const QString t = texto.trimmed();
    // A sign or inner space is refused, so the result is never a negative code. isDigit also
    // accepts digits of other scripts, which the second test turns away.
    for (QChar c : t)
        if (!c.isDigit() || c.unicode() > 127) return -1;
    bool ok = false;
    // toInt fails on overflow as well, so "2147483648" gives -1, while "0012" gives 12.
    const int codigo = t.toInt(&ok);
    return ok ? codigo : -1;
}

} // namespace

// The company is mandatory, so a blank text is an error with its own message. Zero passes, as only
// negative results are refused.
int CodigoEmpresaConsulta(const QString &texto)
{
    if (texto.trimmed().isEmpty()) throw Excecao(QStringLiteral("Informe o código da empresa."));
    const int codigo = CodigoNumerico(texto);
    if (codigo < 0) throw Excecao(QStringLiteral("Código de empresa inválido: ") + texto.trimmed() + u'.');
    return codigo;
}

// Unlike the company, the employee may be left blank. The 0 then returned is what
// SQLMovimentosCredito reads as no employee filter, so a typed 0 has the same effect.
int CodigoFuncionarioConsulta(const QString &texto)
{
    if (texto.trimmed().isEmpty()) return 0;
    const int codigo = CodigoNumerico(texto);
    if (codigo < 0) throw Excecao(QStringLiteral("Código de funcionário inválido: ") + texto.trimmed() + u'.');
    return codigo;
}

// The filter choices add only fixed text; the customer and the company are the only bound values.
TFiltroSQL SQLExtrato(const TFiltroExtrato &f)
{
    QString sql = QStringLiteral(
        "select *,"
        " COUNT(creceb_cod) OVER () as t_creceb_qt,"
        " SUM(creceb_vlcomdesc) OVER () as t_creceb_vlcomdesc,"
        " SUM(creceb_vlprinc) OVER () as t_creceb_vlprinc,"
        " SUM(creceb_vljuros) OVER () as t_creceb_vljuros,"
        " SUM(creceb_vlmulta) OVER () as t_creceb_vlmulta,"
        " SUM(creceb_vlatual) OVER () as t_creceb_vlatual"
        " from (select creceb_emp_cod, creceb_cod, creceb_dev_cod,"
        " case when (creceb_parc<>'') then cast(creceb_nfnum||'-'||creceb_parc as varchar)"
        " else cast(creceb_nfnum as varchar) end as creceb_nfnum,"
        " case when creceb_bai_dt is not null then 'BAIXADO'"
        " when creceb_situacao = 'TRANSITO' then 'TRANSITO'"
        " when creceb_situacao = 'EFETIVADO' and creceb_bai_dt is null then 'ABERTO' end as situacao,"
        " creceb_docnum, creceb_dtemi, creceb_dtlan, creceb_dtvenc, creceb_dtpag, creceb_tc_tdoc, creceb_vl, creceb_atraso,"
        " creceb_bai_dt, creceb_vlcomdesc, creceb_vlprinc, creceb_vljuros, creceb_vlmulta, creceb_vlatual, creceb_ban_des,"
        " creceb_cheq_agencia, creceb_cheq_contacorr, creceb_nossonum, creceb_tcban_cod, creceb_tcban_des, creceb_vlprotesto,"
        " creceb_orgaoprotesto, creceb_avalista, creceb_obs"
        " from sd.vw_creceb join doc on doccod = creceb_cod) c"
        " where creceb_dev_cod=:0"
        " and creceb_emp_cod=:1");
    switch (f.situacao) {
    case TSituacaoExtrato::Todos: break;
    case TSituacaoExtrato::EmTransito: sql += QStringLiteral(" and situacao='TRANSITO'"); break;
    case TSituacaoExtrato::Aberto: sql += QStringLiteral(" and situacao='ABERTO'"); break;
    case TSituacaoExtrato::Quitado: sql += QStringLiteral(" and situacao='BAIXADO'"); break;
    }
    // This adds to the situation chosen above instead of replacing it.
    if (f.somenteAtraso) sql += QStringLiteral(" and creceb_atraso>0");
    // Each case has to start the order by clause, since the tie-breaker after the switch begins
    // with a comma.
    switch (f.ordem) {
    case TOrdemExtrato::Vencimento: sql += QStringLiteral(" order by creceb_dtvenc"); break;
    case TOrdemExtrato::Emissao: sql += QStringLiteral(" order by creceb_dtemi"); break;
    case TOrdemExtrato::Lancamento: sql += QStringLiteral(" order by creceb_dtlan"); break;
    case TOrdemExtrato::NotaFiscal: sql += QStringLiteral(" order by creceb_nfnum"); break;
    case TOrdemExtrato::Documento: sql += QStringLiteral(" order by creceb_docnum"); break;
    }
    // same-key rows keep one order from one opening to the next
    sql += QStringLiteral(", creceb_cod");
    // The order matches the placeholders: :0 is the customer, :1 the company.
    return {sql, {f.cliente, f.empresa}};
}

// One row of figures comes back even for a customer without purchases or without a cli row,
// because both are left joined to a one-row select of the code. The computed figures then read 0,
// while the cli columns may be null. :0 and :1 occur several times but stand for the same two
// values.
QString SQLDadosCliente()
{
    // Delay counts to today while a title is unsettled and to the payment date afterwards, with a
    // floor of 0: due on the 10th and paid on the 15th gives 5, paid on the 8th gives 0. In
    // vencido a title due today already counts. The nullif turns zero purchases into null before
    // the division, and coalesce then makes the average 0.
    return QStringLiteral(
        "select coalesce((select max(nfvl) from nf join opnf on opnfcod = nfopnfcod and opnftopnfcod = 'VE'"
        "                  where nfparcod = :0 and nfempparcod = :1 and nfsta <> 'EX'), 0) as maior_compra,"
        " coalesce((select max(greatest(case when creceb_dtbai is null then current_date - creceb_dtvenc::date"
        "                                   else creceb_dtpag::date - creceb_dtvenc::date end, 0))"
        "             from sd.vw_creceb where creceb_dev_cod = :0 and creceb_emp_cod = :1"
        "              and creceb_sta not in ('EX','RN') and creceb_tipo in ('CRC','CRO')), 0) as maior_atraso,"
        " coalesce((select round(sum(creceb_vlprinc), 2) from sd.vw_creceb"
        "            where creceb_dev_cod = :0 and creceb_emp_cod = :1 and creceb_dtpag is null"
        "              and creceb_dtvenc::date <= current_date"
        "              and creceb_sta not in ('EX','RN','BA') and creceb_tipo in ('CRC','CRO')), 0) as vencido,"
        " coalesce(v.total_compra, 0) as total_compra, coalesce(v.num_compra, 0) as num_compra,"
        " coalesce(v.total_compra / nullif(v.num_compra, 0), 0) as media_compra,"
        " cli.cliducomp, cli.clidpcomp, cli.clipz, cli.clicred"
        " from (select cast(:0 as integer) as cliente) p"
        " left join cli on cli.cliparcod = p.cliente"
        " left join (select sum(nfvl) as total_compra, count(*) as num_compra"
        "              from nf join opnf on opnfcod = nfopnfcod and opnftopnfcod = 'VE'"
        "             where nfparcod = :0 and nfempparcod = :1 and nfsta <> 'EX') v on true");
}

// Notes with status 'EX' stay in this list, whereas SQLDadosCliente leaves them out of its
// figures. The left joins keep notes that have no carrier or seller, and nfcod settles the order
// within one issue date.
QString SQLNotasCliente()
{
    return QStringLiteral(
        "select nfcod, nfempparcod, nfparcod, nfdtemi, nfnum, nfserie, nfvl, nfsta, nfopnfcod, opnfdes, opnftopnfcod, nftranspcod,"
        " transp.pardes as transp_pardes, nfrcaparcod, ven.pardes as ven_pardes, nfvlfrete, nfcarcod, nfvlseguro, nfpvcod"
        " from nf join opnf on opnfcod = nfopnfcod and opnftopnfcod <> 'AJ'"
        " left join par transp on transp.parcod = nftranspcod"
        " left join par ven on ven.parcod = nfrcaparcod"
        " where nfparcod = :0 and nfempparcod = :1"
        " order by nfdtemi desc, nfcod desc");
}

// Takes the note code alone as :0, without a company.
QString SQLItensNota()
{
    return QStringLiteral(
        "select procod,prodes,nfiuvedes,nfiuveun,nfiqtde,nfivlunit ,nfivl"
        " from nfi join pro on procod = nfiprocod left join marcas on marcascod = promarcascod"
        " where nfinfcod = :0");
}

// Several order lines of one product and unit under the same note become one row. nfcod is in the
// grouping though not selected, so two notes with the same number stay apart.
QString SQLHistoricoItens()
{
    // Two lines with table prices 10 and 10, sold at 9 and 8, give Desconto (20 - 17) / 20 * 100 =
    // 15. The total multiplies line by line before summing: with quantities 2 and 1 it is 9 * 2 +
    // 8 * 1 = 26, not 17 * 3.
    return QStringLiteral(
        "select nfnum, nfdtemi, pvcod, pviprocod, prodes, pviuvedes,"
        " sum(pvivltab) as pvivltab, sum(pvivlven) as pvivlven, sum(pviqtde) as pviqtde, sum(pviqtdeatecar) as pviqtdeatecar,"
        " min(pvivltab) as menor_pvivltab, max(pvivltab) as maior_pvivltab, cast(avg(pvivltab) as numeric(15,6)) as media_pvivltab,"
        " min(pvivlven) as menor_pvivlven, max(pvivlven) as maior_pvivlven, cast(avg(pvivlven) as numeric(15,6)) as media_pvivlven,"
        " case when sum(pvivltab)>0 then cast((((sum(pvivltab) - sum(pvivlven))/sum(pvivltab))*100) as numeric(14,4)) else 0 end as Desconto,"
        " cast(sum(pvivlven * pviqtde) as numeric(14,4)) as vltotal"
        " from nf join pv on pvcod = nf.nfpvcod and pvempparcod = nfempparcod"
        " join pvi on pvipvcod = pvcod"
        " join pro on procod = pviprocod"
        " where pvcliparcod = :0 and pvempparcod = :1"
        " group by nfcod, nfnum, nfdtemi, pvcod, pviprocod, prodes, pviuvedes"
        " order by date(nfdtemi) desc, nfnum desc, pvcod, prodes");
}

// The flag only switches between "not in" and "in" over the same four statuses, so an order with a
// status is in exactly one of the two lists. An order in 'FT', for example, appears when pendentes
// is false.
QString SQLPedidosCliente(bool pendentes)
{
    return QStringLiteral(
               "select pvcod, pvsta, plpgcod, plpgdes, tccod, tcdes, pvfvcodrem, pvvltotal, pvvltotalatecar, pvcliparcod,"
               " cli.pardes as cliente, pvrcaparcod, ven.pardes as vendedor, pvcarcod, opnfcod, opnfdes,"
               " cast(pvobsped as varchar(254)) as obs, pvdtprog, pvcadhorario, pvnumped, pvvlfrete, pvvlseguro,"
               " cast((pvvltotalatecar+pvvlfrete+pvvlseguro) as numeric(14,4)) as total"
               " from pv join par cli on cli.parcod = pvcliparcod"
               " left join par ven on ven.parcod = pvrcaparcod"
               " left join plpg on plpgcod = pvplpgcod"
               " left join tc on tccod = pvtccod"
               " left join opnf on opnfcod = pvopnfcod"
               " where pvcliparcod = :0 and pvempparcod = :1 and pvsta ") +
           (pendentes ? QStringLiteral("not in") : QStringLiteral("in")) +
           QStringLiteral(" ('FT','EX','RJ','RE') order by pvcadhorario desc, pvcod desc");
}

// Each order line stays a row of its own, identified by order code and company together. A table
// price of 50 sold at 45 gives Desconto 10, and sold at 55 gives -10; a table price of 0 gives 0
// instead of a division error.
QString SQLItensPedido()
{
    return QStringLiteral(
        "select pviprocod, prodes, pviuvedes, pvivltab, pvivlven,"
        " case when pvivltab > 0 then cast((((pvivltab - pvivlven)/pvivltab)*100) as numeric(14,4)) else 0 end as Desconto,"
        " pviqtde, pviqtdeatecar, cast((pvivlven * pviqtde) as numeric(14,4)) as valor_total"
        " from pvi join pro on procod = pviprocod"
        " where pvipvcod = :0 and pvipvempparcod = :1"
        " order by prodes");
}

// Here :0 is the customer, used in the join, and :1 the company of the stock. A bar code that is
// null or blank is replaced by the product code, so codbarras still has something to show.
QString SQLEstoqueCliente()
{
    return QStringLiteral(
        "select cast(case when estcliparcod is not null then 'X' else ' ' end as varchar(1)) as x,"
        " procod, cast(coalesce(nullif(trim(uvecodbar), ''), cast(procod as varchar)) as varchar(20)) as codbarras,"
        " proref, prodes as descricao, estcliestmin, estclipercmax, estcliest"
        " from est join pro on procod = estprocod"
        " left join marcas on marcascod = promarcascod"
        " join uve on uveprocod = procod and uvetipo = 'P'"
        " left join estcli on estcliparcod = :0 and estcliprocod = procod and estcliuvecod = uvecod"
        " where estempparcod = :1 and estdispven = 'S' and estcliest > 0"
        " order by descricao");
}

// Conditions are optional, so placeholders are numbered as they are added. The left joins keep
// movements that have no employee or document.
TFiltroSQL SQLMovimentosCredito(const TFiltroMovCredito &f)
{
    TFiltroSQL r;
    r.sql = QStringLiteral(
        "select clicredcod,clicredcliparcod, clicredv, clicreddlanc,"
        " clicredfunparcod, clicredtipo , clicredobs, clicreddoccod,pardes,"
        " case when (doctipo in ('CRC','CRO') and trim(docparc)<>'') then cast(doc_notafiscal||'-'||docparc as varchar)"
        " when (doctipo in ('CPF','CPO') and trim(docparc)<>'') then cast(doc_notafiscal||'  '||docparc as varchar)"
        " else cast(doc_notafiscal as varchar) end as doc_notafiscal"
        " from clicred left join par on parcod = clicredfunparcod"
        " left join doc on doccod = clicreddoccod"
        " where clicredcliparcod = :0");
    r.valores << f.cliente;
    // Number 0 is already taken by the customer in the fixed part of the statement.
    int n = 1;
    // Stores the value and returns its placeholder in one step, which keeps number and position
    // equal. With dates and an employee they become :1, :2 and :3; without dates the employee is
    // :1.
    auto parametro = [&](const QVariant &v) {
        r.valores << v;
        return QStringLiteral(":%1").arg(n++);
    };
    if (!f.qualquerData) {
        // one statement each: the placeholders must take their numbers in this order
        const QString de = parametro(f.de);
        const QString ate = parametro(f.ate);
        // The cast drops the time of day, so movements at any hour of the last day are included,
        // as between takes in both ends.
        r.sql += QStringLiteral(" and (cast(clicreddlanc as date) between ") + de + QStringLiteral(" and ") + ate + u')';
    }
    switch (f.tipo) {
    case TTipoMovCredito::Todos: break;
    case TTipoMovCredito::Credito: r.sql += QStringLiteral(" and clicredtipo = 'C'"); break;
    case TTipoMovCredito::Debito: r.sql += QStringLiteral(" and clicredtipo = 'D'"); break;
    }
    if (f.funcionario > 0) r.sql += QStringLiteral(" and clicredfunparcod = ") + parametro(f.funcionario);
    r.sql += QStringLiteral(" order by clicredcod");
    return r;
}

// The tests run from weakest to strongest and the last match wins. Five days late gives red when
// unpaid and fuchsia when paid; paid without delay gives green; an avalista code above 0 gives
// purple whatever the rest.
QColor CorTitulo(int atraso, bool pago, qlonglong avalista)
{
    QColor cor(Qt::black);
    if (atraso > 0 && !pago) cor = QColor(Qt::red);
    if (pago) cor = QColor(0, 128, 0);                  // green
    if (pago && atraso > 0) cor = QColor(255, 0, 255);  // fuchsia
    if (avalista > 0) cor = QColor(128, 0, 128);        // purple
    return cor;
}

// Null, blank and non-numeric values all become 0, which CorTitulo treats as having no avalista.
qlonglong CodigoAvalista(const QVariant &valor)
{
    if (!valor.isValid() || valor.isNull()) return 0;
    bool ok = false;
    const qlonglong codigo = valor.toString().trimmed().toLongLong(&ok);
    return ok ? codigo : 0;
}

// An empty result means there is nothing to average, which differs from an average of zero. The
// number of purchases serves only as that test and does not enter the division.
std::optional<Decimal> MediaTrimestralCompra(const Decimal &totalCompra, int numeroCompras, const QDate &primeiraCompra,
                                             const QDate &ultimaCompra)
{
    if (numeroCompras <= 0 || !primeiraCompra.isValid() || !ultimaCompra.isValid()) return std::nullopt;
    // A quarter is taken as three months of 30 days, and qAbs makes the order of the dates
    // irrelevant. From 180 days come 2 quarters, so a total of 9000 averages 4500.
    Decimal trimestres = Decimal(qAbs(primeiraCompra.daysTo(ultimaCompra))) / Decimal(30) / Decimal(3);
    // A span under 90 days counts as one full quarter: 45 days would give 0.5 and double the
    // total. It also avoids dividing by zero when both dates are the same.
    if (trimestres < Decimal(1)) trimestres = Decimal(1);
    return totalCompra / trimestres;
}

// The cheapest answer comes first: the user's right settles it without looking at the customer,
// and the database is asked only for a user linked to a partner.
bool ConsultasClienteVisiveis(int cliente)
{
    if (ModeloPrivAcaoUsuario::VisualizarVendaDeTerceiros()) return true;
    // Without a linked partner there is no code to compare with the customer's representatives, so
    // the answer is no.
    if (ParceiroUsuarioLogado <= 0) return false;
    if (ExisteRegistro(QStringLiteral("select cliparcod from cli where cliparcod = :0 and clircaparcod = :1"), {cliente, ParceiroUsuarioLogado}))
        return true;
    // The partner need not be the representative on the customer's own row; a link in clirca is
    // enough.
    return ExisteRegistro(QStringLiteral("select clircarcaparcod from clirca where clircacliparcod = :0 and clircarcaparcod = :1"),
                          {cliente, ParceiroUsuarioLogado});
}
