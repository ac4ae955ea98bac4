-- Demo data of the retail register, the entry tax groups and the entry taxation: a retail
-- product of company 1 with an alternative packaging and an alternative supplier (freight as
-- an amount, IPI as a percentage), the two entry groups filled in, special groups SP -> RJ
-- for two products, and entry rules of the demo supplier for five products.
update gtentr set gtentr_cst = '000', gtentr_cfopcod = 1102, gtentr_aliqicms = 18, gtentr_modbcicms = 3, gtentr_modbcicmsret = 0,
                  gtentr_isento = 'N'
 where gtentrcod = 1 and gtentr_cst is null;
update gtentr set gtentr_cst = '060', gtentr_cfopcod = 1403, gtentr_aliqicms = 18, gtentr_aliqicmsret = 18, gtentr_aliqiva = 35.5,
                  gtentr_modbcicms = 3, gtentr_modbcicmsret = 4, gtentr_mens = 'ICMS RETIDO ANTERIORMENTE POR SUBSTITUICAO TRIBUTARIA'
 where gtentrcod = 2 and gtentr_cst is null;
select setval('seq_gtentr', greatest((select max(gtentrcod) from gtentr), 1));

-- the retail product
insert into pro (procod, prodes, prodesreduzida, proncm, prodeppcod, promarcascod, protipo, proref)
select 91600, 'BISCOITO RECHEADO CHOCOLATE 140G', 'BISC RECH CHOC 140', '19053100', 1, 901, 'PR', 'BRC140'
 where exists (select 1 from depp where deppcod = 1) and exists (select 1 from marcas where marcascod = 901)
on conflict (procod) do nothing;
select setval('seq_pro', greatest((select max(procod) from pro), (select last_value from seq_pro)));
insert into uve (uveprocod, uvecod, uvedes, uvetipo, uveun, uvemult, uvedivunit, uvecodbar, uvedispven, uvedispfv, uvedispentr, uvedispetiq)
select 91600, nextval('uve_uvecod_seq'), e.des, e.tipo, e.un, e.mult, 1, e.codbar, 'S', 'S', 'S', 'S'
  from (values ('UNIDADE', 'P', 'UN', 1, '7891600000012'), ('CAIXA 48', 'A', 'CX', 48, '17891600000019')) as e(des, tipo, un, mult, codbar)
 where exists (select 1 from pro where procod = 91600)
   and not exists (select 1 from uve u where u.uveprocod = 91600 and u.uvedes = e.des);
insert into est (estempparcod, estprocod, estappcod, estcecod, estdispven, estdispfv, estcstpiscofinscod, estqtdemin, estqtdepontoped)
select empparcod, 91600, 1, 1, 'S', 'S', '01', 24, 48 from emp
 where exists (select 1 from pro where procod = 91600)
on conflict (estempparcod, estprocod) do nothing;
insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpetipo, fpemult, fpecodproforn, fpefrete, fpefretetipovalor, fpeipi, fpeipitipovalor)
select f.forparcod, 1, 91600, case when f.n = 1 then 'P' else 'A' end, 48, 'BRC-' || f.n, 1.5, 'V', 5, 'P'
  from (select forparcod, row_number() over (order by forparcod) as n from forn order by forparcod limit 2) f
 where exists (select 1 from pro where procod = 91600)
on conflict do nothing;

-- special groups of two products, SP -> RJ, in company 1
insert into estgt (estgtestempparcod, estgtestprocod, estgtufsiglaorig, estgtufsigladest, estgtgtcod)
select 1, p.procod, 'SP', 'RJ', 2 from pro p where p.procod in (90101, 91600) and exists (select 1 from gt where gtcod = 2)
on conflict do nothing;

-- entry rules of the demo supplier for five products of company 1
insert into tribentr (tribentrempparcod, tribentrprocod, tribentrforparcod, tribentraliqicms, tribentrcfopcod, tribentrcsticms)
select 1, fpeprocod, fpeforparcod, 18, 1102, '000'
  from fpe
 where fpeempparcod = 1 and fpeforparcod = (select forparcod from forn order by forparcod limit 1)
   and fpeprocod in (90101, 90103, 90105, 90107, 91600)
on conflict do nothing;
