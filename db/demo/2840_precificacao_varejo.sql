-- Demo data: "Precificação Livro" under "Vendas", a retail book of the head office priced by
-- markup over the purchase cost (35 % on the grocery department, 30 % on the rest) from the
-- products' prices in the default book, and a derived book of offers that follows it (5 % below).
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto)
values (28401, 'Precificação Livro', 200, '28401', 'formprecificacaolivro', 'S', 'N')
on conflict do nothing;

insert into lp (lpcod, lpdes, lpuf, lpempparcod, lpsta)
values (2840, 'VAREJO LOJA', 'SP', 1, 'A')
on conflict (lpcod) do nothing;
insert into lp (lpcod, lpdes, lpuf, lpempparcod, lpsta, lplpcod, lplpperc, lpaplicmgideallpbase, lpaplicdesclpbase, lpaplicaumlpbase)
values (2841, 'VAREJO LOJA OFERTAS', 'SP', 1, 'A', 2840, -5, 'S', 'S', 'N')
on conflict (lpcod) do nothing;
insert into lpclp (lpclplpcod, lpclpclpcod, lpclpperc, lpclpprorrog)
select l.lpcod, c.lpclpclpcod, c.lpclpperc, c.lpclpprorrog
  from lpclp c cross join (values (2840), (2841)) as l (lpcod)
 where c.lpclplpcod = 1
on conflict do nothing;

insert into preco (precolpcod, precoprocod, precodisp, precovlvendaatual, precovlvendafuturo, precopercdesc, precopercaum,
                   precoperccom, precomargideal, precomarkupideal, precocadhorario, acao)
select 2840, pr.precoprocod, 'S', pr.precovlvendaatual, pr.precovlvendaatual, 0, 0, 0, 0,
       case when p.prodeppcod = 1 then 35 else 30 end, now(), 'INSERCAO DE PRECO NA TELA DE PRECIFICAÇÃO'
  from preco pr
  join pro p on p.procod = pr.precoprocod
  join est e on e.estprocod = pr.precoprocod and e.estempparcod = 1
 where pr.precolpcod = 1
on conflict do nothing;
select f_copiar_livro(2841);

select setval('lp_lpcod_seq', (select max(lpcod) from lp));
