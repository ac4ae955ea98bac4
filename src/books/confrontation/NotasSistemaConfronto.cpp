/*
 * Queries the invoice items and freight bills of a period and company, converts each row into an
 * entry and accumulates it in the caller's list. Entries and outputs build the accounting value in
 * the same way, with the surcharges also counted in the "outros" amount. Both output readers share
 * one query and one loop, and a flag decides whether cancelled invoices take part and whether day,
 * state and status are filled. Nothing is cleared here, so rows are added to what the list already
 * holds.
 */
#include "books/confrontation/NotasSistemaConfronto.h"

#include "framework/db/ConsultasSQL.h"

#include <QDateTime>

namespace {

// Keeps the digits only, so "5.353" becomes 5353; a text without digits gives 0.
int CfopNumero(const QString &texto)
{
    QString d;
    for (QChar c : texto)
        if (c.isDigit()) d += c;
    return d.toInt();
}

// the invoice's identity, as both confrontations read it
TLancamentoConfronto ChaveDaNota(TConsulta &q)
{
    // Both invoice queries must select these six columns under these names, because the fields are
    // fetched by name.
    TLancamentoConfronto l;
    l.numero = q.inteiro(QStringLiteral("nfnum"));
    l.empresa = q.inteiro(QStringLiteral("nfempparcod"));
    l.parceiro = q.inteiro(QStringLiteral("nfparcod"));
    l.cfop = q.inteiro(QStringLiteral("nfigtcfopcod"));
    l.serie = q.texto(QStringLiteral("nfserie"));
    l.cnpj = q.texto(QStringLiteral("parcnpjcpf"));
    return l;
}

} // namespace

void LerNotasEntradaSistema(const TPeriodoConfronto &periodo, int empresa, TListaLancamentos &lista)
{
    const QDateTime inicio(periodo.inicio, QTime(0, 0, 0));
    // The upper bound carries the last second of the day, so that an invoice stamped during the
    // last day still falls inside the "between".
    const QDateTime fim(periodo.fim, QTime(23, 59, 59));
    auto q = AbrirConsulta(
        QStringLiteral("select nfnum,nfserie,nfparcod,parcnpjcpf,nfempparcod,nfigtcfopcod,nfivt,nfivbcicms,nfialiqicms,"
                       "nfivisento,nfivoutros,nfivdesc,nfi_frete,nfi_seguro,nfivret,nfivipi,nfivdesprat,nfivdescrat,"
                       "nfivdescnrat from opnf join nf on opnfesp = 'NF' and opnfnat='E' and opnfcod = nfopnfcod "
                       "and (nfdlan between :0 and :1) and nfsta<>'EX' and nfempparcod=:2 "
                       "join nfi on nfnum=nfinfnum and nfserie=nfinfserie and nfparcod=nfinfparcod "
                       "and nfempparcod=nfinfempparcod join par on nfparcod=parcod order by nfivoutros"),
        {inicio, fim, empresa});
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TLancamentoConfronto l = ChaveDaNota(*q);
        l.aliquota = q->decimal(QStringLiteral("nfialiqicms"));
        const auto v = [&](const char *c) { return q->decimal(QString::fromLatin1(c)); };
        // The five surcharges raise the accounting value and also go into "outros". With nfivt
        // 100, surcharges of 15, discounts of 3 and nfivoutros 0, the value is 112 and "outros" is
        // 15.
        const Decimal acrescimos = v("nfivdesprat") + v("nfivipi") + v("nfivret") + v("nfi_frete") + v("nfi_seguro");
        l.valorContabil = v("nfivt") + acrescimos - v("nfivdescrat") - v("nfivdescnrat") - v("nfivdesc");
        l.outros = v("nfivoutros") + acrescimos;
        l.baseIcms = v("nfivbcicms");
        // The tax is computed from the item's rate and base, not read from a column: 18 / 100 *
        // 200 gives 36.
        l.icms = l.aliquota / Decimal(100) * l.baseIcms;
        l.isento = v("nfivisento");
        lista.acumular(l);
    }
    // Freight bills follow the invoices into the same list. Their amounts, the ICMS included, are
    // taken as stored, and the inner join leaves out a bill whose supplier has no par row.
    auto f = AbrirConsulta(
        QStringLiteral("select cfrete_conhecimento,cfrete_serie,cfrete_comp_totalserv,cfrete_comp_bcicms,"
                       "cfrete_comp_aliqicms,cfrete_comp_vicms,cfrete_comp_isento,cfrete_comp_outros,cfrete_cfop,"
                       "parcod,parcnpjcpf from cfrete join par on (cfrete_dlan between :0 and :1) "
                       "and cfrete_empparcod=:2 and cfrete_fornecedor_cod=parcod "
                       "order by cfrete_dlan, cfrete_demi, cfrete_conhecimento"),
        {periodo.inicio, periodo.fim, empresa});
    for (f->primeiro(); !f->eof(); f->proximo()) {
        TLancamentoConfronto l;
        l.numero = f->inteiro(QStringLiteral("cfrete_conhecimento"));
        // The query filters by company but does not select it, so the parameter fills the field.
        l.empresa = empresa;
        l.parceiro = f->inteiro(QStringLiteral("parcod"));
        l.cfop = CfopNumero(f->texto(QStringLiteral("cfrete_cfop")));
        l.serie = f->texto(QStringLiteral("cfrete_serie"));
        l.cnpj = f->texto(QStringLiteral("parcnpjcpf"));
        l.valorContabil = f->decimal(QStringLiteral("cfrete_comp_totalserv"));
        l.baseIcms = f->decimal(QStringLiteral("cfrete_comp_bcicms"));
        l.aliquota = f->decimal(QStringLiteral("cfrete_comp_aliqicms"));
        l.icms = f->decimal(QStringLiteral("cfrete_comp_vicms"));
        l.isento = f->decimal(QStringLiteral("cfrete_comp_isento"));
        l.outros = f->decimal(QStringLiteral("cfrete_comp_outros"));
        lista.acumular(l);
    }
}

namespace {

// Each row is one item, with the highest rate of its invoice beside it from the window function,
// so no second query is needed. The joins to cli and mun are left joins because a party that is
// not a customer, or has no municipality, must still bring its invoices. With rtf false, the
// condition put in place of %1 removes the cancelled ones.
void LerSaidasConfronto(const TPeriodoConfronto &periodo, int empresa, TListaLancamentos &lista, bool rtf)
{
    auto q = AbrirConsulta(
        QStringLiteral("select nfnum,nfserie,nfparcod,parcnpjcpf,nfempparcod,nfigtcfopcod,nfivt,nfivbcicms,nfialiqicms,"
                       "nfivisento,nfivoutros,nfivdesc,nfi_frete,nfi_seguro,nfivret,nfivipi,nfivdesprat,nfivdescrat,"
                       "nfivdescnrat,max(nfialiqicms) over (partition by nfnum,nfserie,nfparcod,nfempparcod) as maior,"
                       "case when nfsta='EX' then nfsta else '' end as sta,extract(day from nfdlan)::integer as dia,"
                       "case when cliparcod is not null then me.munufsigla else mp.munufsigla end as uf "
                       "from opnf join nf on opnfesp = 'NF' and opnfnat='S' and opnfcod = nfopnfcod "
                       "and (nfdlan between :0 and :1) %1 and nfempparcod=:2 "
                       "join nfi on nfnum=nfinfnum and nfserie=nfinfserie and nfparcod=nfinfparcod "
                       "and nfempparcod=nfinfempparcod join par on nfparcod=parcod "
                       "left join cli on cliparcod=nfparcod left join mun me on me.muncod=climuncodent "
                       "left join mun mp on mp.muncod=parmuncod "
                       "order by nfnum,nfserie,nfparcod,nfialiqicms desc,nfipprocod")
            .arg(rtf ? QString() : QStringLiteral("and nfsta<>'EX'")),
        {QDateTime(periodo.inicio, QTime(0, 0, 0)), QDateTime(periodo.fim, QTime(23, 59, 59)), empresa});
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TLancamentoConfronto l = ChaveDaNota(*q);
        const auto v = [&](const char *c) { return q->decimal(QString::fromLatin1(c)); };
        const Decimal propria = v("nfialiqicms");
        const Decimal maior = v("maior");
        // Only an item without a positive rate borrows the highest one: in an invoice with items
        // at 18 and 0, both are counted under 18. If no item is taxed, maior is not positive and
        // the item keeps its own rate.
        l.aliquota = maior > Decimal() && propria <= Decimal() ? maior : propria;
        const Decimal acrescimos = v("nfivdesprat") + v("nfivipi") + v("nfivret") + v("nfi_frete") + v("nfi_seguro");
        l.valorContabil = v("nfivt") + acrescimos - v("nfivdescrat") - v("nfivdescnrat") - v("nfivdesc");
        l.outros = v("nfivoutros") + acrescimos;
        l.baseIcms = v("nfivbcicms");
        // The item's own rate is used here, not the borrowed one; otherwise the zero-rate item
        // above would show 18% tax on its base.
        l.icms = propria / Decimal(100) * l.baseIcms;
        l.isento = v("nfivisento");
        // These columns are selected in both modes but copied only here, so entries of the other
        // mode keep the fields' defaults.
        if (rtf) {
            l.dia = q->inteiro(QStringLiteral("dia"));
            l.uf = q->texto(QStringLiteral("uf"));
            l.status = q->texto(QStringLiteral("sta"));
        }
        lista.acumular(l);
    }
}

} // namespace

void LerNotasSaidaSistema(const TPeriodoConfronto &periodo, int empresa, TListaLancamentos &lista)
{
    LerSaidasConfronto(periodo, empresa, lista, false);
}

void LerNotasSaidaSistemaRTF(const TPeriodoConfronto &periodo, int empresa, TListaLancamentos &lista)
{
    LerSaidasConfronto(periodo, empresa, lista, true);
}
