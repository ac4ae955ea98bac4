-- Demo data of branch transfers, conversion, held-back stock and cuts: the transfer operation
-- 5152 allowed from company 1 to the Campinas branch 2701 and back, its entry operation 1152
-- complete (CFOPs, PIS/COFINS CST, blocked stock), a price book of the branch for SP, an
-- outlet product fed by two demo products, a product bought whole and sold in two cuts, and
-- pending (damaged) stock of one product posted as a movement.
update opnf set opnfnat = 'E', opnftopnfcod = coalesce(nullif(opnftopnfcod, ''), 'TF'), opnfsta = coalesce(nullif(trim(opnfsta), ''), 'C'),
                opnfsit = coalesce(opnfsit, 'A'), opnfesp = coalesce(nullif(opnfesp, ''), 'NF'),
                opnfcfopcode = coalesce(opnfcfopcode, 1152), opnfcfopcodi = coalesce(opnfcfopcodi, 2152),
                opnfpis_cst = coalesce(nullif(opnfpis_cst, ''), '50'), opnfbloqest = 'S'
 where opnfcod = 1152;
insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnfcfopcode, opnfcfopcodi, opnfpis_cst, opnfbloqest)
select 1152, 'TRANSFERENCIA PARA COMERCIALIZACAO', 'E', 'TF', 'C', 'A', 'NF', 1152, 2152, '50', 'S'
 where not exists (select 1 from opnf where opnfcod = 1152);
update opnf set opnfcorresp = 1152, opnfpis_cst = coalesce(nullif(opnfpis_cst, ''), '50') where opnfcod = 5152;

insert into tribtransf (tribtransforigempparcod, tribtransfdestempparcod, tribtransfprincopnfcod)
select o, d, 5152 from (values (1, 2701), (2701, 1)) as t (o, d)
 where exists (select 1 from emp where empparcod = 2701)
   and not exists (select 1 from tribtransf where tribtransforigempparcod = t.o and tribtransfdestempparcod = t.d);
insert into lp (lpcod, lpdes, lpuf, lpempparcod)
select 2463, 'TABELA CAMPINAS', 'SP', 2701 where exists (select 1 from emp where empparcod = 2701)
on conflict (lpcod) do nothing;
insert into el (elempparcod, ellaycod) select 2701, 1 where exists (select 1 from emp where empparcod = 2701) on conflict do nothing;
insert into eol (eolempparcod, eolopnfcod, eollaycod) select 2701, 5152, 1 where exists (select 1 from emp where empparcod = 2701)
on conflict do nothing;

-- the outlet product: one unit of rice or beans gives one outlet unit
insert into pro (procod, prodes, promarcascod, proref, proncm, proun) values
    (94631, 'ARROZ E FEIJAO OUTLET', 900, 'OUTLET01', '10063021', 'PC'),
    (94632, 'FRANGO INTEIRO CONGELADO KG', 900, 'FRANGO01', '02071200', 'KG'),
    (94633, 'PEITO DE FRANGO KG', 900, 'FRANGO02', '02071200', 'KG'),
    (94634, 'COXA E SOBRECOXA DE FRANGO KG', 900, 'FRANGO03', '02071200', 'KG')
on conflict (procod) do nothing;
insert into uve (uveprocod, uvecod, uvedes, uvetipo, uveun, uvemult, uvedispven)
select p, nextval('uve_uvecod_seq'), 'UNIDADE', 'P', 'UN', 1, 'S'
  from unnest(array[94631, 94632, 94633, 94634]) as p
 where not exists (select 1 from uve u where u.uveprocod = p);
insert into est (estempparcod, estprocod, estqtde, estdispven, estcustocompra, estcustoreal)
select e.empparcod, p, case when p = 94632 then 40 else 0 end, 'S', 0, 0
  from unnest(array[94631, 94632, 94633, 94634]) as p cross join emp e
 where e.empparcod in (1, 2701)
on conflict (estempparcod, estprocod) do nothing;
insert into proconvert (proconvertprocod, proconvertmpprocod, proconvertmult)
select 94631, s, 1 from unnest(array[90101, 90103]) as s
 where exists (select 1 from pro where procod = s)
   and not exists (select 1 from proconvert where proconvertprocod = 94631 and proconvertmpprocod = s);

-- the whole chicken is disaggregated into breast (40 %) and thigh (55 %)
insert into procorte (procorteprincprocod, procorteitemprocod, procortepercdesag)
select 94632, c, perc from (values (94633, 40.0), (94634, 55.0)) as t (c, perc)
 where not exists (select 1 from procorte where procorteprincprocod = 94632 and procorteitemprocod = t.c);

-- five damaged units of the first demo product held back at company 1
select f_insert_estpendmv(1, 90101, u.uvecod, u.uvedes, u.uveun, 1, 'E', 'GC', 5, 'Avarias', 'LANCAMENTO DE AVARIAS', 0, 2)
  from uve u
 where u.uveprocod = 90101 and u.uvetipo = 'P'
   and exists (select 1 from est where estempparcod = 1 and estprocod = 90101 and estqtdepend = 0)
 limit 1;
