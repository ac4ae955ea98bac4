-- The cash book: the statement's views over live movements (status "B"), the bank-statement
-- lines a bank box is reconciled against, the history of reversed closings, and the indexes
-- the balances read: a box's balance starts from its latest closing (cxfsaldo) and adds only
-- the live movements after it, so no statement scans a box's whole history.

create index if not exists cxmv_caixa_conc_vivo on cxmv (cxmvcxcod, cxmv_d_conc) include (cxmvtipo, cxmvv) where cxmvsta = 'B';
create index if not exists cxf_caixa_fechamento on cxf (cxfcxcod, cxfdfech);

-- bank-statement lines of a bank box; cxmvofxtrntype is "C" or "D"
create sequence if not exists seq_cxmvofx;
create table if not exists cxmvofx (
    cxmvofxcod        integer primary key default nextval('seq_cxmvofx'),
    cxmvofxempparcod  integer not null,
    cxmvofxcxcod      integer not null,
    cxmvofxtrntype    char(1) not null check (cxmvofxtrntype in ('C', 'D')),
    cxmvofxdtposted   timestamp not null,
    cxmvofxtrnamt     numeric(15,2) not null default 0 check (cxmvofxtrnamt >= 0),
    cxmvofxchecknum   varchar(30) not null default '',
    cxmvofxmemo       varchar(254) not null default '',
    cxmvofxfitid      varchar(60)
);
create index if not exists cxmvofx_caixa_data on cxmvofx (cxmvofxcxcod, cxmvofxdtposted);

-- the statement line a movement was reconciled against
alter table cxmv add column if not exists cxmvcxmvofxcod integer;
create index if not exists cxmv_linha_ofx on cxmv (cxmvcxmvofxcod) where cxmvcxmvofxcod is not null;

-- closings taken back by a closing reversal, with who reversed them and when
create sequence if not exists seq_hcxf;
create table if not exists hcxf (
    hcxfid            integer primary key default nextval('seq_hcxf'),
    hcxfcxempparcod   integer not null,
    hcxfcxcod         integer not null,
    hcxfdlanc         timestamp,
    hcxfdfech         timestamp not null,
    hcxfsaldo         numeric(15,2) not null default 0,
    hcxffunparcod     integer,
    hcxffun_estornou  integer,
    hcxfdata_estorno  timestamp not null default localtimestamp
);
create index if not exists hcxf_caixa on hcxf (hcxfcxempparcod, hcxfcxcod, hcxfdfech);

create schema if not exists sd;

-- one row per live movement, value positive and signed by its nature (cxmvtipo)
create or replace view sd.vw_cxmv_dados as
select m.cxmvcod                                                      as id,
       m.cxmvempparcod                                                as filial_id,
       m.cxmvcxcod                                                    as caixa_id,
       cx.cxdes                                                       as caixa,
       m.cxmvv                                                        as vl,
       case m.cxmvtipo when 'C' then m.cxmvv else -m.cxmvv end        as vlnat,
       cast(case m.cxmvtipo when 'C' then 'CREDITO' else 'DEBITO' end as varchar(7)) as natureza,
       m.cxmv_d_conc                                                  as dtconc,
       m.cxmvdlanc                                                    as dtlan,
       coalesce(m.cxmvtccod, d.doctccod)                              as cobranca_id,
       tc.tctdoc                                                      as tipocobranca,
       d.docparc                                                      as parc,
       coalesce(nullif(trim(m.cxmvnumdoc), ''), d.docnum)             as numdocumento,
       p.parcod                                                       as parceiro_id,
       p.pardes                                                       as parceiro,
       m.cxmv_conta_id                                                as conta_id,
       ct.conta_descricao                                             as conta,
       ct.conta_codigo                                                as conta_codigo,
       ct.conta_conta_contabil                                        as conta_contabil,
       d.docdvenc                                                     as conta_dvenc,
       d.docdemi                                                      as conta_dtemi,
       m.cxmv_cc_id                                                   as cc_id,
       cc.cc_descricao                                                as cc,
       m.cxmvobs                                                      as observacao,
       f.pardes                                                       as funcionario,
       t.tcxmvdes                                                     as tipo_movimento,
       t.tcxmvsigla                                                   as sigla_movimento,
       m.cxmvcheckdt                                                  as checkdt,
       m.cxmvcheckusuparcod                                           as chack_funcionario_id,
       d.doc_notafiscal                                               as doc_notafiscal,
       ct.conta_gc_id                                                 as grupoconta_id,
       g.gc_descricao                                                 as grupoconta,
       m.cxmvdoccod                                                   as doc_id
  from cxmv m
  join cx on cx.cxcod = m.cxmvcxcod
  left join doc d on d.doccod = m.cxmvdoccod and d.docempparcod = m.cxmvempparcod
  left join tc on tc.tccod = coalesce(m.cxmvtccod, d.doctccod)
  left join lateral (select c.cprparcod from cde join cpr c on c.cprcod = cde.cdecprpgcprcod and c.cprempparcod = cde.cdecprpgcprempparcod
                      where cde.cdedoccod = d.doccod limit 1) as dp on true
  left join par p on p.parcod = dp.cprparcod
  left join conta ct on ct.conta_id = m.cxmv_conta_id
  left join grupo_conta g on g.gc_id = ct.conta_gc_id
  left join centro_custo cc on cc.cc_id = m.cxmv_cc_id
  left join par f on f.parcod = m.cxmvfunparcod
  left join tcxmv t on t.tcxmvcod = m.cxmvtcxmvcod
 where m.cxmvsta = 'B';

-- the same rows under the summaries' names
create or replace view sd.vw_cxmv as
select id            as cxmv_cod,
       filial_id     as cxmv_emp_cod,
       caixa_id      as cxmv_cx_cod,
       caixa         as cxmv_cx_des,
       vl            as cxmv_vl,
       vlnat         as cxmv_vlnat,
       natureza      as cxmv_natureza,
       dtconc        as cxmv_dtconc,
       dtlan         as cxmv_dtlan,
       cobranca_id   as cxmv_tc_cod,
       tipocobranca  as cxmv_tc_tdoc,
       parc          as cxmv_parc,
       numdocumento  as cxmv_numdoc,
       parceiro_id   as cxmv_par_cod,
       parceiro      as cxmv_par_des,
       grupoconta_id as cxmv_grupoconta_cod,
       grupoconta    as cxmv_grupoconta_des,
       conta_id      as cxmv_conta_cod,
       conta         as cxmv_conta_des,
       cc_id         as cxmv_cc_cod,
       cc            as cxmv_cc_desc,
       observacao    as cxmv_obs,
       funcionario   as cxmv_fun_des,
       tipo_movimento as cxmv_tcxmv_desc,
       natureza      as cxmv_tipo,
       checkdt       as cxmv_checkdt,
       chack_funcionario_id as cxmv_check_par_cod,
       doc_notafiscal
  from sd.vw_cxmv_dados;

-- per company, box and conciliation day: signed total, entries and exits of the live movements
create or replace view sd.vw_fech_caixa as
select e.empparcod                                           as cliente_id,
       m.cxmvempparcod                                       as filial_id,
       pe.pardes                                             as filial,
       pe.parfan                                             as fantasiafilial,
       m.cxmv_d_conc                                         as dtmov,
       m.cxmvcxcod                                           as caixa_id,
       sum(case m.cxmvtipo when 'C' then m.cxmvv else -m.cxmvv end) as vlmov,
       sum(case m.cxmvtipo when 'C' then m.cxmvv else 0 end) as vlentrada,
       sum(case m.cxmvtipo when 'C' then 0 else m.cxmvv end) as vlsaida
  from cxmv m
  left join emp e on e.empparcod = m.cxmvempparcod
  left join par pe on pe.parcod = m.cxmvempparcod
 where m.cxmvsta = 'B' and m.cxmv_d_conc is not null
 group by e.empparcod, m.cxmvempparcod, pe.pardes, pe.parfan, m.cxmv_d_conc, m.cxmvcxcod;

-- the cash flow: live movements on their conciliation day (what happened), open titles on
-- their due day from today on (what is expected) and open receivables already overdue
-- ("ENTRADA_INADIMPLENTE", shown apart and never part of a balance)
create or replace view sd.vw_fluxo_caixa as
select m.cxmvempparcod as empresa_id, m.cxmv_d_conc as dt,
       cast(case m.cxmvtipo when 'C' then 'ENTRADA' else 'SAIDA' end as varchar(20)) as tipo,
       cast(coalesce(ct.conta_descricao, 'MOVIMENTO DE CAIXA') as varchar(100)) as descricao,
       m.cxmvv as vl
  from cxmv m
  left join conta ct on ct.conta_id = m.cxmv_conta_id
 where m.cxmvsta = 'B' and m.cxmv_d_conc is not null
union all
select d.docempparcod, cast(d.docdvenc as date),
       cast(case when d.doctipo like 'CR%' then
                     case when cast(d.docdvenc as date) < current_date then 'ENTRADA_INADIMPLENTE' else 'ENTRADA' end
                 else 'SAIDA' end as varchar(20)),
       cast(coalesce(ct.conta_descricao, case when d.doctipo like 'CR%' then 'TÍTULOS A RECEBER' else 'TÍTULOS A PAGAR' end) as varchar(100)),
       d.docv
  from doc d
  left join conta ct on ct.conta_id = d.doc_conta_id
 where d.docsta not in ('EX', 'RN', 'BA', 'DD') and d.docdvenc is not null and (d.doctipo like 'CR%' or d.doctipo like 'CP%')
   and (d.doctipo like 'CR%' or cast(d.docdvenc as date) >= current_date);
