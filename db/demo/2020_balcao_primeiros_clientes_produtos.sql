-- Demo data so that the first rows a newcomer picks walk the counter road: the customers of
-- Goiânia and Curitiba get a price book of their state (a copy of the standard book, with its
-- plan columns) and the tax rules from São Paulo to their state; the first demo products
-- (rice, beans, sugar, coffee) get their prices in every book.
insert into lp (lpcod, lpdes, lpuf, lpempparcod, lpsta)
values (3, 'TABELA GOIAS', 'GO', 1, 'A'), (4, 'TABELA PARANA', 'PR', 1, 'A')
on conflict (lpcod) do nothing;
insert into lpclp (lpclplpcod, lpclpclpcod, lpclpperc, lpclpprorrog)
select n.lpcod, c.lpclpclpcod, c.lpclpperc, c.lpclpprorrog
  from lpclp c cross join (values (3), (4)) as n (lpcod)
 where c.lpclplpcod = 1
on conflict do nothing;
update loc set loclpcod = 3 where loccod = 8 and loclpcod is null and locdes = 'GOIANIA';
update loc set loclpcod = 4 where loccod = 7 and loclpcod is null and locdes = 'CURITIBA';

insert into trib (tribregtribcod, tribuforig, tribufdest, tribncm, tribgtcod)
select t.tribregtribcod, t.tribuforig, u.uf, t.tribncm, t.tribgtcod
  from trib t cross join (values ('GO'), ('PR')) as u (uf)
 where t.tribuforig = 'SP' and t.tribufdest = 'RJ'
   and not exists (select 1 from trib x where x.tribregtribcod = t.tribregtribcod and x.tribuforig = 'SP'
                                         and x.tribufdest = u.uf and x.tribncm = t.tribncm);

insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum)
select l.lpcod, p.procod, p.valor, 5, 10
  from (values (90001, 24.90), (90002, 8.90), (90003, 19.90), (90004, 17.90)) as p (procod, valor)
 cross join lp l
 where l.lpcod in (1, 2)
on conflict do nothing;
insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum)
select n.lpcod, p.precoprocod, p.precovlvendaatual, p.precopercdesc, p.precopercaum
  from preco p cross join (values (3), (4)) as n (lpcod)
 where p.precolpcod = 1
on conflict do nothing;
