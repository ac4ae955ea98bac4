/*
 * Builds and opens the read queries behind a set of cash, sales, document and stock datasets. Each
 * opening method joins shared SQL fragments with its own text, supplies the current company as a
 * value and passes the result to one routine that opens the dataset and sets the money format. The
 * fragments are plain strings, so table aliases, placeholder numbers and the order of the value
 * list must agree between a fragment and the method using it. The methods share no state and need
 * no order among themselves.
 */
#include "finance/cash/DMBG.h"
#include "framework/db/ParametrosSQL.h"

#include "finance/cash/ControlesFiltro.h"
#include "framework/data/Campo.h"
#include "framework/db/FiltroSQL.h"
#include "framework/session/Sessao.h"

namespace {

// Formats are matched by field name once the result is open, so a query gets two decimals just by
// giving a column one of these aliases. A money column under another name stays unformatted until
// it is listed here.
void AbrirBG(TDataSet &ds, const QString &sql, const QVariantList &valores)
{
    AbrirComFiltro(ds, {sql, valores});
    for (TCampo *c : ds.campos())
        if (QStringList{QStringLiteral("saldo"), QStringLiteral("saldo_anterior"), QStringLiteral("cxmvv"), QStringLiteral("valor"),
                        QStringLiteral("part"), QStringLiteral("docv"), QStringLiteral("juros"), QStringLiteral("custo"), QStringLiteral("atendido"),
                        QStringLiteral("faturado"), QStringLiteral("bonificado"), QStringLiteral("cancelado"), QStringLiteral("devolvido"),
                        QStringLiteral("corte")}
                .contains(c->nome()))
            c->definirFormatoExibicao(QStringLiteral("#,##0.00"));
}

// The box's latest closing in the company and its live movements after it through today; :0
// and :1 the company.
const QString &CaixaPeriodoAbertoBG()
{
    // The lateral subquery gives one closing at most, so it never multiplies movements. With no
    // closing, coalesce puts year 1 in place of the null day, which would otherwise reject every
    // movement. After a closing on the 10th, a movement of the 10th is out and one of the 11th is
    // in. Callers number their own values from :2.
    static const QString s = QStringLiteral(
        " from cx"
        " left join lateral (select cxfsaldo, cast(cxfdfech as date) as dia from cxf where cxfcxcod = cx.cxcod and cxfcxempparcod = :0"
        "                     order by cxfdfech desc limit 1) as f on true"
        " join cxmv m on m.cxmvcxcod = cx.cxcod and m.cxmvempparcod = :1 and m.cxmvsta = 'B'"
        "            and m.cxmv_d_conc > coalesce(f.dia, date '0001-01-01') and m.cxmv_d_conc <= current_date");
    return s;
}

// The open documents of the company with a condition on their type and one on the due day;
// the type's values (if any) first, then the company (numbered after the condition's).
QString DocumentosBG(const QString &condicao)
{
    // A condition using :0 makes the company :1, and one without placeholders makes it :0; the
    // caller's value list must follow that order. The condition goes in without brackets, so an
    // "or" at its top level would escape the company and status filters.
    return QStringLiteral(" from doc d join tc on tc.tccod = d.doctccod where ") + condicao + QStringLiteral(" and d.docempparcod = :") +
           QString::number(ConverterParametros(condicao).quantidadeValores) + QStringLiteral(" and d.docsta not in ('BA','RN','EX')");
}

QString ResumoBG(const QString &condicao)
{
    // The window sum runs over the grouped rows: types worth 300 and 100 get 75.00 and 25.00. A
    // zero total becomes null, leaving the share empty without a division error.
    return QStringLiteral("select tccod, tcdes, tctdoc, valor, round(valor * 100 / nullif(sum(valor) over (), 0), 2) as part from ("
                          "select tc.tccod, tc.tcdes, tc.tctdoc, sum(d.docv) as valor") +
           DocumentosBG(condicao) + QStringLiteral(" group by tc.tccod, tc.tcdes, tc.tctdoc) as r order by valor desc");
}

// The extra joins are put in by replacing the text " where ", which must occur just once in what
// DocumentosBG returns, so a condition may not hold a subquery. The lateral limit keeps several
// cde links from repeating a document, and the linked partner counts only when docdevparcod is
// null. atraso stops at zero: due tomorrow gives 0, five days late gives 5.
QString DetalheBG(const QString &condicao, const QString &ordem)
{
    return QStringLiteral(
               "select d.doccod, p.parcod, p.pardes, tc.tctdoc, d.docsta, cast(d.docdlan as date) as docdlan, d.doctipo, f.fortforcod,"
               " greatest(current_date - cast(d.docdvenc as date), 0) as atraso, d.docnum, d.docbancod, d.docag, d.doccc, d.docv,"
               " f_calc_juros_total(d.docempparcod, cast(d.docdvenc as timestamp), d.docv, 'J') as juros") +
           DocumentosBG(condicao)
               .replace(QStringLiteral(" where "),
                        QStringLiteral(" left join lateral (select c.cprparcod from cde join cpr c on c.cprcod = cde.cdecprpgcprcod"
                                       " and c.cprempparcod = cde.cdecprpgcprempparcod where cde.cdedoccod = d.doccod limit 1) as t on true"
                                       " left join par p on p.parcod = coalesce(d.docdevparcod, t.cprparcod)"
                                       " left join forn f on f.forparcod = p.parcod where ")) +
           QStringLiteral(" order by ") + ordem;
}

// The strict comparison leaves out documents due today, which AbrirDocumentos covers.
const QString &AtrasadosBG()
{
    static const QString s = QStringLiteral("d.doctipo in ('CRC', 'CRO') and cast(d.docdvenc as date) < current_date");
    return s;
}

} // namespace

TDMBG::TDMBG()
{
    const std::initializer_list<std::pair<TDataSet *, const char *>> nomes{
        {&QueryCaixa, "QueryCaixa"},   {&QueryExtrato, "QueryExtrato"},   {&QueryCR, "QueryCR"},       {&QueryCR_Det, "QueryCR_Det"},
        {&QueryCP, "QueryCP"},         {&QueryCP_Det, "QueryCP_Det"},     {&QueryInad, "QueryInad"},   {&QueryInad_Det, "QueryInad_Det"},
        {&QueryInad_Grafico, "QueryInad_Grafico"}, {&QueryEst_Dep, "QueryEst_Dep"}, {&QueryEst_Forn, "QueryEst_Forn"}, {&QueryVen, "QueryVen"}};
    for (const auto &[ds, nome] : nomes) ds->nome = QString::fromLatin1(nome);
}

// Both halves of the union supply the same eight columns by position, each with nulls for what the
// other measures, and the outer sums merge them per partner name. For corte, 10 units ordered and
// 8 attended at 5.00 give 50 - 40 = 10. atendido has no coalesce, so it stays null for a name with
// invoices alone.
void TDMBG::AbrirVendas()
{
    // invoices per their representative, orders per theirs
    AbrirBG(QueryVen,
            QStringLiteral(
                "with m as ("
                " select n.nfrcaparcod as rca,"
                "  sum(round(i.nfivt, 2)) filter (where o.opnftopnfcod = 'VE' and coalesce(o.opnfsta, '') <> 'C' and n.nfsta <> 'EX') as faturado,"
                "  sum(round(i.nficre * i.nfiqtde * i.nfipuvemult, 2)) filter (where o.opnftopnfcod = 'VE' and coalesce(o.opnfsta, '') <> 'C'"
                "                                                             and n.nfsta <> 'EX') as custo,"
                "  sum(round(i.nfivt, 2)) filter (where o.opnftopnfcod = 'BO' and o.opnfnat = 'S') as bonificado,"
                "  sum(round(i.nfivt, 2)) filter (where o.opnftopnfcod = 'VE' and n.nfsta = 'EX') as cancelado,"
                "  sum(round(i.nfivt, 2)) filter (where o.opnftopnfcod = 'DC') as devolvido,"
                "  cast(null as numeric) as atendido, cast(null as numeric) as pedido"
                " from nf n join nfi i on i.nfinfcod = n.nfcod join opnf o on o.opnfcod = n.nfopnfcod"
                " where n.nfempparcod = :0 and cast(n.nfdemi as date) = current_date group by n.nfrcaparcod"
                " union all"
                " select p.pvrcaparcod, null, null, null, null, null, sum(round(i.pviqtdeate * i.pvivvate, 2)), sum(round(i.pviqtde * i.pvivvate, 2))"
                " from pv p join pvi i on i.pvipvcod = p.pvcod and i.pvipvempparcod = p.pvempparcod join opnf o on o.opnfcod = p.pvopnfcod"
                " where p.pvempparcod = :1 and o.opnftopnfcod = 'VE' and p.pvsta in ('AA','MP','MT','FN','FT')"
                "   and cast(p.pvdlanc as date) = current_date group by p.pvrcaparcod)"
                " select cast(coalesce(r.pardes, '') as varchar(60)) as rca, sum(m.atendido) as atendido, coalesce(sum(m.faturado), 0) as faturado,"
                " sum(m.custo) as custo, coalesce(sum(m.bonificado), 0) as bonificado, coalesce(sum(m.cancelado), 0) as cancelado,"
                " coalesce(sum(m.devolvido), 0) as devolvido, coalesce(sum(m.pedido), 0) - coalesce(sum(m.atendido), 0) as corte"
                " from m left join par r on r.parcod = m.rca group by r.pardes order by 2"),
            {EmpresaAtual, EmpresaAtual});
}

// A closing of 1000, a movement of 200 with type C and one of 50 with another type give 1150. For
// a box never closed, saldo starts from zero while saldo_anterior stays null.
void TDMBG::AbrirCaixas()
{
    AbrirBG(QueryCaixa,
            QStringLiteral("select cx.cxcod, cx.cxdes, f.cxfsaldo as saldo_anterior,"
                           " coalesce(f.cxfsaldo, 0) + sum(case m.cxmvtipo when 'C' then m.cxmvv else -m.cxmvv end) as saldo, f.dia as mxf_dfech") +
                CaixaPeriodoAbertoBG() + QStringLiteral(" group by cx.cxcod, cx.cxdes, f.cxfsaldo, f.dia order by cx.cxcod"),
            {EmpresaAtual, EmpresaAtual});
}

// Uses the period and sign of AbrirCaixas, so saldo_anterior plus the sum of cxmvv gives that
// balance. saldo_anterior repeats on each row and must not be summed.
void TDMBG::AbrirExtrato(int caixa)
{
    AbrirBG(QueryExtrato,
            QStringLiteral("select cx.cxcod, cx.cxdes, coalesce(f.cxfsaldo, 0) as saldo_anterior, m.cxmvcod, d.docnum as documento, d.doc_notafiscal,"
                           " ct.conta_descricao, cast(left(p.pardes, 30) as varchar(30)) as pardes,"
                           " case m.cxmvtipo when 'C' then m.cxmvv else -m.cxmvv end as cxmvv") +
                CaixaPeriodoAbertoBG() +
                QStringLiteral(" left join doc d on d.doccod = m.cxmvdoccod left join conta ct on ct.conta_id = m.cxmv_conta_id"
                               " left join par p on p.parcod = d.docdevparcod where cx.cxcod = :2 order by m.cxmvcod"),
            {EmpresaAtual, EmpresaAtual, caixa});
}

// The prefix only picks the pair of datasets, and anything not starting with "CR" goes to the CP
// pair. The query filters by the full code.
void TDMBG::AbrirDocumentos(const QString &tipo)
{
    const bool receber = tipo.startsWith(QLatin1String("CR"));
    const QString hoje = QStringLiteral("d.doctipo = :0 and cast(d.docdvenc as date) = current_date");
    AbrirBG(receber ? QueryCR : QueryCP, ResumoBG(hoje), {tipo, EmpresaAtual});
    AbrirBG(receber ? QueryCR_Det : QueryCP_Det, DetalheBG(hoje, QStringLiteral("d.doccod, p.pardes")), {tipo, EmpresaAtual});
}

void TDMBG::AbrirInadimplencia()
{
    AbrirBG(QueryInad, ResumoBG(AtrasadosBG()), {EmpresaAtual});
    AbrirBG(QueryInad_Det, DetalheBG(AtrasadosBG(), QStringLiteral("atraso desc, p.pardes")), {EmpresaAtual});
    AbrirBG(QueryInad_Grafico,
            QStringLiteral("select cast(case when current_date - cast(docdvenc as date) <= 30 then '30 Dias'"
                           " when current_date - cast(docdvenc as date) <= 60 then '60 Dias' else 'Mais de 60 Dias' end as varchar(20)) as atraso,"
                           " sum(docv) as valor from doc where doctipo in ('CRC', 'CRO') and docsta not in ('BA','RN','EX') and docempparcod = :0"
                           " group by 1 order by 1"),
            {EmpresaAtual});
}

// The total is a subquery over the bare stock filter, without the joins added below, so both
// breakdowns divide by the same figure. A zero total turns null and leaves the share empty. base
// is copied before each replace, which works in place.
void TDMBG::AbrirEstoque()
{
    const QString base = QStringLiteral(" from est e join pro on pro.procod = e.estprocod where e.estempparcod = :0 and e.estdispven = 'S'");
    const QString total = QStringLiteral("(select nullif(sum(round(e.estqtde * e.estcre, 2)), 0)") + base + u')';
    AbrirBG(QueryEst_Dep,
            QStringLiteral("select dp.deppcod, dp.deppdes, sum(round(e.estqtde * e.estcre, 2)) as custo,"
                           " round(sum(round(e.estqtde * e.estcre, 2)) * 100 / ") +
                total +
                QStringLiteral(", 2) as part") +
                QString(base).replace(QStringLiteral(" where "),
                                      QStringLiteral(" left join scat s on s.scatcod = pro.proscatcod left join cat c on c.catcod = s.scatcatcod"
                                                     " left join secp sp on sp.secpcod = c.catsecpcod left join depp dp on dp.deppcod = sp.secpdeppcod where ")) +
                QStringLiteral(" group by dp.deppcod, dp.deppdes order by part desc nulls last"),
            {EmpresaAtual, EmpresaAtual});
    // These joins are inner: a product without an fpe row is left out, and one with two counts
    // under both partners. With 1000 in stock, a product worth 400 adds 40.00 to each, so the
    // shares need not add up to 100.
    AbrirBG(QueryEst_Forn,
            QStringLiteral("select p.parcod, p.pardes, sum(round(e.estqtde * e.estcre, 2)) as custo,"
                           " round(sum(round(e.estqtde * e.estcre, 2)) * 100 / ") +
                total + QStringLiteral(", 2) as part") +
                QString(base).replace(QStringLiteral(" where "),
                                      QStringLiteral(" join fpe on fpe.fpeprocod = pro.procod join par p on p.parcod = fpe.fpeforparcod where ")) +
                QStringLiteral(" group by p.parcod, p.pardes"),
            {EmpresaAtual, EmpresaAtual});
}
