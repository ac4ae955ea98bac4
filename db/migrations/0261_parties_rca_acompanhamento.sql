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

-- Days a title is overdue, as f_atraso gives them; resolved when called, like the charges below.
create or replace function f_creceb_atraso(p_dbai timestamp, p_dvenc timestamp, p_dpag timestamp)
returns integer
language plpgsql stable
as $$
begin
    return f_atraso(p_dbai, p_dvenc, p_dpag);
end;
$$;

-- Charges of a late receivable: its body is db/functions/f_creceb_juros.sql, installed after
-- the migrations; this first form only lets the view below be built here.
create or replace function f_creceb_juros(p_emp integer, p_dvenc timestamp, p_valor numeric, p_tipo text, p_dpag timestamp)
returns numeric
language plpgsql stable
as $$
begin
    return null;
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
       f_creceb_atraso(d.docdbai, d.docdvenc, d.docdpag)          as creceb_atraso,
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

