-- Demo data of the separation maps: each company's map layout (company 1 prints the text
-- layout 0, one warehouse address per page, with summary and notes; company 2701 draws
-- layout 6), and a loading of company 1 already mapped, whose order's items lie in three
-- warehouse addresses, one of them in a fractional packaging.
update conf set confmapcarlay = 0, confquebraend = 'S', confimpsummapsep = 'S', confimpobsmapsep = 'S' where confempparcod = 1;
update conf set confmapcarlay = 6, conf_usa_qtde_frac = 'S' where confempparcod = 2701;

do $$
declare
    v_cli  integer;
    v_opnf integer;
    v_pv   integer;
    v_car  integer;
begin
    if exists (select 1 from car where carobs = 'DEMO - MAPA DE SEPARACAO') then
        return;
    end if;
    select c.cliparcod into v_cli from cli c join loc l on l.loccod = c.cliloccod where l.locrotacod is not null order by c.cliparcod limit 1;
    select min(opnfcod) into v_opnf from opnf where opnftopnfcod = 'VE' and opnfnat = 'S' and opnfsta in ('G', 'GC');
    if v_cli is null or v_opnf is null or not exists (select 1 from emp where empparcod = 1) then
        return;
    end if;

    insert into seg (segcod, segdes) values (91201, 'ACUCAR'), (91202, 'CAFE'), (91203, 'OLEO') on conflict do nothing;
    insert into marcas (marcascod, marcasdes) values (91201, 'DOCE VIDA') on conflict do nothing;
    insert into sseg (ssegcod, ssegdes) values (91201, 'FD 10X1KG'), (91202, 'PCT 500G'), (91203, 'CX 20X900ML') on conflict do nothing;
    insert into pro (procod, prodes, prosegcod, promarcascod, proref, proqem) values
        (91201, 'ACUCAR DOCE VIDA', 91201, 91201, 'AC-10', 10),
        (91202, 'CAFE DOCE VIDA', 91202, 91201, 'CF-05', 20),
        (91203, 'OLEO DOCE VIDA', 91203, 91201, 'OL-20', 20)
    on conflict (procod) do nothing;
    insert into est (estempparcod, estprocod, estqtde, estdispven, estend) values
        (1, 91201, 200, 'S', 'A-01-01'), (1, 91202, 150, 'S', 'B-02-03'), (1, 91203, 80, 'S', 'C-05-02')
    on conflict (estempparcod, estprocod) do update set estend = excluded.estend;
    insert into uve (uveprocod, uvecod, uvedes, uveun, uvemult, uvedispven, uveestempparcod, uvessegcod, uvepesobruto, uvevolume)
    select d.p, d.p, d.des, 'UN', d.mult, 'S', 1, d.p, d.peso, d.vol
      from (values (91201, 'FD 10X1KG', 10, 10.2, 0.012), (91202, 'PCT 500G', 10, 5.1, 0.008), (91203, 'CX 20X900ML', 20, 18.5, 0.025))
           as d (p, des, mult, peso, vol)
     where not exists (select 1 from uve u where u.uvecod = d.p);

    insert into car (carempparcod, carnum, carsta, carcadusuparcod, carcadhorario, caracao, carveicod, carobs, car_conf_cega_liberado)
    values (1, f_proximo_carnum(1), 'MT', 2, localtimestamp - interval '2 hours', 'INSERT - DEMO', 1, 'DEMO - MAPA DE SEPARACAO', 'S')
    returning carcod into v_car;
    perform f_car_historico(v_car, 1, 'MT', 'CARREGAMENTO MONTADO', 2, 'N');

    v_pv := nextval('pv_pvcod_seq');
    insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvsta, pvsit, pvopnfcod, pvcadusuparcod, pvcadhorario, pvbloq, pvcarcod,
                    pvobs, pvobsmap, pv_conf_cega_liberado)
    values (v_pv, v_pv, 1, v_cli, 'MT', 'APROVADO', v_opnf, 3, localtimestamp - interval '3 hours', 'N', v_car,
            'DEMO - ENTREGAR ATE AS 10H', 'CONFERIR AS DATAS DE VALIDADE', 'S');
    insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviuvedes, pviuvemult, pviuveun, pviqtde, pviqtdeate,
                     pviqtdeatecar, pvivltab, pvivlven, pvivvate, pvidescflex)
    values (v_pv, 1, 1, 91201, 91201, 'FD 10X1KG', 10, 'FD', 12, 12, 12, 48.00, 48.00, 48.00, 0),
           (v_pv, 1, 2, 91202, 91202, 'PCT 500G', 10, 'PC', 30, 30, 30, 9.90, 9.90, 9.90, 0),
           (v_pv, 1, 3, 91203, 91203, 'CX 20X900ML', 20, 'CX', 5, 5, 5, 142.00, 142.00, 142.00, 0);
    perform f_pv_totais(v_pv);

    -- mapped: the history row of the map and the order in separation
    perform f_car_historico(v_car, 1, 'MP', 'Carregamento Mapeado.', 2, 'N');
    update pv set pvsta = 'MP' where pvcod = v_pv;
end $$;
