-- sd.vw_fat, the invoiced sales every goal, commission, portfolio and proposal reader sums:
-- one row per invoice item line, defined whole here (the wrappers of migrations 0190, 0261
-- and 2202 are folded in, their columns kept in place). What each column means and where it
-- comes from is written down in docs/decisoes.md ("Invoiced sales view").
--   values: fat_vl is the line value, except on customer returns ("DC"), whose value goes to
--           fat_vl_dc with 0 in fat_vl; bonus ("BO") and exchange ("TR") lines repeat their
--           value in fat_vl_bo and fat_vl_tr.
--   costs:  per base unit on the line (nficustocompra purchase cost, nficustoreal real cost,
--           nfipvcme average cost of goods sold) times the base units; the part of a line
--           lands in the column of its type (sale lines in fat_custo, bonus in fat_custo_bo,
--           exchange in fat_custo_tr, returns in fat_custo_dc), so a cost column set adds up
--           to the cost of every line.
--   commission: the percentage frozen on the line from its order (nfipcrceperccom); a return
--           carries, in fat_rca_perccom_dc, the percentage of the same product on the invoice
--           it returns (its own when it names none). Return penalty rule: a return takes back
--           the commission it earned and nothing beyond it, so fat_penalidade_dc is 0.
drop view if exists sd.vw_est;
drop view if exists sd.vw_fat;

create view sd.vw_fat as
select nf.nfcod                                               as fat_nf_cod,
       nf.nfnum                                               as fat_nf_num,
       nf.nfserie                                             as fat_nf_serie,
       nf.nfempparcod                                         as fat_emp_cod,
       nf.nfparcod                                            as fat_par_cod,
       nf.nfrcaparcod                                         as fat_rca_cod,
       nf.nfopnfcod                                           as fat_opnf_cod,
       cast(o.opnftopnfcod as varchar(2))                     as fat_opnftipo_cod,
       cast(o.opnftopnfcod as varchar(2))                     as fat_opnf_tipo,
       nf.nfsta                                               as fat_nf_sta,
       nf.nfcadhorario                                        as fat_nf_dtlan,
       nf.nfdtemi                                             as fat_nf_dtemi,
       nf.nfdtsai                                             as fat_nf_dtsai,
       nfi.nfiprocod                                          as fat_pro_cod,
       nfi.nfiqtde                                            as fat_qtde,
       case when o.opnftopnfcod = 'DC' then 0 else nfi.nfivl end as fat_vl,
       fo.forn                                                as fat_forn_cod,
       cast(cp.pardes as varchar(80))                         as fat_par_des,
       case when o.opnftopnfcod = 'TR' then nfi.nfivl else 0 end as fat_vl_tr,
       case when o.opnftopnfcod = 'BO' then nfi.nfivl else 0 end as fat_vl_bo,
       u.base                                                 as fat_qtmult,
       -- from here on, the columns the goal, commission and analysis readers add
       o.opnfdes                                              as fat_opnf_des,
       ep.pardes                                              as fat_emp_des,
       ep.parfan                                              as fat_emp_fan,
       cp.parfan                                              as fat_par_fan,
       cast(coalesce(nullif(trim(cp.parfan), ''), cp.pardes) as varchar(120)) as fat_par_despadrao,
       rp.pardes                                              as fat_rca_des,
       rp.parfan                                              as fat_rca_fan,
       coalesce(nf.nfsupparcod, r.rcasupparcod)               as fat_sup_cod,
       nf.nfplpgcod                                           as fat_plpg_cod,
       pg.plpgdes                                             as fat_plpg_des,
       nf.nftccod                                             as fat_tc_cod,
       tc.tcdes                                               as fat_tc_des,
       c.cliloccod                                            as fat_loc_cod,
       l.locdes                                               as fat_loc_des,
       p.prodeppcod                                           as fat_depp_cod,
       dp.deppdes                                             as fat_depp_des,
       p.prosecpcod                                           as fat_secp_cod,
       sp.secpdes                                             as fat_secp_des,
       p.procatcod                                            as fat_cat_cod,
       ct.catdes                                              as fat_cat_des,
       p.proscatcod                                           as fat_scat_cod,
       sc.scatdes                                             as fat_scat_des,
       fp.pardes                                              as fat_forn_des,
       fp.parfan                                              as fat_forn_fan,
       round(nfi.nfiqtde * coalesce(nfi.nfivltab, 0), 2)      as fat_vltab,
       case when o.opnftopnfcod = 'DC' then nfi.nfivl else 0 end as fat_vl_dc,
       case when k.tipo = 'V' then k.compra else 0 end        as fat_custo,
       case when k.tipo = 'B' then k.compra else 0 end        as fat_custo_bo,
       case when k.tipo = 'T' then k.compra else 0 end        as fat_custo_tr,
       case when k.tipo = 'D' then k.compra else 0 end        as fat_custo_dc,
       case when k.tipo = 'V' then k.real else 0 end          as fat_custoreal,
       case when k.tipo = 'B' then k.real else 0 end          as fat_custoreal_bo,
       case when k.tipo = 'T' then k.real else 0 end          as fat_custoreal_tr,
       case when k.tipo = 'D' then k.real else 0 end          as fat_custoreal_dc,
       case when k.tipo = 'V' then k.cmv else 0 end           as fat_cmv,
       case when k.tipo = 'B' then k.cmv else 0 end           as fat_cmv_bo,
       case when k.tipo = 'T' then k.cmv else 0 end           as fat_cmv_tr,
       case when k.tipo = 'D' then k.cmv else 0 end           as fat_cmv_dc,
       case when o.opnftopnfcod = 'DC' then 0 else coalesce(nfi.nfipcrceperccom, 0) end as fat_rca_perccom,
       case when o.opnftopnfcod = 'DC'
            then coalesce((select max(oi.nfipcrceperccom) from nfi oi
                            where oi.nfinfcod = nf.nfdevolnfcod and oi.nfiprocod = nfi.nfiprocod),
                          nfi.nfipcrceperccom, 0)
            else 0 end                                        as fat_rca_perccom_dc,
       cast(0 as numeric(15,4))                               as fat_penalidade_dc
  from nf
  join nfi on nfi.nfinfcod = nf.nfcod
  left join opnf o on o.opnfcod = nf.nfopnfcod
  left join par cp on cp.parcod = nf.nfparcod
  left join par ep on ep.parcod = nf.nfempparcod
  left join par rp on rp.parcod = nf.nfrcaparcod
  left join rca r on r.rcaparcod = nf.nfrcaparcod
  left join cli c on c.cliparcod = nf.nfparcod
  left join loc l on l.loccod = c.cliloccod
  left join plpg pg on pg.plpgcod = nf.nfplpgcod
  left join tc on tc.tccod = nf.nftccod
  left join pro p on p.procod = nfi.nfiprocod
  left join depp dp on dp.deppcod = p.prodeppcod
  left join secp sp on sp.secpcod = p.prosecpcod
  left join cat ct on ct.catcod = p.procatcod
  left join scat sc on sc.scatcod = p.proscatcod
  -- the product's principal supplier in the invoicing company, looked up once per line
  left join lateral (select min(f.fpeforparcod) as forn from fpe f
                      where f.fpeprocod = nfi.nfiprocod and f.fpeempparcod = nf.nfempparcod
                        and f.fpetipo = 'P') fo on true
  left join par fp on fp.parcod = fo.forn
  cross join lateral (select nfi.nfiqtde * case when nfi.nfiuvemult > 0 then nfi.nfiuvemult else 1 end as base) u
  cross join lateral (select case o.opnftopnfcod when 'BO' then 'B' when 'TR' then 'T' when 'DC' then 'D' else 'V' end as tipo,
                             round(u.base * coalesce(nfi.nficustocompra, 0), 2) as compra,
                             round(u.base * coalesce(nfi.nficustoreal, 0), 2) as real,
                             round(u.base * coalesce(nfi.nfipvcme, 0), 2) as cmv) k;

-- one company and period read only its own invoices
create index if not exists nf_empresa_emissao on nf (nfempparcod, nfdtemi);
create index if not exists nf_rca_emissao on nf (nfrcaparcod, nfdtemi);

-- the stock view reads the invoiced units: made again over the view above, as migration 2202
-- defined it
create or replace view sd.vw_est as
select e.estempparcod                    as est_emp_cod,
       e.estprocod                       as est_pro_cod,
       p.prodes                          as est_pro_des,
       u.uvecod                          as est_uve_cod,
       u.uvedes                          as est_uve_des,
       u.uveun                           as est_uve_un,
       u.uvemult                         as est_uve_mult,
       e.estdtultentr                    as est_dtultentr,
       e.estqtdeultentr                  as est_qtultentr,
       e.estvlnfultentr                  as est_vlultentr,
       e.estqtde                         as est_qt,
       e.estqtde - e.estqtderes - e.estqtdebloq - e.estqtdepend as est_qtdisp,
       g.giro                            as est_girodia,
       case when g.giro > 0 then round(e.estqtde / g.giro, 2) end as est_duracao,
       case when g.giro > 0 then round((e.estqtde - e.estqtderes - e.estqtdebloq - e.estqtdepend) / g.giro, 2) end as est_duracaodisp,
       e.estqtdemin                      as est_qtmin,
       e.estqtdecompra                   as est_qtcompra,
       e.estqtdepontoped                 as est_qtpontoped,
       e.estqtdepedmin                   as est_qtpedmin,
       e.estcustocompra                  as est_custocompra,
       e.estcustoreal                    as est_custoreal,
       e.estaprovcredicms                as est_aprovcredicms,
       coalesce(e.estforalinha, 'N')     as est_foralinha,
       p.prodeppcod                      as est_depp_cod,
       p.prosecpcod                      as est_secp_cod,
       p.procatcod                       as est_cat_cod,
       p.proscatcod                      as est_scat_cod
  from est e
  join pro p on p.procod = e.estprocod
  left join lateral (select uvecod, uvedes, uveun, uvemult from uve
                      where uveprocod = e.estprocod order by uvemult, uvecod limit 1) u on true
  left join lateral (select coalesce(sum(f.fat_qtmult), 0) / 90.0 as giro
                       from sd.vw_fat f
                      where f.fat_emp_cod = e.estempparcod and f.fat_pro_cod = e.estprocod
                        and coalesce(f.fat_nf_sta, '') <> 'EX' and f.fat_opnftipo_cod in ('VE', 'VI', 'VV')
                        and f.fat_nf_dtemi >= current_date - 90 and f.fat_nf_dtemi <= current_date) g on true;
