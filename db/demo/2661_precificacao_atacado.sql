-- Demo data: "Precificação" under "Vendas", and the grocery department (MERCEARIA) of the head
-- office ready to be priced: each product's last purchase (invoice value, freight, ICMS credit,
-- purchase cost) from its real cost, the supplier rules of those entries (freight kept as a
-- percentage of the invoice, "P", for even codes and as an amount, "V", for odd ones), and the
-- wanted margin and commission of its rows in the default book (book 5 derives from it). The
-- demo's first products (outside the department) are left as they are.
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto)
values (26601, 'Precificação', 200, '26601', 'formpreco', 'S', 'N')
on conflict do nothing;

update est e
   set estvlnfultentr = round(e.estcustoreal * 0.95, 4),
       estvlfreteultentr = round(e.estcustoreal * 0.05, 4),
       estvlcredicmsultentr = round(e.estcustoreal * 0.95 * 0.07, 4),
       estperccredicmsultentr = 7,
       estaprovcredicms = 'S',
       estcustocompra = round(e.estcustoreal, 4),
       estdtultentr = coalesce(e.estdtultentr, current_date - 10)
  from pro p
 where p.procod = e.estprocod and p.prodeppcod = 1 and e.estempparcod = 1
   and coalesce(e.estvlnfultentr, 0) = 0 and e.estcustoreal > 0;

update fpe f
   set fpefrete = case when f.fpeprocod % 2 = 0 then 5 else round(e.estvlfreteultentr, 4) end,
       fpefretetipovalor = case when f.fpeprocod % 2 = 0 then 'P' else 'V' end
  from est e join pro p on p.procod = e.estprocod
 where e.estempparcod = 1 and p.prodeppcod = 1 and f.fpeempparcod = 1 and f.fpeprocod = e.estprocod
   and f.fpeforparcod = e.estforparcodultentr;

update preco pr
   set precomargideal = 18, precoperccom = 3
  from pro p
 where p.procod = pr.precoprocod and p.prodeppcod = 1 and pr.precolpcod = 1 and coalesce(pr.precomargideal, 0) = 0;
