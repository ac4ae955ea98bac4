-- Demo data of the loading assembly: 30 approved orders of both companies for customers of
-- the three routes and their localities, one of them blocked, one with cut items, one
-- programmed for tomorrow and a counter order; the driver 2705 keeps his expired licence and
-- the driver 2704 gets a loading of twelve days ago with an invoice still to settle.
do $$
declare
    v_cli integer[];
    v_pv  integer;
    v_emp integer;
    v_car integer;
    v_opnf integer;
    v_n   integer;
begin
    if exists (select 1 from pv where pvobs = 'DEMO MONTAGEM DE CARREGAMENTO') then
        return;
    end if;
    select array_agg(cliparcod order by cliloccod, cliparcod) into v_cli
      from (select distinct on (c.cliloccod) c.cliparcod, c.cliloccod
              from cli c join loc l on l.loccod = c.cliloccod where l.locrotacod is not null
             order by c.cliloccod, c.cliparcod) x;
    select min(opnfcod) into v_opnf from opnf where opnftopnfcod = 'VE' and opnfnat = 'S';
    if v_cli is null or v_opnf is null or not exists (select 1 from emp where empparcod = 2701) then
        return;
    end if;
    for v_n in 1..33 loop
        v_emp := case when v_n % 3 = 0 then 2701 else 1 end;
        select coalesce(max(pvcod), 0) + 1 into v_pv from pv;
        insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvsta, pvsit, pvcanal, pvopnfcod, pvcadusuparcod, pvcadhorario,
                        pvdtprog, pvbloq, pvobs, pv_conf_cega_liberado)
        values (v_pv, v_pv, v_emp, v_cli[1 + (v_n - 1) % array_length(v_cli, 1)], 'AA', 'APROVADO',
                case when v_n = 33 then 'BL' else 'TL' end, v_opnf, 3, localtimestamp - make_interval(hours => v_n),
                case when v_n = 32 then current_date + 1 else current_date end,
                case when v_n = 31 then 'S' else 'N' end, 'DEMO MONTAGEM DE CARREGAMENTO', 'S');
        insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviuvedes, pviuvemult, pviqtde, pviqtdeate,
                         pviqtdeatecar, pvivltab, pvivlven, pvidescflex)
        select v_pv, v_emp, 1, 90001, 1, 'FARDO 6X5KG', 1, 2 + v_n % 5 + case when v_n = 30 then 2 else 0 end, 2 + v_n % 5,
               2 + v_n % 5, 110.00, 104.50, 0
         where exists (select 1 from pro where procod = 90001);
        perform f_pv_totais(v_pv);
    end loop;
    perform setval('pv_pvcod_seq', (select max(pvcod) from pv));

    -- a loading of twelve days ago whose invoice was not settled: driver 2704 has pending
    -- settlements (the block applies once a company sets confbloqmotefetpend)
    insert into car (carempparcod, carnum, carsta, carcadusuparcod, carcadhorario, caracao, carmotparcod, carveicod, carobs, car_conf_cega_liberado)
    values (1, f_proximo_carnum(1), 'AT', 2, localtimestamp - interval '12 days', 'INSERT-TELA MONTAGEM DE CARREGAMENTO', 2704, 1,
            'DEMO - ACERTO PENDENTE', 'S')
    returning carcod into v_car;
    insert into nf (nfempparcod, nfnum, nfcarcod, nfopnfcod, nfvl, nfsta, nfparcod)
    values (1, 990001, v_car, v_opnf, 850.00, 'A', v_cli[1]);
end $$;
