-- Demo data of the product registers: units, families, brands, groupings, a classification
-- tree of three departments, resale ('RE') and kit ('CB') applications with the demo
-- products classified, the kit defaults of company 1 and a basket kit of five items, lots
-- with stock, and a year of stock movements for two products.
insert into unidade (uncod, undes) values ('UN', 'UNIDADE'), ('CX', 'CAIXA'), ('FD', 'FARDO'), ('KG', 'QUILOGRAMA'), ('PC', 'PACOTE')
on conflict (uncod) do nothing;

insert into fam (famcod, famdes) values (1, 'ALIMENTOS BASICOS'), (2, 'LIMPEZA DOMESTICA'), (3, 'HIGIENE PESSOAL'), (4, 'BEBIDAS')
on conflict (famcod) do nothing;
select setval('seq_fam', greatest((select max(famcod) from fam), 1));

insert into marcas (marcascod, marcasdes) values (901, 'SOL NASCENTE'), (902, 'BRILHO'), (903, 'FONTE CLARA')
on conflict (marcascod) do nothing;
select setval('seq_marcas', greatest((select max(marcascod) from marcas), 1));

insert into agrupamento (agr_id, agr_prodes, agr_embalagem, agr_ref, agr_un, agr_cod_barras) values
    (1, 'ARROZ AGRUPADO', 'PACOTE 5KG', 'AGR-ARROZ', 'PC', '7890000000017'),
    (2, 'REFRIGERANTE AGRUPADO', 'GARRAFA 2L', 'AGR-REFRI', 'UN', '7890000000024')
on conflict (agr_id) do nothing;
select setval('seq_agrupamento', greatest((select max(agr_id) from agrupamento), 1));

-- department > section > category > sub-category
insert into depp (deppcod, deppdes) values (1, 'MERCEARIA'), (2, 'LIMPEZA'), (3, 'BEBIDAS') on conflict (deppcod) do nothing;
insert into secp (secpcod, secpdes, secpdeppcod) values
    (1, 'GRAOS E CEREAIS', 1), (2, 'MATINAIS', 1), (3, 'ROUPAS', 2), (4, 'COZINHA', 2), (5, 'NAO ALCOOLICAS', 3)
on conflict (secpcod) do nothing;
insert into cat (catcod, catsecpcod, catdes) values
    (1, 1, 'ARROZ'), (2, 1, 'FEIJAO'), (3, 2, 'CAFE'), (4, 3, 'SABAO EM PO'), (5, 4, 'DETERGENTES'), (6, 5, 'REFRIGERANTES'), (7, 5, 'AGUAS')
on conflict (catcod) do nothing;
insert into scat (scatcod, scatdes, scatcatcod) values
    (1, 'ARROZ BRANCO', 1), (2, 'ARROZ INTEGRAL', 1), (3, 'FEIJAO CARIOCA', 2), (4, 'FEIJAO PRETO', 2), (5, 'CAFE TORRADO', 3),
    (6, 'SABAO EM PO TRADICIONAL', 4), (7, 'DETERGENTE LIQUIDO', 5), (8, 'REFRIGERANTE COLA', 6), (9, 'AGUA MINERAL', 7)
on conflict (scatcod) do nothing;
select setval('seq_depp', greatest((select max(deppcod) from depp), 1));
select setval('seq_secp', greatest((select max(secpcod) from secp), 1));
select setval('seq_cat', greatest((select max(catcod) from cat), 1));
select setval('seq_scat', greatest((select max(scatcod) from scat), 1));

insert into app (appcod, appdes, appsigla) values (1, 'REVENDA', 'RE'), (2, 'CESTA BASICA', 'CB'), (3, 'USO E CONSUMO', null)
on conflict (appcod) do nothing;
select setval('seq_app', greatest((select max(appcod) from app), 1));
insert into ce (cecod, cedes) values (1, 'COMISSAO GERAL') on conflict (cecod) do nothing;

-- the demo products, classified and offered as resale items
update pro set prodeppcod = 1, prosecpcod = 1, procatcod = 1, proscatcod = case when procod = 90102 then 2 else 1 end, profamcod = 1
 where procod in (90101, 90102, 90133) and prodeppcod is null;
update pro set prodeppcod = 1, prosecpcod = 1, procatcod = 2, proscatcod = 3, profamcod = 1
 where procod in (90103, 90104, 90134) and prodeppcod is null;
update pro set prodeppcod = 1, prosecpcod = 2, procatcod = 3, proscatcod = 5, profamcod = 1
 where procod in (90107, 90108, 90136) and prodeppcod is null;
update pro set prodeppcod = 2, prosecpcod = 3, procatcod = 4, proscatcod = 6, profamcod = 2, promarcascod = 902
 where procod in (90115, 90116) and prodeppcod is null;
update pro set prodeppcod = 2, prosecpcod = 4, procatcod = 5, proscatcod = 7, profamcod = 2, promarcascod = 902
 where procod in (90117, 90120, 90139) and prodeppcod is null;
update pro set prodeppcod = 3, prosecpcod = 5, procatcod = 6, proscatcod = 8, profamcod = 4, promarcascod = 903
 where procod between 90128 and 90132 and prodeppcod is null;
update pro set prodeppcod = 3, prosecpcod = 5, procatcod = 7, proscatcod = 9, profamcod = 4, promarcascod = 903
 where procod between 90125 and 90127 and prodeppcod is null;
update pro set prodeppcod = 1 where procod between 90101 and 90140 and prodeppcod is null;
update est set estappcod = 1, estcecod = coalesce(estcecod, 1), estcstpiscofinscod = coalesce(estcstpiscofinscod, '01')
 where estprocod between 90101 and 90140 and estappcod is null;
update est set est_agrupamento = 1 where estprocod = 90101 and est_agrupamento is null;

-- the kit defaults of company 1 and a basic basket of five items
insert into confcb (confcbempparcod, confcbprodepcod, confcbprosecpcod, confcbprocatcod, confcbproscatcod, confcbpromarcascod, confcbproemb,
                    confcbproun, confcbproembmaster, confcbproncm, confcbuvedes, confcbuveun, confcbuvemult, confcbuvedivunit,
                    confcbestappcod, confcbestcecod, contcbfpeforparcod, contcbestdispven, contcbestdispfv)
select 1, 1, 1, 1, 1, 901, 'CESTA', 'UN', 1, '19059090', 'CESTA', 'UN', 1, 1, 2, 1, f.forparcod, 'S', 'S'
  from (select forparcod from forn order by forparcod limit 1) f
on conflict (confcbempparcod) do nothing;
insert into pro (procod, prodes, prodesreduzida, proncm, prodeppcod, prosecpcod, procatcod, proscatcod, promarcascod, protipo, proemb, proun,
                 proembmaster, propesoliq, propesobruto)
values (90150, 'CESTA BASICA TRADICIONAL', 'CESTA BASICA TRAD', '19059090', 1, 1, 1, 1, 901, 'CB', 'CESTA', 'UN', 1, 0, 0)
on conflict (procod) do nothing;
select setval('seq_pro', greatest((select max(procod) from pro), (select last_value from seq_pro)));
insert into uve (uveprocod, uvecod, uvedes, uvetipo, uveun, uvemult, uvedivunit, uvevolume, uvedispven, uvedispfv)
select 90150, nextval('uve_uvecod_seq'), 'CESTA', 'P', 'UN', 1, 1, 1, 'S', 'S'
 where not exists (select 1 from uve where uveprocod = 90150);
insert into est (estempparcod, estprocod, estappcod, estcecod, estdispven, estdispfv, estcstpiscofinscod)
select empparcod, 90150, 2, 1, 'S', 'S', '01' from emp where empparcod in (1, 2701)
on conflict (estempparcod, estprocod) do nothing;
insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpetipo, fpemult, fpecodproforn)
select f.forparcod, 1, 90150, 'P', 1, '90150' from (select forparcod from forn order by forparcod limit 1) f
on conflict do nothing;
insert into cbi (cbicbprocod, cbiitemprocod, cbiqtde) values
    (90150, 90101, 1), (90150, 90103, 2), (90150, 90105, 1), (90150, 90107, 1), (90150, 90109, 1)
on conflict do nothing;
insert into cesta (cesta_id, cesta_descricao) values (1, 'CESTA BASICA TRADICIONAL') on conflict (cesta_id) do nothing;
select setval('cesta_cesta_id_seq', greatest((select max(cesta_id) from cesta), 1));

-- lots with their stock in company 1
update lote set lotelab = coalesce(lotelab, 'LABORATORIO DEMO') where loteprocod in (90101, 90105, 90109, 90115, 90125);
insert into estlote (estloteempparcod, estloteprocod, estlotelotecod, estloteqtde)
select 1, l.loteprocod, l.lotecod, 10 + l.lotecod % 7 from lote l where l.loteprocod in (90101, 90105, 90109, 90115, 90125)
on conflict do nothing;

-- a year of stock movements (an entry a week, sales in between) for two products in company 1
insert into estmv (estmvprocod, estmvempparcod, estmvnatcod, estmvqtde, estmvuvemult, estmvestqtde, estmvesp, estmvhistorico, estmvrotina,
                   estmvcadhorario, estmvuvedes, estmvuveun)
select p.procod, 1, case when d % 7 = 0 then 'E' else 'S' end, case when d % 7 = 0 then 2 else 1 + d % 3 end,
       case when d % 7 = 0 then 12 else 1 end, 100, 'G',
       case when d % 7 = 0 then 'LANCAMENTO ENTRADA DE MERCADORIA' else 'FATURAMENTO PEDIDO DE VENDA' end,
       case when d % 7 = 0 then 'ENTRADA' else 'FATURAMENTO' end,
       date_trunc('day', localtimestamp) - make_interval(days => 365 - d) + interval '10 hours', 'UNIDADE', 'UN'
  from (values (90101), (90128)) as p (procod) cross join generate_series(1, 365) as d
 where not exists (select 1 from estmv m where m.estmvprocod = p.procod);
-- each movement's stock before it follows from the ones before
update estmv m set estmvestqtde = x.antes
  from (select estmvcod, 100 + coalesce(sum(case when estmvnatcod = 'E' then estmvqtde * estmvuvemult else -estmvqtde * estmvuvemult end)
                                        over (partition by estmvprocod order by estmvcod rows between unbounded preceding and 1 preceding), 0) as antes
          from estmv where estmvprocod in (90101, 90128) and estmvempparcod = 1) x
 where m.estmvcod = x.estmvcod;
