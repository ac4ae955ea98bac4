-- Price books and columns as their registers show them: the day count of each column and a
-- fourth, 90-day column; a wholesale book derived from the standard book (+5 %, its ideal
-- margins and discounts), priced from it; the future price of the demo prices at their
-- current one and an ideal margin; the code sequences after the codes the demo wrote.
update clp set clpqtdedias = case clpcod when 1 then 0 when 2 then 30 when 3 then 60 else clpqtdedias end,
               clpcom = 'S', clpcomav = 'S'
 where clpcod in (1, 2, 3);
insert into clp (clpcod, clpdes, clpqtdedias, clp_impr_lp, clpcom, clpcomav)
values (4, 'PRAZO 90', 90, 'S', 'S', 'N')
on conflict (clpcod) do nothing;

update preco set precovlvendafuturo = precovlvendaatual, precomargideal = 20
 where precolpcod in (1, 2) and precovlvendafuturo = 0;

insert into lp (lpcod, lpdes, lpuf, lpempparcod, lpsta, lplpcod, lplpperc, lpaplicmgideallpbase, lpaplicdesclpbase, lpaplicaumlpbase)
values (5, 'TABELA SP ATACADO', 'SP', 1, 'A', 1, 5, 'S', 'S', 'N')
on conflict (lpcod) do nothing;
insert into lpclp (lpclplpcod, lpclpclpcod, lpclpperc, lpclpprorrog)
select l.lpcod, c.clp, c.perc, 0 from lp l cross join (values (1, -3), (2, 0), (3, 4), (4, 7)) as c (clp, perc)
 where l.lpcod in (1, 5)
on conflict do nothing;
select f_copiar_livro(5);

select setval('seq_clp', (select max(clpcod) from clp));
select setval('lp_lpcod_seq', (select max(lpcod) from lp));
