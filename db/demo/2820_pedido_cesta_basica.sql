-- Basket orders of the demo: the traditional basket priced in both books, a second, smaller
-- basket, stock of both in company 1, and an approved proposal of the first customer that
-- became a production order in "PD" (its raw materials with the proposal's values), ready for
-- "Importar Proposta".

-- one packaging of kind 'P' for each component that has none (the explosion reads it)
update uve u set uvetipo = 'P'
 where u.uveprocod in (90101, 90103, 90105, 90107, 90109, 90150)
   and u.uvecod = (select min(x.uvecod) from uve x where x.uveprocod = u.uveprocod)
   and not exists (select 1 from uve p where p.uveprocod = u.uveprocod and p.uvetipo = 'P');

-- the second basket: rice, beans and coffee
insert into pro (procod, prodes, prodesreduzida, proncm, prodeppcod, prosecpcod, procatcod, proscatcod, promarcascod, protipo, proemb, proun,
                 proembmaster, propesoliq, propesobruto)
values (90151, 'CESTA BASICA ECONOMICA', 'CESTA BASICA ECON', '19059090', 1, 1, 1, 1, 901, 'CB', 'CESTA', 'UN', 1, 0, 0)
on conflict (procod) do nothing;
select setval('seq_pro', greatest((select max(procod) from pro), (select last_value from seq_pro)));
insert into uve (uveprocod, uvecod, uvedes, uvetipo, uveun, uvemult, uvedivunit, uvevolume, uvedispven, uvedispfv)
select 90151, nextval('uve_uvecod_seq'), 'CESTA', 'P', 'UN', 1, 1, 1, 'S', 'S'
 where not exists (select 1 from uve where uveprocod = 90151);
insert into est (estempparcod, estprocod, estappcod, estcecod, estdispven, estdispfv, estcstpiscofinscod)
select empparcod, 90151, 2, 1, 'S', 'S', '01' from emp where empparcod in (1, 2701)
on conflict (estempparcod, estprocod) do nothing;
insert into cbi (cbicbprocod, cbiitemprocod, cbiqtde) values (90151, 90101, 1), (90151, 90103, 1), (90151, 90107, 1)
on conflict do nothing;

-- the baskets in stock and priced as the sum of their components in each book
update est set estqtde = greatest(coalesce(estqtde, 0), 50), estappcod = 2, estdispven = 'S'
 where estempparcod = 1 and estprocod in (90150, 90151);
insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum)
select p.precolpcod, c.cbicbprocod, sum(c.cbiqtde * p.precovlvendaatual), 5, 5
  from cbi c join preco p on p.precoprocod = c.cbiitemprocod
 where c.cbicbprocod in (90150, 90151)
 group by p.precolpcod, c.cbicbprocod
on conflict do nothing;

-- an approved proposal of the first customer for 10 traditional baskets, produced
insert into cbprop (cbpropcod, cbpropdes, cbpropcliparcod, cbpropplpgcod, cbproptccod, cbpropcbprocod, cbpropvl, cbpropvlven, cbproppercdesc,
                    cbpropcadusuparcod, cbpropobs, cbpropobssep, cbpropobsnf)
select coalesce((select max(cbpropcod) from cbprop), 0) + 1, 'PROPOSTA CESTA NATAL', c.cliparcod,
       (select min(plpgcod) from plpg where coalesce(plpgdisp, 'S') = 'S'), (select min(tccod) from tc), 90150,
       coalesce((select precovlvendaatual from preco where precolpcod = 1 and precoprocod = 90150), 0),
       round(coalesce((select precovlvendaatual from preco where precolpcod = 1 and precoprocod = 90150), 0) * 0.95, 2), 5,
       (select min(rcaparcod) from rca), 'CESTAS DE NATAL DOS FUNCIONARIOS', 'SEPARAR EM CAIXAS FECHADAS', 'PEDIDO DA PROPOSTA DE CESTAS'
  from (select min(cliparcod) as cliparcod from cli join par on parcod = cliparcod where coalesce(parsit, 'A') = 'A') c
 where not exists (select 1 from cbprop where cbpropdes = 'PROPOSTA CESTA NATAL');
insert into op (opcod, opempparcod, opsta, opcbpropcod, opcadhorario)
select coalesce((select max(opcod) from op), 0) + 1, 1, 'PD', p.cbpropcod, localtimestamp
  from cbprop p
 where p.cbpropdes = 'PROPOSTA CESTA NATAL' and not exists (select 1 from op where opcbpropcod = p.cbpropcod);
insert into opi (opiopcod, opiprocod, opiqtde, opiqtdeate)
select o.opcod, 90150, 10, 10 from op o join cbprop p on p.cbpropcod = o.opcbpropcod
 where p.cbpropdes = 'PROPOSTA CESTA NATAL'
on conflict do nothing;
insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde, opimpvl, opimpvlven, opimppercdesc)
select o.opcod, 90150, c.cbiitemprocod, c.cbiqtde, pr.precovlvendaatual, round(pr.precovlvendaatual * 0.95, 2), 5
  from op o join cbprop p on p.cbpropcod = o.opcbpropcod
  join cbi c on c.cbicbprocod = 90150
  join preco pr on pr.precolpcod = 1 and pr.precoprocod = c.cbiitemprocod
 where p.cbpropdes = 'PROPOSTA CESTA NATAL'
on conflict do nothing;
-- the first customer's main representative, which the import takes as the order's seller
update cli set clircaparcod = (select min(rcaparcod) from rca)
 where cliparcod = (select min(cliparcod) from cli join par on parcod = cliparcod where coalesce(parsit, 'A') = 'A') and coalesce(clircaparcod, 0) = 0;
select setval('op_opcod_seq', greatest(coalesce((select max(opcod) from op), 0), 1), coalesce((select max(opcod) from op), 0) > 0);
