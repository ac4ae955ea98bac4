-- What the representative's follow-up pages and debit/credit panel read: receivable titles
-- with their debtor, charge type and representative, table prices of order and invoice
-- items, the invoiced-sales view with the customer's name and the exchange and bonus values,
-- the receivables view, the days-overdue function and the debit/credit function. Objects
-- owned by later modules are created here only when missing (functions and views when no
-- other migration made them first), so their owners' migrations extend or replace them.

alter table doc
    add column if not exists docdevparcod     integer,
    add column if not exists docrcaparcod     integer,
    add column if not exists doctccod         integer,
    add column if not exists docdemi          timestamp,
    add column if not exists docdlan          timestamp,
    add column if not exists docdbai          timestamp,
    add column if not exists docdpag          timestamp,
    add column if not exists doc_notafiscal   integer,
    add column if not exists docparc          varchar(5),
    add column if not exists docnum           varchar(20),
    add column if not exists docbancod        integer,
    add column if not exists docag            varchar(10),
    add column if not exists doccc            varchar(15),
    add column if not exists doc_cart_codigo  integer default 1;
create index if not exists doc_empresa_rca on doc (docempparcod, docrcaparcod);
create index if not exists doc_devedor on doc (docdevparcod);

alter table pvi add column if not exists pvivltab numeric(15,6);
alter table nfi add column if not exists nfivltab numeric(15,6);
create index if not exists nf_rca on nf (nfrcaparcod);

-- sd.vw_fat gains the customer's name and the exchange and bonus value of each item, added
-- after whatever columns it has by now.
do $$
begin
    if not exists (select 1 from information_schema.columns
                    where table_schema = 'sd' and table_name = 'vw_fat' and column_name = 'fat_vl_tr') then
        execute 'create or replace view sd.vw_fat as select v.*, '
             || 'cast(fp.pardes as varchar(80)) as fat_par_des, '
             || 'case when v.fat_opnf_tipo = ''TR'' then v.fat_vl else 0 end as fat_vl_tr, '
             || 'case when v.fat_opnf_tipo = ''BV'' then v.fat_vl else 0 end as fat_vl_bo '
             || 'from (' || rtrim(pg_get_viewdef('sd.vw_fat'::regclass), '; ') || ') v '
             || 'left join par fp on fp.parcod = v.fat_par_cod';
    end if;
end;
$$;

-- Days a title is overdue: for an open title from its due date to today, for a settled one
-- to its payment date (or, without one, its settlement date); never below 0.
do $$
begin
    if to_regprocedure('f_atraso(timestamp, timestamp, timestamp)') is null then
        execute $f$
create function f_atraso(p_dbai timestamp, p_dvenc timestamp, p_dpag timestamp)
returns integer
language sql stable
as $b$
    select case
               when p_dvenc is null then 0
               when p_dbai is null then greatest(current_date - p_dvenc::date, 0)
               else greatest(coalesce(p_dpag, p_dbai)::date - p_dvenc::date, 0)
           end
$b$;
$f$;
    end if;
end;
$$;

-- Charges of a late receivable, as f_calc_juros gives them; resolved when called, so the view
-- below does not depend on the order in which the server functions are installed.
create or replace function f_creceb_juros(p_emp integer, p_dvenc timestamp, p_valor numeric, p_tipo text, p_dpag timestamp)
returns numeric
language plpgsql stable
as $$
begin
    return f_calc_juros(p_emp, p_dvenc, p_valor, p_tipo, p_dpag);
end;
$$;

-- Receivable titles per debtor.
do $$
begin
    if to_regclass('sd.vw_creceb') is null then
        execute $v$
create view sd.vw_creceb as
select d.docempparcod                                             as creceb_emp_cod,
       d.doccod                                                   as creceb_cod,
       d.docdevparcod                                             as creceb_dev_cod,
       d.doc_notafiscal                                           as creceb_nfnum,
       coalesce(d.docparc, '')                                    as creceb_parc,
       d.docdbai                                                  as creceb_bai_dt,
       cast('EFETIVADO' as varchar(20))                           as creceb_situacao,
       d.docnum                                                   as creceb_docnum,
       coalesce(d.docdemi, d.docdlan)                             as creceb_dtemi,
       d.docdlan                                                  as creceb_dtlan,
       d.docdvenc                                                 as creceb_dtvenc,
       d.docdpag                                                  as creceb_dtpag,
       d.docdbai                                                  as creceb_dtbai,
       t.tctdoc                                                   as creceb_tc_tdoc,
       d.doctccod                                                 as creceb_tc_cod,
       t.tcdes                                                    as creceb_tc_des,
       d.docv                                                     as creceb_vl,
       f_atraso(d.docdbai, d.docdvenc, d.docdpag)                 as creceb_atraso,
       d.docv                                                     as creceb_vlcomdesc,
       d.docv                                                     as creceb_vlprinc,
       f_creceb_juros(d.docempparcod, d.docdvenc, d.docv, 'J', d.docdpag) as creceb_vljuros,
       cast(0 as numeric(15,2))                                   as creceb_vlmulta,
       f_creceb_juros(d.docempparcod, d.docdvenc, d.docv, 'M', d.docdpag) as creceb_vlatual,
       b.bandes                                                   as creceb_ban_des,
       d.docag                                                    as creceb_cheq_agencia,
       d.doccc                                                    as creceb_cheq_contacorr,
       cast(null as varchar(20))                                  as creceb_nossonum,
       cast(null as integer)                                      as creceb_tcban_cod,
       cast(null as varchar(60))                                  as creceb_tcban_des,
       cast(0 as numeric(15,2))                                   as creceb_vlprotesto,
       cast(null as varchar(60))                                  as creceb_orgaoprotesto,
       cast(null as varchar(80))                                  as creceb_avalista,
       cast(null as text)                                         as creceb_obs,
       d.docsta                                                   as creceb_sta,
       d.doctipo                                                  as creceb_tipo
  from doc d
  left join tc t on t.tccod = d.doctccod
  left join ban b on b.bancod = d.docbancod
 where d.doctipo in ('CRC', 'CRO')
$v$;
    end if;
end;
$$;

-- Debit and credit of representatives in a company since each one's start date: for open
-- orders, and for invoiced, returned, bonus and exchange invoices, the value at table
-- prices, the value sold, the difference (the debit or credit) and its percentage of the
-- table value. Returns and exchanges/bonuses count against the representative (bonuses and
-- exchanges only when rca_usa_bonif_troca_dc = 'S'). The balance adds the special limit
-- granted (dc_vlextra) and the bonus of rca_debcred_perc_bonus % on the orders and invoices.
-- Arguments: company, representative (null: all), period start and end (null: the
-- representative's own start date, no end), supervisor (null: any).
do $$
begin
    if to_regprocedure('f_calc_debcred(integer, integer, date, date, integer)') is null then
        execute $f$
create function f_calc_debcred(p_emp integer, p_rca integer, p_dtini date, p_dtfim date, p_sup integer)
returns table (
    dc_rca_cod integer,
    dc_pv_vltab numeric, dc_pv_vl numeric, dc_pv_vldebcred numeric, dc_pv_percdebcred numeric,
    dc_fat_vltab numeric, dc_fat_vl numeric, dc_fat_vldebcred numeric, dc_fat_percdebcred numeric,
    dc_devol_vltab numeric, dc_devol_vl numeric, dc_devol_vldebcred numeric, dc_devol_percdebcred numeric,
    dc_bonif_vltab numeric, dc_bonif_vl numeric, dc_bonif_vldebcred numeric, dc_bonif_percdebcred numeric,
    dc_troca_vltab numeric, dc_troca_vl numeric, dc_troca_vldebcred numeric, dc_troca_percdebcred numeric,
    dc_saldo numeric, dc_vlextra numeric, dc_bonus_pv_vl numeric, dc_bonus_nf_vl numeric)
language sql stable
as $b$
with r as (
    select rcaparcod,
           coalesce(p_dtini, rca_d_debcred, date '1900-01-01') as dtini,
           coalesce(rcadclimite, 0) as limite,
           coalesce(rca_debcred_perc_bonus, 0) as percbonus,
           coalesce(rca_usa_bonif_troca_dc, 'N') = 'S' as usa_bt
      from rca
     where (p_rca is null or rcaparcod = p_rca)
       and (p_sup is null or rcasupparcod = p_sup)
),
ped as (
    select pv.pvrcaparcod as rca,
           sum(round(pvi.pviqtde * coalesce(pvi.pvivltab, 0), 2)) as vltab,
           sum(round(pvi.pviqtde * pvi.pvivlven, 2)) as vl
      from pv
      join pvi on pvi.pvipvcod = pv.pvcod
      join r on r.rcaparcod = pv.pvrcaparcod
     where pv.pvempparcod = p_emp
       and pv.pvsta not in ('FT', 'EX', 'RJ', 'RE')
       and pv.pvcadhorario::date >= r.dtini
       and (p_dtfim is null or pv.pvcadhorario::date <= p_dtfim)
     group by pv.pvrcaparcod
),
nota as (
    select nf.nfrcaparcod as rca, opnf.opnftopnfcod as tipo,
           sum(round(nfi.nfiqtde * coalesce(nfi.nfivltab, 0), 2)) as vltab,
           sum(nfi.nfivl) as vl
      from nf
      join nfi on nfi.nfinfcod = nf.nfcod
      join opnf on opnf.opnfcod = nf.nfopnfcod
      join r on r.rcaparcod = nf.nfrcaparcod
     where nf.nfempparcod = p_emp
       and nf.nfsta <> 'EX'
       and opnf.opnfsta <> 'C'
       and opnf.opnftopnfcod in ('VE', 'DC', 'BV', 'TR')
       and coalesce(nf.nfdtemi, nf.nfcadhorario::date) >= r.dtini
       and (p_dtfim is null or coalesce(nf.nfdtemi, nf.nfcadhorario::date) <= p_dtfim)
     group by nf.nfrcaparcod, opnf.opnftopnfcod
),
g as (
    select r.rcaparcod, r.limite, r.percbonus, r.usa_bt,
           coalesce(ped.vltab, 0) as pv_tab, coalesce(ped.vl, 0) as pv_vl,
           coalesce(ve.vltab, 0) as fat_tab, coalesce(ve.vl, 0) as fat_vl,
           coalesce(dc.vltab, 0) as dev_tab, coalesce(dc.vl, 0) as dev_vl,
           coalesce(bv.vltab, 0) as bon_tab, coalesce(bv.vl, 0) as bon_vl,
           coalesce(tr.vltab, 0) as tro_tab, coalesce(tr.vl, 0) as tro_vl
      from r
      left join ped on ped.rca = r.rcaparcod
      left join nota ve on ve.rca = r.rcaparcod and ve.tipo = 'VE'
      left join nota dc on dc.rca = r.rcaparcod and dc.tipo = 'DC'
      left join nota bv on bv.rca = r.rcaparcod and bv.tipo = 'BV'
      left join nota tr on tr.rca = r.rcaparcod and tr.tipo = 'TR'
),
d as (
    select g.*,
           g.pv_vl - g.pv_tab as pv_dc,
           g.fat_vl - g.fat_tab as fat_dc,
           g.dev_tab - g.dev_vl as dev_dc,
           case when g.usa_bt then -g.bon_vl else 0 end as bon_dc,
           case when g.usa_bt then -g.tro_vl else 0 end as tro_dc,
           round(g.pv_vl * g.percbonus / 100, 2) as bonus_pv,
           round(g.fat_vl * g.percbonus / 100, 2) as bonus_nf
      from g
)
select d.rcaparcod,
       d.pv_tab, d.pv_vl, d.pv_dc, case when d.pv_tab = 0 then 0 else round(d.pv_dc * 100 / d.pv_tab, 2) end,
       d.fat_tab, d.fat_vl, d.fat_dc, case when d.fat_tab = 0 then 0 else round(d.fat_dc * 100 / d.fat_tab, 2) end,
       d.dev_tab, d.dev_vl, d.dev_dc, case when d.dev_tab = 0 then 0 else round(d.dev_dc * 100 / d.dev_tab, 2) end,
       d.bon_tab, d.bon_vl, d.bon_dc, case when d.bon_tab = 0 then 0 else round(d.bon_dc * 100 / d.bon_tab, 2) end,
       d.tro_tab, d.tro_vl, d.tro_dc, case when d.tro_tab = 0 then 0 else round(d.tro_dc * 100 / d.tro_tab, 2) end,
       d.limite + d.pv_dc + d.fat_dc + d.dev_dc + d.bon_dc + d.tro_dc + d.bonus_pv + d.bonus_nf,
       d.limite, d.bonus_pv, d.bonus_nf
  from d
$b$;
$f$;
    end if;
end;
$$;
