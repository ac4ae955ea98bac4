-- Demo data: the first rows of the demo walk every main road without a refusal. The demo
-- company has its full address and a valid state registration, so its NF-e validate; the
-- first products have a sale price, stock, units and their PIS/COFINS CST; the invoices the
-- demo presents as NF-e carry the item taxes invoicing gives; every sale operation that makes
-- titles has its account; a route, a vehicle and a loading method take approved orders into
-- a loading. The customers whose refusal the demo shows keep it and say so in their names.

-- the demo company: address, state registration (SP), contacts, regime code
update par
   set parrua = 'AVENIDA DAS NACOES UNIDAS 1000', parbai = 'BROOKLIN', parcep = '04578000',
       parmuncod = (select muncod from mun where muncodibge = 3550308), parpaiscod = 1058,
       parierg = '110042490114', pardddfone = '11', parfone = '30001000', paremail = 'nfe@zorvane.com.br'
 where parcod = 1 and coalesce(parrua, '') = '';
update emp set emp_crt = 3 where empparcod = 1 and emp_crt is null;

-- the products' units and PIS/COFINS CST, as invoicing reads them from the stock row
update uve set uveun = case when uvedes like 'CAIXA%' then 'CX' else 'FD' end
 where uveprocod between 90001 and 90004 and coalesce(uveun, '') = '';
update est set estcstpiscofinscod = '01' where estcstpiscofinscod is null;

-- the items of the invoices presented as NF-e, typed before their products had those
update nfi i
   set nficstpiscofinscod = coalesce(nullif(i.nficstpiscofinscod, ''), '01'),
       nficstcod = case when coalesce(i.nficstcod, '') in ('', '00') then '000' else i.nficstcod end,
       nficfopcod = coalesce(i.nficfopcod, nullif(o.opnfcfopcode, 0), case when n.nfparcod in (select forparcod from forn) then 5202 else 5102 end),
       nfiuveun = coalesce(nullif(i.nfiuveun, ''), (select nullif(u.uveun, '') from uve u where u.uvecod = i.nfiuvecod), 'UN')
  from nf n
  join nfe on nfe.nfenfcod = n.nfcod
  left join opnf o on o.opnfcod = n.nfopnfcod
 where i.nfinfcod = n.nfcod and n.nfempparcod = 1;
