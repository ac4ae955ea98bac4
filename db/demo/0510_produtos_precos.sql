-- Demo data of the product records and prices: 40 products with a unit and a box packaging,
-- stock and a principal supplier in both companies, lots, tax rules by NCM for SP -> SP and
-- SP -> RJ, two price books with plan columns, and a promotion in force.
insert into ncm (ncmcod, ncmnum, ncmdes)
select nextval('ncm_codigo_seq'), n.num, n.des
  from (values ('34022000', 'PREPARACOES PARA LAVAGEM'),
               ('34011190', 'SABOES DE TOUCADOR'),
               ('22021000', 'AGUAS MINERAIS E REFRIGERANTES'),
               ('19053100', 'BOLACHAS E BISCOITOS ADICIONADOS DE EDULCORANTE'),
               ('15079011', 'OLEO DE SOJA REFINADO')) as n (num, des)
 where not exists (select 1 from ncm where ncmnum = n.num);

create temporary table demo_pro (n integer, des text, ncm text, preco numeric, un text, caixa integer) on commit drop;
insert into demo_pro values
    (1, 'ARROZ PARBOILIZADO 5KG', '10063021', 24.90, 'PC', 6), (2, 'ARROZ INTEGRAL 1KG', '10063021', 7.80, 'PC', 10),
    (3, 'FEIJAO PRETO 1KG', '07133319', 8.90, 'PC', 10), (4, 'FEIJAO FRADINHO 500G', '07133319', 6.50, 'PC', 20),
    (5, 'ACUCAR REFINADO 1KG', '17019900', 4.99, 'PC', 10), (6, 'ACUCAR MASCAVO 1KG', '17019900', 9.90, 'PC', 10),
    (7, 'CAFE EXTRA FORTE 500G', '09012100', 17.90, 'PC', 20), (8, 'CAFE GOURMET 250G', '09012100', 14.50, 'PC', 20),
    (9, 'OLEO DE SOJA 900ML', '15079011', 7.49, 'UN', 20), (10, 'OLEO DE SOJA 5L', '15079011', 39.90, 'UN', 4),
    (11, 'BISCOITO MAIZENA 400G', '19053100', 5.20, 'PC', 24), (12, 'BISCOITO RECHEADO 130G', '19053100', 2.60, 'PC', 48),
    (13, 'BISCOITO CREAM CRACKER 400G', '19053100', 5.80, 'PC', 24), (14, 'BISCOITO ROSQUINHA 300G', '19053100', 4.30, 'PC', 24),
    (15, 'SABAO EM PO 1KG', '34022000', 12.90, 'CX', 20), (16, 'SABAO EM PO 2KG', '34022000', 23.50, 'CX', 10),
    (17, 'DETERGENTE LIQUIDO 500ML', '34022000', 2.49, 'UN', 24), (18, 'LAVA ROUPAS LIQUIDO 3L', '34022000', 34.90, 'UN', 4),
    (19, 'AMACIANTE 2L', '34022000', 11.90, 'UN', 6), (20, 'DESINFETANTE 2L', '34022000', 8.90, 'UN', 6),
    (21, 'SABONETE ERVA DOCE 90G', '34011190', 1.99, 'UN', 72), (22, 'SABONETE GLICERINA 90G', '34011190', 2.49, 'UN', 72),
    (23, 'SABONETE INFANTIL 80G', '34011190', 3.29, 'UN', 48), (24, 'SABONETE LIQUIDO 250ML', '34011190', 8.90, 'UN', 12),
    (25, 'AGUA MINERAL 500ML', '22021000', 1.50, 'UN', 12), (26, 'AGUA MINERAL 1,5L', '22021000', 2.90, 'UN', 6),
    (27, 'AGUA COM GAS 500ML', '22021000', 1.90, 'UN', 12), (28, 'REFRIGERANTE COLA 2L', '22021000', 8.99, 'UN', 6),
    (29, 'REFRIGERANTE GUARANA 2L', '22021000', 7.99, 'UN', 6), (30, 'REFRIGERANTE LARANJA 2L', '22021000', 7.49, 'UN', 6),
    (31, 'REFRIGERANTE COLA LATA 350ML', '22021000', 3.99, 'UN', 12), (32, 'REFRIGERANTE LIMAO LATA 350ML', '22021000', 3.49, 'UN', 12),
    (33, 'ARROZ AGULHINHA 2KG', '10063021', 10.90, 'PC', 10), (34, 'FEIJAO CARIOCA 2KG', '07133319', 16.90, 'PC', 10),
    (35, 'ACUCAR DEMERARA 1KG', '17019900', 6.90, 'PC', 10), (36, 'CAFE SOLUVEL 200G', '09012100', 19.90, 'UN', 12),
    (37, 'OLEO DE MILHO 900ML', '15079011', 11.90, 'UN', 20), (38, 'BISCOITO AGUA E SAL 200G', '19053100', 3.10, 'PC', 30),
    (39, 'LIMPADOR MULTIUSO 500ML', '34022000', 4.60, 'UN', 24), (40, 'SABONETE ANTIBACTERIANO 85G', '34011190', 3.60, 'UN', 48);

insert into pro (procod, prodes, promarcascod, proref, proncm, proun)
select 90100 + d.n, d.des, 900, 'DEMO' || lpad(d.n::text, 3, '0'), d.ncm, d.un from demo_pro d
on conflict (procod) do nothing;
select setval('seq_pro', greatest((select max(procod) from pro), (select last_value from seq_pro)));

-- a unit and a box; codes from the sequence, barcodes generated from product and packaging
select setval('uve_uvecod_seq', greatest((select coalesce(max(uvecod), 1) from uve), (select last_value from uve_uvecod_seq)));
insert into uve (uveprocod, uvecod, uvedes, uvetipo, uveun, uvemult, uvedispven, uvepercdifpreco)
select 90100 + d.n, nextval('uve_uvecod_seq'), e.des || d.un, e.tipo, e.un, e.mult, 'S', e.dif
  from demo_pro d
 cross join lateral (values ('UNIDADE ', 'P', d.un, 1, 0::numeric),
                            ('CAIXA ' || d.caixa || 'X', 'S', 'CX', d.caixa, -3::numeric)) as e (des, tipo, un, mult, dif)
 where not exists (select 1 from uve u where u.uveprocod = 90100 + d.n);
update uve set uvecodbar = f_gerar_codbar(lpad(uveprocod::text, 5, '0') || lpad(uvecod::text, 5, '0'), 'EAN13')
 where uveprocod between 90101 and 90140 and uvecodbar is null and uvecod < 100000;

-- stock and a principal supplier in both companies
insert into est (estempparcod, estprocod, estqtde, estdispven, estcustocompra, estcustoreal, estaliqipi)
select e.empparcod, 90100 + d.n, 50 + d.n * 7, 'S', round(d.preco * 0.62, 4), round(d.preco * 0.58, 4), 0
  from demo_pro d cross join emp e
 where e.empparcod in (1, 2701)
on conflict (estempparcod, estprocod) do nothing;
insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpetipo, fpeprodes)
select f.forparcod, e.empparcod, 90100 + d.n, 'P', d.des
  from demo_pro d cross join emp e
  cross join lateral (select forparcod from forn order by forparcod limit 1) f
 where e.empparcod in (1, 2701)
on conflict do nothing;

-- lots of the products that control them
update est set estusacontrolelote = 'S' where estprocod in (90101, 90105, 90109, 90115, 90125);
insert into lote (loteprocod, lotepartida, lotedtfab, lotedtvenc, lotedes)
select p, 'L' || p || '-' || k, current_date - 30 * k, current_date + 360 - 30 * k, 'LOTE ' || k || ' DO PRODUTO ' || p
  from unnest(array[90101, 90105, 90109, 90115, 90125]) as p cross join generate_series(1, 2) as k
 where not exists (select 1 from lote l where l.loteprocod = p);

-- tax rules of the companies' regime: inside SP, 18 % (coffee and sugar under ST); to RJ, 12 %
insert into trib (tribregtribcod, tribuforig, tribufdest, tribncm, tribgtcod)
select 3, 'SP', r.uf, n.ncm, case when r.uf = 'RJ' then 2 when n.ncm in ('09012100', '17019900') then 3 else 1 end
  from (select distinct ncm from demo_pro) n cross join (values ('SP'), ('RJ')) as r (uf)
on conflict do nothing;

-- price books of company 1 with plan columns, the older plan table and the book prices
update lp set lpempparcod = 1 where lpcod = 1 and lpempparcod is null;
insert into lp (lpcod, lpdes, lpuf, lpempparcod) values (2, 'TABELA RIO DE JANEIRO', 'RJ', 1) on conflict (lpcod) do nothing;
insert into clp (clpcod, clpdes) values (1, 'A VISTA'), (2, 'PRAZO 30'), (3, 'PRAZO 60') on conflict (clpcod) do nothing;
insert into lpclp (lpclplpcod, lpclpclpcod, lpclpperc, lpclpprorrog)
select l.lpcod, c.clp, c.perc, 0 from lp l cross join (values (1, -3), (2, 0), (3, 4)) as c (clp, perc)
 where l.lpcod in (1, 2)
on conflict do nothing;
-- each plan's price column by its average term; the older plan rows (pp) follow plpg
update plpg set plpgcol = case when plpgpzmedio = 0 or plpgpzmedio < 15 then 1 when plpgpzmedio <= 35 then 2 else 3 end;
insert into pp (ppcod, ppdes, ppclpcod)
select plpgcod, plpgdes, plpgcol from plpg
on conflict (ppcod) do update set ppclpcod = excluded.ppclpcod;
insert into preco (precolpcod, precoprocod, precovlvendaatual, precopercdesc, precopercaum)
select l.lpcod, 90100 + d.n, case when l.lpcod = 2 then round(d.preco * 1.05, 2) else d.preco end, 5, 10
  from demo_pro d cross join (values (1), (2)) as l (lpcod)
on conflict do nothing;

-- a promotion in force: 10 % off three cleaning products in company 1
insert into promocao (promcod, promdes, promsta, promdtini, promdtfim, promtipo, promtipovalor, promempparcod)
values (nextval('promocao_promcod_seq'), 'SEMANA DA LIMPEZA', 'A', current_date - 1, current_date + 30, 'P', 'P', 1);
insert into promocaoi (promipromcod, promiprocod, promivalor)
select currval('promocao_promcod_seq'), p, 10 from unnest(array[90115, 90117, 90119]) as p;
