-- sd.vw_fat: the commission percentage of a line follows how its representative is paid. A
-- representative paid per charge type (rca_tipo_comissao "C") earns the charge-type percentage
-- the line carries (nfipcrtcperccom, written by invoicing and by the commission recalculation);
-- every other one the product percentage (nfipcrceperccom), as before. A return takes back the
-- percentage of the same kind. Only those two columns change; the rest of the definition is the
-- one of migration 2361.
create or replace view sd.vw_fat as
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
       case when o.opnftopnfcod = 'DC' then 0
            when r.rca_tipo_comissao = 'C' then coalesce(nfi.nfipcrtcperccom, 0)
            else coalesce(nfi.nfipcrceperccom, 0) end as fat_rca_perccom,
       case when o.opnftopnfcod = 'DC'
            then coalesce((select max(case when r.rca_tipo_comissao = 'C' then oi.nfipcrtcperccom else oi.nfipcrceperccom end)
                             from nfi oi
                            where oi.nfinfcod = nf.nfdevolnfcod and oi.nfiprocod = nfi.nfiprocod),
                          case when r.rca_tipo_comissao = 'C' then nfi.nfipcrtcperccom else nfi.nfipcrceperccom end, 0)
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
