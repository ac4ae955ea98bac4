-- Demo data of production: the composition, order and entry windows under "Estoque"; three raw
-- materials (application "MATERIA PRIMA") with stock and cost in company 1; a cake controlled
-- by lots whose composition yields 12 cakes from 0,5 kg of flour, 0,2 kg of sugar and 0,01 kg
-- of yeast with two cost items (labour, energy); an open order of 10 compositions reserving
-- its materials, and an order already entered (4 compositions into a lot).
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (29801, 'Ítens de Custo de Produção', 500, '29801', 'formicustoprod', 'S', 'N'),
    (29802, 'Composição de produtos', 500, '29802', 'formcomppro', 'S', 'N'),
    (29803, 'Lançamento de ordem', 500, '29803', 'formop', 'S', 'N'),
    (29804, 'Entrada de Produção', 500, '29804', 'formnfep', 'S', 'N')
on conflict do nothing;

insert into app (appcod, appdes, appsigla) values (98, 'MATERIA PRIMA', 'MP') on conflict do nothing;

insert into pro (procod, prodes, prodesreduzida, proncm, prodeppcod, prosecpcod, procatcod, proscatcod, promarcascod, protipo, proemb, proun,
                 proembmaster, propesoliq, propesobruto, proref)
values (99801, 'BOLO CASEIRO DE FUBA 500G', 'BOLO CASEIRO FUBA', '19059090', 1, 1, 1, 1, 900, 'PR', 'UN', 'UN', 1, 0.5, 0.55, 'BOLO500'),
       (99802, 'FARINHA DE TRIGO ESPECIAL KG', 'FARINHA TRIGO KG', '11010010', 1, 1, 1, 1, 900, 'PR', 'KG', 'KG', 1, 1, 1, 'MPFAR'),
       (99803, 'ACUCAR CRISTAL KG', 'ACUCAR CRISTAL KG', '17019900', 1, 1, 1, 1, 900, 'PR', 'KG', 'KG', 1, 1, 1, 'MPACU'),
       (99804, 'FERMENTO BIOLOGICO KG', 'FERMENTO BIOLOGICO', '21021090', 1, 1, 1, 1, 900, 'PR', 'KG', 'KG', 1, 1, 1, 'MPFER')
on conflict (procod) do nothing;
select setval('seq_pro', greatest((select max(procod) from pro), (select last_value from seq_pro)));
select setval('uve_uvecod_seq', greatest((select coalesce(max(uvecod), 1) from uve), (select last_value from uve_uvecod_seq)));
insert into uve (uveprocod, uvecod, uvedes, uvetipo, uveun, uvemult, uvedivunit, uvevolume, uvedispven, uvedispfv, uvedispentr, uvepesobruto)
select v.p, nextval('uve_uvecod_seq'), v.des, 'P', v.un, 1, 1, 1, 'S', 'S', 'S', v.peso
  from (values (99801, 'UNIDADE', 'UN', 0.55), (99802, 'QUILO', 'KG', 1.0), (99803, 'QUILO', 'KG', 1.0), (99804, 'QUILO', 'KG', 1.0)) as v (p, des, un, peso)
 where not exists (select 1 from uve where uveprocod = v.p);
insert into est (estempparcod, estprocod, estappcod, estcecod, estdispven, estdispfv, estcstpiscofinscod, estqtde, estcustocompra, estcustoreal,
                 estusacontrolelote)
values (1, 99801, 1, 1, 'S', 'S', '01', 0, 0, 0, 'S'),
       (1, 99802, 98, 1, 'N', 'N', '01', 200, 3.20, 2.90, 'N'),
       (1, 99803, 98, 1, 'N', 'N', '01', 80, 4.10, 3.80, 'N'),
       (1, 99804, 98, 1, 'N', 'N', '01', 5, 38.00, 35.00, 'N')
on conflict (estempparcod, estprocod) do nothing;
insert into lote (loteprocod, lotepartida, lotedtfab, lotedtvenc, lotedes)
select 99801, 'B' || k, current_date - k, current_date + 20 - k, 'LOTE ' || k || ' DO BOLO DE FUBA'
  from generate_series(1, 2) as k
 where not exists (select 1 from lote l where l.loteprocod = 99801);

-- cost items and the composition
insert into icp (icpcod, icpdes)
select nextval('seq_icp'), v.des from (values ('MAO DE OBRA'), ('ENERGIA ELETRICA')) as v (des)
 where not exists (select 1 from icp where icpdes = v.des);
insert into proacabado (proacabprocod, proacabqtde) values (99801, 12) on conflict do nothing;
insert into promp (prompprocod, prompmpcod, prompmpqtde) values (99801, 99802, 0.5), (99801, 99803, 0.2), (99801, 99804, 0.01)
on conflict do nothing;
insert into proicp (proicpprocod, proicpicpcod, proicpv)
select 99801, icpcod, case icpdes when 'MAO DE OBRA' then 3.00 else 1.50 end from icp where icpdes in ('MAO DE OBRA', 'ENERGIA ELETRICA')
on conflict do nothing;

-- an order entered (4 compositions into the first lot, then closed) and an open order of 10
do $$
declare
    v_ent    integer;
    v_aberta integer;
    v_lote   integer := (select min(lotecod) from lote where loteprocod = 99801);
    v_uve    integer := (select uvecod from uve where uveprocod = 99801 and uvetipo = 'P' limit 1);
    v_mp     record;
begin
    if exists (select 1 from opi where opiprocod = 99801) then
        return;
    end if;
    v_ent := nextval('op_opcod_seq');
    v_aberta := nextval('op_opcod_seq');
    insert into op (opcod, opempparcod, opsta, opcadusuparcod, opcadhorario, opacao, opobs, opobsentrada)
    values (v_ent, 1, 'PD', 2, localtimestamp(0) - interval '2 days', 'TELA DE ENTRADA DE PRODUÇÃO - UPDATE ENTRADA DE PRODUÇÃO ',
            'PRODUCAO DA SEMANA', 'ENTRADA DEMONSTRACAO'),
           (v_aberta, 1, 'AA', 2, localtimestamp(0), 'TELA DE ORDEM DE PRODUÇÃO - INSERÇÃO DE ORDEM', 'ENCOMENDA DA PADARIA', null);
    insert into opi (opiopcod, opiprocod, opiqtde, opiqtdeate, opiqtdeperda, opiproacabqtde, opicustocompra, opicustoreal, opicustomediocompra, opicustomedioreal)
    select o, 99801, q, a, 0, 12, 2.78 + 4.50, 2.56 + 4.50, 2.78 + 4.50, 2.56 + 4.50
      from (values (v_ent, 4, 4), (v_aberta, 10, 0)) as v (o, q, a);
    insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde, opimpcustocompra, opimpcustoreal, opimpcustomediocompra,
                       opimpcustomedioreal, opimpreprocesso)
    select o.o, 99801, m.prompmpcod, m.prompmpqtde, e.estcustocompra * m.prompmpqtde, e.estcustoreal * m.prompmpqtde,
           e.estcustocompra * m.prompmpqtde, e.estcustoreal * m.prompmpqtde, 'S'
      from (values (v_ent), (v_aberta)) as o (o)
      cross join promp m join est e on e.estprocod = m.prompmpcod and e.estempparcod = 1
     where m.prompprocod = 99801;
    insert into opiicp (opiicpopiopcod, opiicpopiprocod, opiicpicpcod, opiicpicpv)
    select o.o, 99801, proicpicpcod, proicpv from (values (v_ent), (v_aberta)) as o (o) cross join proicp where proicpprocod = 99801;
    -- the entry of the first order: 48 cakes in, its materials out, its lot fed
    perform f_insert_estmv(1, 99801, v_uve, 'UNIDADE', 'UN', 1, 'E', 'G', 48, 'ENTRADA DE PRODUÇÃO [v25.03.20.01]',
                           'LANCAMENTO DE ENTRADA DE PRODUCAO', v_ent, 2, 1, 0, 'ENTRADA PRODUCAO');
    for v_mp in select m.opimpprocod, m.opimpqtde, u.uvecod, u.uvedes, u.uveun from opimp m join uve u on u.uveprocod = m.opimpprocod and u.uvetipo = 'P'
                 where m.opimpopiopcod = v_ent loop
        perform f_insert_estmv(1, v_mp.opimpprocod, v_mp.uvecod, v_mp.uvedes, v_mp.uveun, 1, 'S', 'G', 4 * v_mp.opimpqtde,
                               'ENTRADA DE PRODUÇÃO [v25.03.20.01]', 'LANCAMENTO ENTRADA DE PRODUCAO - Saida de Materia Prima', v_ent, 2, 1, 0,
                               'ENTRADA PRODUCAO');
    end loop;
    perform f_insert_estlotemv(1, 99801, v_uve, 'UNIDADE', 'UN', 1, v_lote, 'E', 'G', 48, 'ENTRADA DE PRODUÇÃO [v25.03.20.01]',
                               'ALIMENTANDO LOTE - ENTRADA DE PRODUÇÃO', v_ent, 2);
    insert into opilote (opilotecadusuparcod, opilotecadhorario, opiloteopempparcod, opiloteopcod, opiloteprocod, opiloteuvecod, opiloteuvedes,
                         opiloteuveun, opiloteuvemult, opilotelotecod, opiloteqtde)
    values (2, localtimestamp(0) - interval '1 day', 1, v_ent, 99801, v_uve, 'UNIDADE', 'UN', 1, v_lote, 4);
    insert into opmv (opmvcadusuparcod, opmvcadhorario, opmvopcod, opmvprocod, opmvqtde, opmvqtdeperda)
    values (2, localtimestamp(0) - interval '1 day', v_ent, 99801, 4, 0);
    update est set estcustocompra = 0.6067, estcustoreal = 0.5883, estcustocompramedio = 0.6067, estcustorealmedio = 0.5883
     where estprocod = 99801 and estempparcod = 1;
    perform f_tratar_reserva(1, null, v_aberta);
end $$;
