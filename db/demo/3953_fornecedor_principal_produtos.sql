-- Demo data: every sold product of company 1 has a principal supplier (fpetipo 'P'), as the
-- invoicing views and the goal follow-up join it: a product linked to suppliers only as
-- alternatives gets its first supplier as principal; a sold product linked to none gets the
-- demo's food supplier (143).
update fpe set fpetipo = 'P'
  from (select fpeprocod as produto, min(fpeforparcod) as fornecedor from fpe
         where fpeempparcod = 1
         group by fpeprocod
        having count(*) filter (where fpetipo = 'P') = 0) s
 where fpe.fpeempparcod = 1 and fpe.fpeprocod = s.produto and fpe.fpeforparcod = s.fornecedor;
insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpetipo)
select distinct 143, 1, nfiprocod, 'P'
  from nfi join nf on nfcod = nfinfcod
 where nfempparcod = 1
   and exists (select 1 from forn where forparcod = 143)
   and exists (select 1 from pro where procod = nfiprocod)
   and not exists (select 1 from fpe where fpeempparcod = 1 and fpeprocod = nfiprocod)
on conflict do nothing;
