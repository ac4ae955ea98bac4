-- What the purchase suggestion reads: the minimum order quantity of a stock row, the units of
-- each invoiced item (fat_qtmult = quantity x multiplier, added to sd.vw_fat when missing) and
-- the stock view sd.vw_est, one row per company and product. Its daily turnover
-- (est_girodia) is the units of the last 90 days' sales invoices (status other than "EX",
-- operation types "VE", "VI", "VV") divided by 90; days of stock are stock / turnover.
alter table est add column if not exists estqtdepedmin numeric(15,4);

do $$
begin
    if not exists (select 1 from information_schema.columns
                    where table_schema = 'sd' and table_name = 'vw_fat' and column_name = 'fat_qtmult') then
        execute 'create or replace view sd.vw_fat as select v.*, '
             || 'v.fat_qtde * coalesce((select case when nfi.nfiuvemult > 0 then nfi.nfiuvemult else 1 end '
             || 'from nfi where nfi.nfinfcod = v.fat_nf_cod and nfi.nfiprocod = v.fat_pro_cod limit 1), 1) as fat_qtmult '
             || 'from (' || rtrim(pg_get_viewdef('sd.vw_fat'::regclass), '; ') || ') v';
    end if;
end;
$$;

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
create index if not exists est_qtdecompra_ix on est (estempparcod, estprocod) where estqtdecompra <> 0;
