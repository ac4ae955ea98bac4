-- Demo data: the first customer's own condition (10;40 with 5 extension days) belongs to a
-- term plan, not to the cash plan "A VISTA" (condition 0), whose sales are one instalment due
-- the same day; the customer keeps its discount on the cash plan.
insert into clipp (clippcliparcod, clippppcod, clipptipo, clippparc, clippprorrog)
select cp.clippcliparcod, p.plpgcod, 1, '10;40', 5
  from clipp cp
  join plpg a on a.plpgcod = cp.clippppcod and btrim(a.plpgcondicao) = '0'
  cross join (select plpgcod from plpg where btrim(coalesce(plpgcondicao, '')) not in ('', '0') order by plpgcod limit 1) p
 where cp.clippparc = '10;40' and cp.clippprorrog = 5
on conflict do nothing;
update clipp set clippparc = '', clippprorrog = 0
 where clippparc = '10;40' and clippprorrog = 5
   and clippppcod in (select plpgcod from plpg where btrim(plpgcondicao) = '0');
