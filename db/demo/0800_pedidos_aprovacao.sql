-- Demo data of approval, exclusion and copy: two telemarketing orders awaiting approval
-- (product 90001 has little stock left, so one of them is served only in part), an order
-- excluded with a reason, a copy of an approved order, and customers on two routes.
do $$
declare
    v_cli integer[];
    v_pv  integer;
    v_n   integer;
    v_mot integer;
begin
    select array_agg(cliparcod order by cliparcod) into v_cli from (select cliparcod from cli order by cliparcod limit 4) c;
    if v_cli is null or not exists (select 1 from pro where procod = 90001) then
        return;
    end if;
    -- two routes for the query by route
    update cli set cliloccod = (select min(loccod) from loc where locrotacod = 1) where cliparcod = v_cli[1] and exists (select 1 from loc where locrotacod = 1);
    update cli set cliloccod = (select min(loccod) from loc where locrotacod = 2) where cliparcod = v_cli[2] and exists (select 1 from loc where locrotacod = 2);
    -- awaiting approval, more ordered than the stock left
    insert into est (estempparcod, estprocod, estqtde) values (1, 90001, 0) on conflict do nothing;
    update est set estqtde = estqtderes + 12 where estempparcod = 1 and estprocod = 90001;
    for v_n in 1..2 loop
        v_pv := nextval('pv_pvcod_seq');
        insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvsta, pvsit, pvcanal, pvtccod, pvopnfcod, pvcadusuparcod, pvcadhorario,
                        pvdtprog, pvbloq, pvtipofrete, pvvlfrete)
        values (v_pv, v_pv, 1, v_cli[v_n], 'AP', 'BLOQUEADO', 'TL', 61, (select min(opnfcod) from opnf where opnfsta = 'GC'), 3,
                localtimestamp - interval '1 day', current_date + 1, 'N', '0', 0);
        insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviuvedes, pviuvemult, pviqtde, pviqtdeate, pvivltab, pvivlven)
        values (v_pv, 1, 1, 90001, 1, 'FARDO 6X5KG', 1, 10, 0, 110.00, 104.50);
        perform f_pv_totais(v_pv);
        insert into pvs (pvspvempparcod, pvspvcod, pvsparcod, pvspvsta, pvsobs) values (1, v_pv, 3, 'AP', 'Pedido Aceito Pendente');
    end loop;
    -- an excluded order, with its reason
    select min(tmecod) into v_mot from tme where tmettme = 'P';
    v_pv := nextval('pv_pvcod_seq');
    insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvsta, pvsit, pvcanal, pvtccod, pvopnfcod, pvcadusuparcod, pvcadhorario,
                    pvdtprog, pvbloq, pvtipofrete, pvvlfrete, pvtmecod, pvacao, pvaltusuparcod, pvalthorario)
    values (v_pv, v_pv, 1, v_cli[3 - 2 * (array_length(v_cli, 1) < 3)::int], 'EX', 'APROVADO', 'TL', 61,
            (select min(opnfcod) from opnf where opnfsta = 'GC'), 3, localtimestamp - interval '2 days', current_date, 'N', '0', 0, v_mot,
            'EXCLUSAO DE PEDIDO - cliente desistiu da compra', 3, localtimestamp - interval '1 day');
    insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviuvedes, pviuvemult, pviqtde, pviqtdeate, pvivltab, pvivlven)
    values (v_pv, 1, 1, 90001, 1, 'FARDO 6X5KG', 1, 1, 1, 110.00, 104.50);
    perform f_pv_totais(v_pv);
    insert into pvs (pvspvempparcod, pvspvcod, pvsparcod, pvspvsta, pvsobs) values (1, v_pv, 3, 'EX', 'cliente desistiu da compra');
    -- a copy of an approved order
    select min(pvcod) into v_pv from pv where pvempparcod = 1 and pvsta = 'AA' and coalesce(pvrefpvcod, 0) = 0;
    if v_pv is not null then
        perform f_pedido_salvar_como(v_pv, 3);
    end if;
    perform f_tratar_reserva(1);
end $$;
