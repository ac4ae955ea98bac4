-- Demo data of editing in the approval window: the representatives' categories allow a
-- discount on an item (external sellers 5 %, internal 3 %), and the first customer has his
-- own discount of 8 % for the cash plan of his orders.
update cr set crdesc = 5 where crcod = 1 and crdesc is null;
update cr set crdesc = 3 where crcod = 2 and crdesc is null;
insert into clipp (clippcliparcod, clippppcod, clippdesc)
select c.cliparcod, p.plpgcod, 8
  from (select cliparcod from cli order by cliparcod limit 1) c
  cross join (select plpgcod from plpg where coalesce(plpgpzmedio, 0) = 0 order by plpgcod limit 1) p
on conflict do nothing;
