-- Units of each invoiced item (sd.vw_fat.fat_qtmult) read from the item's own row: the form of
-- migration 2202 looked the multiplier up with a correlated subquery for every row, which the
-- purchase suggestion and the stock view's daily turnover paid over millions of items. Only
-- that form is replaced: a later whole definition of the view (with fat_qtmult of its own)
-- is left as it is. The columns, their order and types are those the view has.
do $$
begin
    if position('LIMIT 1' in pg_get_viewdef('sd.vw_fat'::regclass)) > 0
       and position('nfiuvemult' in pg_get_viewdef('sd.vw_fat'::regclass)) > 0 then
        create or replace view sd.vw_fat as
        select nf.nfcod        as fat_nf_cod,
               nf.nfnum        as fat_nf_num,
               nf.nfserie      as fat_nf_serie,
               nf.nfempparcod  as fat_emp_cod,
               nf.nfparcod     as fat_par_cod,
               nf.nfrcaparcod  as fat_rca_cod,
               nf.nfopnfcod    as fat_opnf_cod,
               opnf.opnftopnfcod as fat_opnftipo_cod,
               opnf.opnftopnfcod as fat_opnf_tipo,
               nf.nfsta        as fat_nf_sta,
               nf.nfcadhorario as fat_nf_dtlan,
               nf.nfdtemi      as fat_nf_dtemi,
               nf.nfdtsai      as fat_nf_dtsai,
               nfi.nfiprocod   as fat_pro_cod,
               nfi.nfiqtde     as fat_qtde,
               nfi.nfivl       as fat_vl,
               (select min(f.fpeforparcod) from fpe f
                 where f.fpeprocod = nfi.nfiprocod and f.fpeempparcod = nf.nfempparcod and f.fpetipo = 'P') as fat_forn_cod,
               cast(fp.pardes as varchar(80)) as fat_par_des,
               case when opnf.opnftopnfcod = 'TR' then nfi.nfivl else 0::numeric end as fat_vl_tr,
               case when opnf.opnftopnfcod = 'BV' then nfi.nfivl else 0::numeric end as fat_vl_bo,
               nfi.nfiqtde * case when nfi.nfiuvemult > 0 then nfi.nfiuvemult else 1::numeric end as fat_qtmult
          from nf
          join nfi on nfi.nfinfcod = nf.nfcod
          left join opnf on opnf.opnfcod = nf.nfopnfcod
          left join par fp on fp.parcod = nf.nfparcod;
    end if;
end;
$$;
