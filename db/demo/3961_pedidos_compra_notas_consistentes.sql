-- Demo data: every purchase order and every invoice of the demo agrees with itself.
-- 1. Purchase order lines carry their entry multiple (the packaging value over the unit value,
--    one when there is no unit value), and each order's gross value is the sum of its lines.
update pci set pcimultentr = case when coalesce(pcivlun, 0) > 0 and coalesce(pcivl, 0) > 0 then round(pcivl / pcivlun, 4) else 1 end
 where coalesce(pcimultentr, 0) = 0;
update pc p set pcvt_bruto = t.bruto
  from (select pcipccod, pcipcempparcod, sum(coalesce(pciprcompra, pcivl * pciqtde)) as bruto from pci group by 1, 2) t
 where t.pcipccod = p.pccod and t.pcipcempparcod = p.pcempparcod and p.pcvt_bruto is distinct from t.bruto;

-- 2. The items of the invoices written without their products' value, when they lack their
--    packaging, take the product's (the one of the item's unit, else its main one); the main
--    packaging too.
update nfi n set nfiuvecod = u.uvecod, nfiuvedes = u.uvedes, nfiuveun = u.uveun, nfiuvemult = coalesce(nullif(u.uvemult, 0), 1)
  from (select distinct on (i.ctid) i.ctid as linha, x.uvecod, x.uvedes, x.uveun, x.uvemult
          from nfi i join uve x on x.uveprocod = i.nfiprocod
         where i.nfiuvecod is null
           and exists (select 1 from nf f where f.nfcod = i.nfinfcod and coalesce(f.nfvlpro, 0) = 0 and f.nfvl > 0)
         order by i.ctid, (x.uveun = i.nfipuveun) desc, (x.uvetipo = 'P') desc, x.uvecod) u
 where n.ctid = u.linha;
update nfi i set nfipuvecod = i.nfiuvecod, nfipuvedes = i.nfiuvedes, nfipuveun = i.nfiuveun, nfipuvemult = coalesce(nullif(i.nfiuvemult, 0), 1)
  from nf f
 where f.nfcod = i.nfinfcod and coalesce(f.nfvlpro, 0) = 0 and f.nfvl > 0 and i.nfipuvecod is null and i.nfiuvecod is not null;

-- 3. The invoices of sales on the CT-e's list that bill no item carry the goods they bill (the
--    CT-e's predominant product is read from them).
insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfipprocod, nfiuvecod,
                 nfiuvedes, nfiuveun, nfiuvemult, nfipuvecod, nfipuvedes, nfipuveun, nfipuvemult, nfiqtde, nfipqtde)
select f.nfcod, f.nfempparcod, f.nfparcod, f.nfnum, f.nfserie, 1, u.uveprocod, u.uveprocod, u.uvecod,
       u.uvedes, u.uveun, coalesce(nullif(u.uvemult, 0), 1), u.uvecod, u.uvedes, u.uveun, coalesce(nullif(u.uvemult, 0), 1),
       10, 10 * coalesce(nullif(u.uvemult, 0), 1)
  from nf f
  join opnf o on o.opnfcod = f.nfopnfcod and o.opnfnat = 'S'
 cross join (select uveprocod, uvecod, uvedes, uveun, uvemult from uve join est on estprocod = uveprocod and estempparcod = 1
              where uvedispven = 'S' order by uveprocod, uvecod limit 1) u
 where f.nfempparcod = 1 and f.nfsta = 'FT' and f.nfvl > 0 and f.nfparcod is not null
   and not exists (select 1 from nfi i where i.nfinfcod = f.nfcod);

-- 4. An invoice's only item bills the invoice's value when it was written without one; every
--    item has its unit value, and the invoice its products' value.
update nfi i set nfivl = f.nfvl, nfivt = f.nfvl
  from nf f
 where f.nfcod = i.nfinfcod and f.nfvl > 0 and coalesce(i.nfivl, 0) = 0
   and (select count(*) from nfi x where x.nfinfcod = f.nfcod) = 1;
update nfi i set nfivlunit = round(i.nfivl / i.nfiqtde, 6)
  from nf f
 where f.nfcod = i.nfinfcod and coalesce(f.nfvlpro, 0) = 0 and coalesce(i.nfivlunit, 0) = 0 and i.nfiqtde > 0 and i.nfivl > 0;
update nf f set nfvlpro = t.produtos
  from (select nfinfcod, sum(nfivl) as produtos from nfi group by 1) t
 where t.nfinfcod = f.nfcod and coalesce(f.nfvlpro, 0) = 0 and t.produtos > 0;
