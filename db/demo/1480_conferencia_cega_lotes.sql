-- Demo data of the loading corrections: the rice of the loading waiting for its blind
-- conference comes from two batches (the divergences window shows and corrects them), and a
-- second mapped loading, counted by nobody yet, whose orders split one product, for the
-- divergences and the item swap.
do $$
declare
    v_car   integer;
    v_pv    integer;
    v_cli   integer;
    v_opnf  integer;
    v_lote1 integer;
    v_lote2 integer;
begin
    select carcod into v_car from car where carobs = 'DEMO - CONFERENCIA CEGA' and carempparcod = 1;
    if v_car is null or exists (select 1 from lote where lotedes = 'DEMO CONFERENCIA LOTE A') then
        return;
    end if;
    insert into lote (loteprocod, lotepartida, lotedtfab, lotedtvenc, lotedes)
    values (91341, 'A-1480', current_date - 30, current_date + 330, 'DEMO CONFERENCIA LOTE A')
    returning lotecod into v_lote1;
    insert into lote (loteprocod, lotepartida, lotedtfab, lotedtvenc, lotedes)
    values (91341, 'B-1480', current_date - 10, current_date + 350, 'DEMO CONFERENCIA LOTE B')
    returning lotecod into v_lote2;
    -- the four bundles of rice of the loading's order: three of batch A, one of batch B
    insert into pvilote (pvilotepvipvcod, pvilotepvempparcod, pviloteprocod, pviloteuvecod, pvilotelotecod, pviloteqtde, pviloteqtdeatecar)
    select pvipvcod, pvipvempparcod, pviprocod, pviuvecod, l.cod, l.qtde, l.qtde
      from pvi join pv on pvcod = pvipvcod and pvempparcod = pvipvempparcod
     cross join (values (v_lote1, 3), (v_lote2, 1)) as l (cod, qtde)
     where pvcarcod = v_car and pvempparcod = 1 and pviprocod = 91341
    on conflict do nothing;

    -- a mapped loading of three orders sharing the beans, for the divergences and the swap
    select c.cliparcod into v_cli from cli c order by c.cliparcod limit 1;
    select min(opnfcod) into v_opnf from opnf where opnftopnfcod = 'VE' and opnfnat = 'S' and opnfsta in ('G', 'GC');
    if v_cli is null or v_opnf is null then
        return;
    end if;
    insert into car (carempparcod, carnum, carsta, carcadusuparcod, carcadhorario, caracao, carobs, car_conf_cega_liberado)
    values (1, f_proximo_carnum(1), 'MP', 2, localtimestamp - interval '3 hours', 'INSERT - DEMO', 'DEMO - DIVERGENCIAS', 'S')
    returning carcod into v_car;
    perform f_car_historico(v_car, 1, 'MP', 'Carregamento Mapeado.', 2, 'N');
    for i in 1..3 loop
        v_pv := nextval('pv_pvcod_seq');
        insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvsta, pvsit, pvopnfcod, pvcadusuparcod, pvcadhorario, pvbloq, pvcarcod,
                        pv_conf_cega_liberado)
        values (v_pv, v_pv, 1, v_cli, 'MP', 'APROVADO', v_opnf, 3, localtimestamp - interval '4 hours', 'N', v_car, 'S');
        insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviuvedes, pviuvemult, pviuveun, pviqtde, pviqtdeate,
                         pviqtdeatecar, pvivltab, pvivlven, pvivvate, pvidescflex)
        values (v_pv, 1, 1, 91342, 91342, 'CX 10X1KG', 10, 'CX', 12 - 2 * i, 12 - 2 * i, 12 - 2 * i, 79.00, 79.00, 79.00, 0);
        perform f_pv_totais(v_pv);
    end loop;
end $$;
