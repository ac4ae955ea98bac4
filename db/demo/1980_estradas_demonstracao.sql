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

-- the first products: a sale price in both books and stock beyond what orders reserve
insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum)
select l.lpcod, p.procod, p.preco, 5, 10
  from (values (90001, 129.90), (90002, 89.90), (90003, 110.00), (90004, 220.00), (90660, 12.50)) as p (procod, preco)
 cross join lp l
 where l.lpempparcod = 1 and exists (select 1 from pro where pro.procod = p.procod)
on conflict do nothing;
update est set estqtde = estqtde + 1000 where estempparcod = 1 and estprocod between 90001 and 90004;
update uve set uvepesobruto = case uveprocod when 90001 then 30.5 when 90002 then 10.2 when 90003 then 30.4 else 10.3 end,
               uvepesoliq = case uveprocod when 90001 then 30 when 90002 then 10 when 90003 then 30 else 10 end
 where uveprocod between 90001 and 90004;

-- books for the localities of Paraná and Goiás, priced as the São Paulo book
insert into lp (lpcod, lpdes, lpuf, lpempparcod, lpsta, lppercdesc) values
    (3, 'TABELA PARANA', 'PR', 1, 'A', 0), (4, 'TABELA GOIAS', 'GO', 1, 'A', 0)
on conflict (lpcod) do nothing;
insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum)
select l.lpcod, p.precoprocod, p.precovlvendaatual, p.precopercdesc, p.precopercaum
  from preco p cross join lp l where p.precolpcod = 1 and l.lpcod in (3, 4)
on conflict do nothing;
update loc set loclpcod = case (select munufsigla from mun where muncod = locmuncod) when 'PR' then 3 when 'GO' then 4 end
 where loclpcod is null and (select munufsigla from mun where muncod = locmuncod) in ('PR', 'GO');

-- every locality on a route, so that an approved order of any customer goes into a loading
insert into rota (rotacod, rotades)
select 4, 'ROTA INTERESTADUAL' where exists (select 1 from loc where locrotacod is null)
on conflict (rotacod) do nothing;
update loc set locrotacod = 4 where locrotacod is null and exists (select 1 from rota where rotacod = 4);

-- the first customer walks: a customer of São Paulo with no overdue title and no group, coded
-- below the others (its register as the first demo customer's, its book through its
-- locality); the customers that show a refusal say so in their names
do $$
begin
    if exists (select 1 from par where parcod = 100) or not exists (select 1 from cli where cliparcod = 103) then
        return;
    end if;
    insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parrua, parnro, parbai, parcep, parmuncod, parpaiscod,
                     pardddfone, parfone, paremail, parsit, pardcad)
    select 100, 'MERCADO PRIMEIRA COMPRA LTDA', 'PRIMEIRA COMPRA', '10202999000105', 'ISENTO', 'RUA DA CONSOLACAO', '900', 'CONSOLACAO',
           '01302000', parmuncod, parpaiscod, '11', '31001000', 'compras@primeiracompra.com.br', 'A', current_date
      from par where parcod = 103;
    create temporary table cli_primeiro on commit drop as select * from cli where cliparcod = 103;
    update cli_primeiro set cliparcod = 100, clibloq = 'N', clibloqauto = 'N', clibloqobs = null, clibloqd = null, cli_cg_codigo = null,
                            clilim = 5000, cliusuparcodalterando = null, clisessaoalterando = null, cliultpvcod = null, cliultnfnum = null,
                            cliparcodm = case when cliparcodm = 103 then 100 else cliparcodm end;
    insert into cli select * from cli_primeiro;
    insert into clitc (clitccliparcod, clitctccod, clitcseq) select 100, clitctccod, clitcseq from clitc where clitccliparcod = 103;
end $$;
-- the order windows start a new order with the company's default customer: the first one
update conf set conf_cli_pvvarejo = 100
 where confempparcod = 1 and exists (select 1 from cli where cliparcod = 100)
   and conf_cli_pvvarejo in (select cliparcod from cli where cliparcod > 100);
update par set pardes = left(pardes, 67) || ' (BLOQUEADO)'
 where parcod in (select cliparcod from cli where clibloq = 'S') and pardes not like '%(BLOQUEADO)';
update par set pardes = left(pardes, 61) || ' (PARCELA EM ATRASO)'
 where parcod in (select c.cliparcod from cli c
                   where c.clibloq = 'N' and c.clibloqauto = 'S'
                     and exists (select 1 from doc d where d.docdevparcod = c.cliparcod and d.docempparcod = 1 and d.doctipo = 'CRC'
                                    and d.docsta in ('AN', 'LA', 'DD', 'DR', 'RE', 'EP', 'PT') and d.docdvenc::date <= current_date))
   and pardes not like '%(PARCELA EM ATRASO)';
update par set pardes = left(pardes, 59) || ' (SEM LIVRO DE PRECO)'
 where parcod in (select cliparcod from cli where f_livro_do_cliente(cliparcod, 1) = 0 and cliparcod between 100 and 999)
   and pardes not like '%(SEM LIVRO DE PRECO)';

-- the separation maps name an item by its segment, brand and packaging kind and find it by
-- its warehouse address: every product of the demo company gets them (the segment is the
-- product's name, the packaging kind its packaging's)
insert into seg (segcod, segdes)
select p.procod, left(p.prodes, 60) from pro p
 where p.prosegcod is null and exists (select 1 from est e where e.estempparcod = 1 and e.estprocod = p.procod)
on conflict (segcod) do nothing;
update pro p set prosegcod = p.procod, promarcascod = coalesce(p.promarcascod, 900)
 where p.prosegcod is null and exists (select 1 from seg s where s.segcod = p.procod);
insert into sseg (ssegcod, ssegdes)
select u.uvecod, left(u.uvedes, 60) from uve u join est e on e.estempparcod = 1 and e.estprocod = u.uveprocod
on conflict (ssegcod) do nothing;
update uve u set uvessegcod = u.uvecod, uveestempparcod = 1
  from est e
 where e.estempparcod = 1 and e.estprocod = u.uveprocod and u.uvessegcod is null
   and exists (select 1 from sseg s where s.ssegcod = u.uvecod);
update est set estend = 'R-' || lpad(((estprocod % 97) / 10 + 1)::text, 2, '0') || '-' || lpad((estprocod % 10 + 1)::text, 2, '0')
 where estempparcod = 1 and coalesce(estend, '') = '';

-- the counter's sale operations invoice in the company's invoice series
update eol set eollaycod = 1 where eolempparcod = 1 and eollaycod is null and eolopnfcod in (211, 213, 214);

-- the reservations as the orders of the demo hold them
select f_tratar_reserva(empparcod) from emp where empparcod = 1;

-- every sale operation that makes titles gives them its account and cost centre (a title
-- without an account is refused custody of its cheques)
update opnf set opnf_conta_id = coalesce(opnf_conta_id, 10), opnf_cc_id = coalesce(opnf_cc_id, 2)
 where opnfnat = 'S' and opnfcpr = 'S' and (opnf_conta_id is null or opnf_cc_id is null)
   and exists (select 1 from conta where conta_id = 10);
