-- The statement's party: a manual entry (no document) shows the party typed on the movement
-- (cxmvparcod), a document of a title the title's party, and a document without title its
-- debtor (docdevparcod). Same columns as before: the summaries' view is untouched.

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
  left join par p on p.parcod = case when d.doccod is null then m.cxmvparcod else coalesce(dp.cprparcod, d.docdevparcod) end
  left join conta ct on ct.conta_id = m.cxmv_conta_id
  left join grupo_conta g on g.gc_id = ct.conta_gc_id
  left join centro_custo cc on cc.cc_id = m.cxmv_cc_id
  left join par f on f.parcod = m.cxmvfunparcod
  left join tcxmv t on t.tcxmvcod = m.cxmvtcxmvcod
 where m.cxmvsta = 'B';
