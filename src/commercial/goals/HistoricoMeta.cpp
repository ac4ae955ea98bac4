/*
 * Builds one sales-history query in three parts: filters taken from the selected item, the values
 * bound to the statement, and the statement itself. ParametrosHistoricoMeta feeds
 * ValoresHistoricoMeta, whose list is matched by position to placeholders :0 to :8 in the text
 * SQLHistoricoMeta returns, so list and text must change together. ColunasHistoricoMeta names
 * aliases of the final select, so renaming one there means renaming it in the list too. The only
 * state kept is two function statics, built on first use.
 */
#include "commercial/goals/HistoricoMeta.h"

#include "framework/db/PlanoPorValores.h"

// Each end of the period is moved on its own, so the length may change: 31 March 2024 becomes 29
// February 2024, while 1 to 30 April becomes 1 to 30 March and leaves 31 March out. An invalid
// date stays invalid.
QDate UmMesAntes(const QDate &data) { return data.addMonths(-1); }

// The same two codes mean different things by type. With member 7 and item 12, the distribution
// type gives rca 7, distribuicao 12, categoria 0; the types whose item is a representative give
// rca 12 and leave the member unused.
TParametrosHistoricoMeta ParametrosHistoricoMeta(TipoMetaAtacado tipo, int membro, int item, int empresa, const QDate &inicio,
                                                 const QDate &fim)
{
    TParametrosHistoricoMeta p;
    p.tipo = tipo;
    // The comparisons and the || bind before the ?:, so the member is taken for either of the two
    // types and the item for the others.
    p.rca = tipo == tmaRCADistribuicao || tipo == tmaRCACategoria ? membro : item;
    // Zero is the statement's "no filter" value, so a dimension the type does not use must stay 0
    // or it would narrow the invoices.
    p.distribuicao = tipo == tmaRCADistribuicao ? item : 0;
    p.categoria = tipo == tmaRCACategoria ? item : 0;
    p.empresa = empresa;
    // The goal's own dates go in unshifted; ValoresHistoricoMeta does the shift, and shifting here
    // as well would move the comparison two months back.
    p.inicio = inicio;
    p.fim = fim;
    return p;
}

// Order of the list: type, representative, distribution, category, company, goal start and end,
// comparison start and end. A goal from 1 to 31 March 2024 binds those March dates to :5 and :6,
// and 1 and 29 February to :7 and :8.
QVariantList ValoresHistoricoMeta(const TParametrosHistoricoMeta &p)
{
    // the company filter is off for the all-companies type
    const int empresa = p.tipo == tmaRCA ? 0 : p.empresa;
    // The type travels as its number and the statement tests it against 1, 2 and 3, so renumbering
    // TipoMetaAtacado would change the grouping without any error here.
    return {int(p.tipo), p.rca, p.distribuicao, p.categoria, empresa, p.inicio, p.fim, UmMesAntes(p.inicio), UmMesAntes(p.fim)};
}

namespace {

// The fat step reads the invoices once over a span wide enough for all the windows, and v, md and
// b each cut their own dates from it; a wider window in one of them needs a wider span in fat. For
// a March 2024 goal the span starts on 1 December 2023 and ends on 31 March, plus the current
// month. The final rows come from v, so an item with no invoice in the comparison period gives no
// row, whatever the joined steps hold.
QString TextoHistoricoMeta()
{
    // Ratios test their divisor first and give 0 when it is not positive, except the average
    // ticket, which falls back to the invoiced amount; invoicing 4500 against a goal of 5000 gives
    // a coverage of 90.00. The suggestion takes the first base that is not zero and adds 10
    // percent: a quarter average of 3000 suggests 3300.00 as HISTORICO; with no average, period
    // invoicing of 2000 suggests 2200.00 as PERIODO; then come the peers, and last 0 as SEM_BASE.
    // The coalesce and the case that names the origin must keep the same order.
    return QStringLiteral(R"SQL(
with p as (
  select cast(:0 as integer) as t, cast(:1 as integer) as r, cast(:2 as integer) as d, cast(:3 as integer) as c,
         cast(:4 as integer) as e, cast(:5 as date) as i, cast(:6 as date) as f, cast(:7 as date) as ia, cast(:8 as date) as fa
),
fat as (
  -- only the view's columns read below: the joins of the others (party names, location,
  -- payment plan, department, section...) are left out of the plan
  select f.fat_nf_cod, f.fat_par_cod, f.fat_pro_cod, f.fat_rca_cod, f.fat_nf_dtemi,
         f.fat_vl, f.fat_vltab, f.fat_vl_dc,
         f.fat_custo, f.fat_custo_bo, f.fat_custo_tr, f.fat_custo_dc,
         f.fat_custoreal, f.fat_custoreal_bo, f.fat_custoreal_tr, f.fat_custoreal_dc,
         f.fat_cmv, f.fat_cmv_bo, f.fat_cmv_tr, f.fat_cmv_dc,
         fo.forn_distri_cod, dt.distri_des, pc.pardcad,
         case cast(:0 as integer) when 1 then fo.forn_distri_cod when 2 then f.fat_cat_cod else f.fat_rca_cod end as aprcod,
         case cast(:0 as integer) when 1 then dt.distri_des when 2 then f.fat_cat_des else f.fat_rca_des end as aprdes,
         f.fat_opnftipo_cod in ('VE', 'VI', 'VV') as venda
    from p
    join sd.vw_fat f on (f.fat_nf_dtemi between least(cast(:7 as date), (cast(:5 as date) - interval '3 months')::date) and greatest(cast(:8 as date), cast(:6 as date))
                         or f.fat_nf_dtemi between date_trunc('month', current_date)::date and current_date)
                    and (cast(:4 as integer) = 0 or f.fat_emp_cod = cast(:4 as integer))
                    and (cast(:1 as integer) = 0 or f.fat_rca_cod = cast(:1 as integer))
                    and (cast(:3 as integer) = 0 or f.fat_cat_cod = cast(:3 as integer))
    join cli on cli.cliparcod = f.fat_par_cod
    join par pc on pc.parcod = f.fat_par_cod
    join forn fo on fo.forparcod = f.fat_forn_cod
    left join distri dt on dt.distri_cod = fo.forn_distri_cod
   where f.fat_opnftipo_cod in ('VE', 'VI', 'VV', 'BO', 'DC', 'TR')
     and coalesce(f.fat_nf_sta, '') <> 'EX'
     and (cast(:2 as integer) = 0 or fo.forn_distri_cod = cast(:2 as integer))
),
v as (
  select fat.aprcod, max(fat.aprdes) as aprdes, fat.fat_rca_cod,
         sum(fat.fat_vl) as fat_vl, sum(fat.fat_vltab) as vltab, sum(fat.fat_vl) - sum(fat.fat_vl_dc) as venliq_vl,
         sum(fat.fat_custo) + sum(fat.fat_custo_bo) + sum(fat.fat_custo_tr) - sum(fat.fat_custo_dc) as custototal,
         sum(fat.fat_custoreal) + sum(fat.fat_custoreal_bo) + sum(fat.fat_custoreal_tr) - sum(fat.fat_custoreal_dc) as custorealtotal,
         sum(fat.fat_cmv) + sum(fat.fat_cmv_bo) + sum(fat.fat_cmv_tr) - sum(fat.fat_cmv_dc) as cmvtotal,
         round(sum(fat.fat_vl) / greatest(current_date - cast(:5 as date), 1) * (cast(:6 as date) - cast(:5 as date)), 2) as proj_venda,
         count(distinct case when fat.venda then fat.fat_nf_cod end) as qt_ped,
         count(case when fat.venda then fat.fat_pro_cod end) as qt_pro_ped,
         count(distinct case when fat.venda then fat.fat_par_cod end) as qt_cli_pos,
         count(distinct case when fat.venda then fat.fat_pro_cod end) as qt_pro_pos,
         count(distinct case when fat.venda and fat.pardcad::date between (cast(:5 as date) - interval '6 months')::date and cast(:6 as date)
                             then fat.fat_par_cod end) as qt_cli_novo
    from fat cross join p
   where fat.fat_nf_dtemi between cast(:7 as date) and cast(:8 as date)
   group by fat.aprcod, fat.fat_rca_cod, cast(:5 as date), cast(:6 as date)
),
mt as (
  select mi.metaiitemcod, avg(mi.metaiobjvl) as vl
    from p
    join meta m on m.metadtini <= cast(:5 as date) and m.metadtfim >= cast(:6 as date)
    join metai mi on mi.metaimetacod = m.metacod and (cast(:0 as integer) <> 3 or mi.metaigrupocod = 0)
   group by mi.metaiitemcod
),
pro as (
  select count(distinct e.estprocod) as qt_pro
    from p
    join est e on e.estdispven = 'S' and coalesce(e.estforalinha, 'N') <> 'S' and (cast(:4 as integer) = 0 or e.estempparcod = cast(:4 as integer))
    join pro pr on pr.procod = e.estprocod and (cast(:3 as integer) = 0 or pr.procatcod = cast(:3 as integer))
    join fpe fp on fp.fpeprocod = e.estprocod and fp.fpeempparcod = e.estempparcod and fp.fpetipo = 'P'
    join forn fo on fo.forparcod = fp.fpeforparcod and (cast(:2 as integer) = 0 or fo.forn_distri_cod = cast(:2 as integer))
   where exists (select 1 from preco pc
                   join clilp cl on cl.clilplpcod = pc.precolpcod and cl.clilplpcod > 0
                   join cli c on c.cliparcod = cl.clilpcliparcod
                   join par cp on cp.parcod = c.cliparcod and cp.parsit = 'A'
                  where pc.precoprocod = e.estprocod and pc.precodisp = 'S'
                    and (cast(:1 as integer) = 0 or c.clircaparcod = cast(:1 as integer)
                         or exists (select 1 from clirca x where x.clircacliparcod = c.cliparcod and x.clircarcaparcod = cast(:1 as integer))))
     and exists (select 1 from nfi n join nf on nf.nfcod = n.nfinfcod
                  where n.nfiprocod = e.estprocod
                    and nf.nfcadhorario >= (cast(:5 as date) - interval '6 months') and nf.nfcadhorario < cast(:6 as date) + 1)
),
cr as (
  select c.clircaparcod as rca, count(distinct c.cliparcod) as qt_cli
    from p
    join cli c on true
    join par cp on cp.parcod = c.cliparcod and cp.parsit = 'A'
   -- every row of v is the representative's when one is given: only its portfolio is counted
   where (cast(:1 as integer) = 0 or c.clircaparcod = cast(:1 as integer))
     and exists (select 1 from nf where nf.nfparcod = c.cliparcod
                    and nf.nfcadhorario >= (cast(:5 as date) - interval '6 months') and nf.nfcadhorario < cast(:6 as date) + 1)
   group by c.clircaparcod
),
md as (
  select fat.aprcod, round(sum(fat.fat_vl) / 3, 2) as med_trim
    from fat cross join p
   where fat.venda and fat.fat_nf_dtemi between (cast(:5 as date) - interval '3 months')::date and cast(:6 as date)
   group by fat.aprcod
),
b as (
  select fat.aprcod, sum(fat.fat_vl) as fat_vl_atual
    from fat
   where fat.fat_nf_dtemi between date_trunc('month', current_date)::date and current_date
   group by fat.aprcod
)
select v.aprcod, v.aprdes,
       coalesce(b.fat_vl_atual, 0) as fat_vl_atual,
       v.fat_vl, v.venliq_vl,
       coalesce(mt.vl, 0) as vl_meta,
       case when coalesce(mt.vl, 0) > 0 then round(v.fat_vl / mt.vl * 100, 2) else 0 end as cob_meta,
       coalesce(cr.qt_cli, 0) as qt_cli, v.qt_cli_pos, pro.qt_pro, v.qt_pro_pos,
       case when v.qt_ped > 0 then round(v.fat_vl / v.qt_ped, 2) else v.fat_vl end as tk_med,
       coalesce(md.med_trim, 0) as med_trim,
       v.proj_venda, v.qt_ped,
       case when coalesce(cr.qt_cli, 0) > 0 then round(v.qt_cli_pos * 100.0 / cr.qt_cli, 2) else 0 end as perc_cli_pos,
       v.qt_cli_novo,
       case when pro.qt_pro > 0 then round(v.qt_pro_pos * 100.0 / pro.qt_pro, 2) else 0 end as perc_pro_pos,
       case when v.vltab > 0 then round((1 - v.fat_vl / v.vltab) * 100, 2) else 0 end as desc_flex,
       case when v.custototal > 0 then round((v.venliq_vl - v.custototal) / v.custototal * 100, 2) else 0 end as markup,
       case when v.venliq_vl > 0 then round((v.venliq_vl - v.cmvtotal) / v.venliq_vl * 100, 2) else 0 end as margem,
       case when v.qt_ped > 0 then ceil(v.qt_pro_ped * 1.0 / v.qt_ped) else 0 end as med_itens,
       round(coalesce(nullif(coalesce(md.med_trim, 0), 0), nullif(v.fat_vl, 0), nullif(coalesce(pa.med_pares, 0), 0), 0) * 1.10, 2) as sug_meta,
       case when coalesce(md.med_trim, 0) > 0 then 'HISTORICO'
            when v.fat_vl > 0 then 'PERIODO'
            when coalesce(pa.med_pares, 0) > 0 then 'PARES'
            else 'SEM_BASE' end as sug_origem,
       coalesce(pa.med_pares, 0) as med_pares,
       coalesce(pa.qt_pares, 0) as qt_pares
  from v
 cross join p
 cross join pro
  left join mt on mt.metaiitemcod = v.aprcod
  left join cr on cr.rca = v.fat_rca_cod
  left join md on md.aprcod = v.aprcod
  -- peers of the representative (the group member for types 1 and 2), read only when the
  -- suggestion has neither a quarter average nor period invoicing to stand on
  left join lateral f_meta_pares(case when coalesce(md.med_trim, 0) = 0 and v.fat_vl = 0
                                      then case when cast(:0 as integer) in (1, 2) then cast(:1 as integer) else v.aprcod end end,
                                 cast(:4 as integer), cast(:5 as date), cast(:6 as date)) pa on true
  left join b on b.aprcod = v.aprcod
 order by v.aprdes
)SQL");
}

} // namespace

// The text is built and registered by the static's initializer, which runs once even if two
// threads arrive together. Registration comes before the return, so no caller can get the text
// ahead of it.
QString SQLHistoricoMeta()
{
    // Planned with its values on every run, never on a kept plan: the "(parameter = 0 or column =
    // parameter)" filters (company, representative, category) leave a generic plan no index but
    // the days', so after a few runs the server's plan read every company's invoices of the
    // window and kept the one representative's (334 279 invoices for 3 425 at 5 000 000 lines,
    // 2.5x the time of the plan made with the values).
    static const QString sql = [] {
        const QString texto = TextoHistoricoMeta();
        PlanejarComValores(texto);
        return texto;
    }();
    return sql;
}

// Each campo has to match an alias of the final select. The statement also returns columns not
// listed here, such as markup, margem and sug_meta, so a missing entry does not mean a missing
// value.
const QList<TColunaHistoricoMeta> &ColunasHistoricoMeta()
{
    // Static, so the returned reference stays valid after the call. The flag is false for the four
    // counts and true for the amounts and the coverage percentage.
    static const QList<TColunaHistoricoMeta> colunas = {
        {QStringLiteral("fat_vl_atual"), QStringLiteral("Fat. Mês Atual"), true},
        {QStringLiteral("fat_vl"), QStringLiteral("Faturado"), true},
        {QStringLiteral("vl_meta"), QStringLiteral("Vl.Meta"), true},
        {QStringLiteral("cob_meta"), QStringLiteral("Cob.Meta"), true},
        {QStringLiteral("qt_cli"), QStringLiteral("Qtde.Clientes"), false},
        {QStringLiteral("qt_cli_pos"), QStringLiteral("Clientes Pos."), false},
        {QStringLiteral("qt_pro"), QStringLiteral("Qtde.Produtos"), false},
        {QStringLiteral("qt_pro_pos"), QStringLiteral("Produtos Pos."), false},
        {QStringLiteral("tk_med"), QStringLiteral("Ticket M."), true},
        {QStringLiteral("med_trim"), QStringLiteral("Media Tri."), true},
    };
    return colunas;
}
