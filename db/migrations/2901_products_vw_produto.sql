-- The product view the production windows read: each product with each of its packagings
-- (multiplier and sub-segment of the packaging) and the product's own sub-segment.
alter table pro add column if not exists prossegcod integer;
create or replace view vw_produto as
select p.procod, p.prodes, u.uvecod, u.uvetipo, u.uvemult, u.uvessegcod, p.prossegcod
  from pro p
  join uve u on u.uveprocod = p.procod;
