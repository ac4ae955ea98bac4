-- Demo data of the blind conference: company 1 counts by loading, reading each barcode once
-- per packaging (the feature stays off, so the other demo flows keep working until it is
-- switched on); a mapped loading waiting for its conference, an order in separation outside
-- any loading waiting for a conference by order, and a product whose box and bundle share
-- one barcode (leading zero kept).
update conf set conf_tipo_conf_cega = 1, conf_modo_produto = 1 where confempparcod = 1;

do $$
declare
    v_cli  integer;
    v_opnf integer;
    v_pv   integer;
    v_pv2  integer;
    v_car  integer;
begin
    if exists (select 1 from car where carobs = 'DEMO - CONFERENCIA CEGA') then
        return;
    end if;
    select c.cliparcod into v_cli from cli c order by c.cliparcod limit 1;
    select min(opnfcod) into v_opnf from opnf where opnftopnfcod = 'VE' and opnfnat = 'S' and opnfsta in ('G', 'GC');
    if v_cli is null or v_opnf is null or not exists (select 1 from emp where empparcod = 1) then
        return;
    end if;

    insert into pro (procod, prodes, proref) values
        (91341, 'ARROZ AGULHINHA CONFERIDO 5KG', 'AR-05'),
        (91342, 'FEIJAO PRETO CONFERIDO 1KG', 'FJ-01')
    on conflict (procod) do nothing;
    insert into est (estempparcod, estprocod, estqtde, estdispven) values (1, 91341, 300, 'S'), (1, 91342, 200, 'S')
    on conflict (estempparcod, estprocod) do nothing;
    insert into uve (uveprocod, uvecod, uvedes, uveun, uvemult, uvedispven, uveestempparcod, uvecodbar)
    select d.p, d.u, d.des, d.un, d.mult, 'S', 1, d.cb
      from (values (91341, 91341, 'FD 6X5KG', 'FD', 6, '07891340000015'),
                   (91342, 91342, 'CX 10X1KG', 'CX', 10, '07891340000022'),
                   (91342, 91343, 'FD 10X1KG', 'FD', 10, '07891340000022'))
           as d (p, u, des, un, mult, cb)
     where not exists (select 1 from uve x where x.uvecod = d.u);

    -- the loading, mapped and waiting for its conference
    insert into car (carempparcod, carnum, carsta, carcadusuparcod, carcadhorario, caracao, carobs, car_conf_cega_liberado)
    values (1, f_proximo_carnum(1), 'MP', 2, localtimestamp - interval '1 hour', 'INSERT - DEMO', 'DEMO - CONFERENCIA CEGA', 'N')
    returning carcod into v_car;
    perform f_car_historico(v_car, 1, 'MP', 'Carregamento Mapeado.', 2, 'N');

    v_pv := nextval('pv_pvcod_seq');
    insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvsta, pvsit, pvopnfcod, pvcadusuparcod, pvcadhorario, pvbloq, pvcarcod,
                    pv_conf_cega_liberado)
    values (v_pv, v_pv, 1, v_cli, 'MP', 'APROVADO', v_opnf, 3, localtimestamp - interval '2 hours', 'N', v_car, 'N');
    insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviuvedes, pviuvemult, pviuveun, pviqtde, pviqtdeate,
                     pviqtdeatecar, pvivltab, pvivlven, pvivvate, pvidescflex)
    values (v_pv, 1, 1, 91341, 91341, 'FD 6X5KG', 6, 'FD', 4, 4, 4, 132.00, 132.00, 132.00, 0),
           (v_pv, 1, 2, 91342, 91342, 'CX 10X1KG', 10, 'CX', 3, 3, 3, 79.00, 79.00, 79.00, 0),
           (v_pv, 1, 3, 91342, 91343, 'FD 10X1KG', 10, 'FD', 2, 2, 2, 78.00, 78.00, 78.00, 0);
    perform f_pv_totais(v_pv);

    -- an order in separation, outside any loading, waiting for a conference by order
    v_pv2 := nextval('pv_pvcod_seq');
    insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvsta, pvsit, pvopnfcod, pvcadusuparcod, pvcadhorario, pvbloq,
                    pv_conf_cega_liberado)
    values (v_pv2, v_pv2, 1, v_cli, 'MP', 'APROVADO', v_opnf, 3, localtimestamp - interval '90 minutes', 'N', 'N');
    insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviuvedes, pviuvemult, pviuveun, pviqtde, pviqtdeate,
                     pviqtdeatecar, pvivltab, pvivlven, pvivvate, pvidescflex)
    values (v_pv2, 1, 1, 91341, 91341, 'FD 6X5KG', 6, 'FD', 2, 2, 2, 132.00, 132.00, 132.00, 0);
    perform f_pv_totais(v_pv2);

    -- the first loading count, by the checker: two bundles of rice read so far
    insert into confcega (ccempparcod, cccadusuparcod, cccadhorario, ccfunparcod, cccarcod, ccpvcod, ccsta, ccdata,
                          cc_tipo_conf_cega, cc_modo_produto)
    values (1, 2, localtimestamp, 2, v_car, 0, 'AA', localtimestamp, 1, 1);
    insert into cci (ccicccod, cciccempparcod, cciprocod, cciuvecod, cciqtde, ccicadusuparcod, ccicadhorario)
    values (currval('confcega_cccod_seq'), 1, 91341, 91341, 2, 2, localtimestamp);
end $$;
