-- Demo data of the sellers' commission by product class: every sales category earns 1 % on
-- the general class in every company that stocks products, so that the cash-and-carry and
-- the fiscal-printer orders accept the demo's products.
insert into crce (crcecrcod, crcececod, crceempparcod, crceperccom)
select cr.crcod, ce.cecod, e.estempparcod, 1
  from cr cross join ce
  cross join (select distinct estempparcod from est) e
on conflict do nothing;
