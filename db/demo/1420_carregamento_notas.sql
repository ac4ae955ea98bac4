-- Demo data of the loadings built from invoices: twenty issued sale invoices of company 1 for
-- customers of two municipalities, eight of them in a loading built from invoices ("FT" with
-- its "MT" and "FT" history rows) and twelve free; every invoice has a receivable title whose
-- instalment is open (even numbers) or settled (odd numbers). Their orders keep no recorded
-- weights, so the volume window shows the weights computed from the items.
do $$
declare
    v_mun  integer[];
    v_cli  integer[];
    v_opnf integer;
    v_car  integer;
    v_pv   integer;
    v_nf   integer;
    v_cpr  integer;
    v_n    integer;
    v_c    integer;
begin
    if exists (select 1 from nf where nfempparcod = 1 and nfnum = 1420001) then
        return;
    end if;
    select min(opnfcod) into v_opnf from opnf where opnftopnfcod = 'VE' and opnfnat = 'S';
    select array_agg(m order by m) into v_mun
      from (select distinct climuncodent as m from cli where climuncodent is not null order by 1 limit 2) x;
    if v_opnf is null or v_mun is null or array_length(v_mun, 1) < 2 or not exists (select 1 from emp where empparcod = 1) then
        return;
    end if;
    select array_agg(c order by c) into v_cli
      from (select (select min(cliparcod) from cli where climuncodent = v_mun[1]) as c
            union all select (select min(cliparcod) from cli where climuncodent = v_mun[2])) x;
    insert into car (carempparcod, carnum, carsta, carcadusuparcod, carcadhorario, caracao, carmotparcod, carveicod, carobs)
    values (1, f_proximo_carnum(1), 'FT', 2, localtimestamp, 'INSERT - CARREGAMENTO POR NOTAS FISCAIS',
            (select min(motparcod) from mot), (select min(veicod) from vei), 'DEMO - CARREGAMENTO POR NOTAS FISCAIS')
    returning carcod into v_car;
    insert into cars (carscarcod, carscarempparcod, carscarsta, carsdhi, carsobs, carsparcod)
    values (v_car, 1, 'MT', localtimestamp, 'Carregamento Montado.', 2), (v_car, 1, 'FT', localtimestamp, 'Carregamento faturado.', 2);
    for v_n in 1..20 loop
        v_c := v_cli[1 + v_n % 2];
        select coalesce(max(pvcod), 0) + 1 into v_pv from pv;
        insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvsta, pvsit, pvcanal, pvopnfcod, pvcadusuparcod, pvcadhorario, pvbloq,
                        pvobs, pvcarcod)
        values (v_pv, v_pv, 1, v_c, 'FT', 'FATURADO', 'TL', v_opnf, 3, localtimestamp - make_interval(days => 1), 'N',
                'DEMO CARREGAMENTO POR NOTAS', case when v_n <= 8 then v_car end);
        insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviuvedes, pviuvemult, pviqtde, pviqtdeate, pviqtdeatecar,
                         pvivltab, pvivlven, pvidescflex)
        select v_pv, 1, 1, 90001, 1, 'FARDO 6X5KG', 1, 2 + v_n % 3, 2 + v_n % 3, 2 + v_n % 3, 110.00, 104.50, 0
         where exists (select 1 from pro where procod = 90001);
        insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfdtsai, nfvl, nfpesobruto, nfvol, nfpvcod,
                        nfcarcod, nfmotparcod, nfveicod, nf_car_ordenacao, nf_trocacar, nfcadhorario)
        values (1, v_c, 1420000 + v_n, '1', 'FT', v_opnf, current_date, current_date, 104.50 * (2 + v_n % 3), 30 * (2 + v_n % 3), 2 + v_n % 3,
                v_pv, case when v_n <= 8 then v_car end, case when v_n <= 8 then (select carmotparcod from car where carcod = v_car) end,
                case when v_n <= 8 then (select carveicod from car where carcod = v_car) end, case when v_n <= 8 then v_n end,
                case when v_n <= 8 then 'S' end, localtimestamp)
        returning nfcod into v_nf;
        insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfiseq)
        values (v_nf, v_pv, 90001, 2 + v_n % 3, 104.50 * (2 + v_n % 3), 1);
        v_cpr := nextval('seq_cpr1');
        insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprnfcod, cprdocnum, cprdocserie, cprdemi, cprdlan, cprvt,
                         cprnat, cprsta, cpr_notafiscal, cprprev)
        values (1, v_cpr, 'CRC', v_c, v_c, v_nf, 1420000 + v_n, '1', current_date, current_date, 104.50 * (2 + v_n % 3), 'A', 'A',
                (1420000 + v_n)::text, 'N');
        insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgsta, cprpgparc)
        values (1, v_cpr, 1, current_date + 30, 104.50 * (2 + v_n % 3), case when v_n % 2 = 0 then 'A' else 'E' end, '1 / 1');
    end loop;
    perform setval('pv_pvcod_seq', (select max(pvcod) from pv));
end $$;
