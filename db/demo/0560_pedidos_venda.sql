-- Demo data of the sales orders: boleto and cash charge types with their term bands, a
-- negotiated plan, orders in several statuses (one left in typing by the demo user, one
-- blocked by a discount request) and three discount rules.
insert into tc (tccod, tcdes, tctdoc, tccom, tcpzmediomin, tcpzmediomax) values
    (60, 'BOLETO PEDIDO', 'BO', 'S', 1, 120),
    (61, 'DINHEIRO PEDIDO', 'DH', 'S', 0, 0)
on conflict do nothing;
select setval('seq_tc', (select max(tccod) from tc) + 1, false);
insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgpzmedio, plpgnegociado) values
    (60, 'NEGOCIADO 30/60', '30;60', 2, 45, 'S')
on conflict do nothing;
select setval('plpg_plpgcod_seq', greatest((select max(plpgcod) from plpg), 1));
-- one code source for every order
select setval('pv_pvcod_seq', greatest((select max(pvcod) from pv), (select last_value from pv_pvcod_seq), 1));

do $$
declare
    v_cli integer[];
    v_pv  integer;
    v_sta text;
    v_n   integer := 0;
begin
    select array_agg(cliparcod order by cliparcod) into v_cli from (select cliparcod from cli order by cliparcod limit 4) c;
    if v_cli is null then
        return;
    end if;
    foreach v_sta in array array['AP', 'AA', 'AB', 'MP', 'DG', 'BQ'] loop
        v_n := v_n + 1;
        v_pv := nextval('pv_pvcod_seq');
        insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvsta, pvsit, pvcanal, pvtccod, pvplpgcod, pvopnfcod,
                        pvcadusuparcod, pvcadhorario, pvdtprog, pvbloq, pvtipofrete, pvvlfrete)
        values (v_pv, v_pv, 1, v_cli[1 + (v_n - 1) % array_length(v_cli, 1)],
                case v_sta when 'DG' then 'AA' when 'BQ' then 'AA' else v_sta end,
                case v_sta when 'DG' then 'DIGITANDO' when 'AP' then 'BLOQUEADO' else 'APROVADO' end,
                'TL', case when v_n % 2 = 0 then 60 else 61 end, case when v_n % 2 = 0 then 60 else null end,
                (select min(opnfcod) from opnf where opnfsta = 'GC'),
                3, localtimestamp - make_interval(days => 7 - v_n), current_date + 1,
                case v_sta when 'BQ' then 'S' else 'N' end, '0', 0);
        insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviuvedes, pviuvemult, pviqtde, pviqtdeate, pvivltab, pvivlven, pvidescflex)
        select v_pv, 1, 1, 90001, 1, 'FARDO 6X5KG', 1, 2 + v_n, 2 + v_n, 110.00, 104.50, 3
         where exists (select 1 from pro where procod = 90001);
        insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviuvedes, pviuvemult, pviqtde, pviqtdeate, pvivltab, pvivlven, pvidescflex)
        select v_pv, 1, 2, 90003, 3, 'FARDO 6X5KG', 1, 1, 1, 95.00, 95.00, 0
         where exists (select 1 from pro where procod = 90003);
        perform f_pv_totais(v_pv);
        if v_sta = 'BQ' then
            insert into descpv (descpvcod, descpvcadusuparcod, descpvcadhorario, descpvacao, descpvtipo, descpvpvcod,
                                descpvpviprocod, descpvpviseq, descpvdesctab, descpvdescsolicitado, descpvparecerusuparcod)
            values (nextval('descpv_descpvcod_seq'), 3, localtimestamp, 'REQUISICAO DE AUTORIZACAO DE PEDIDO', 'P', v_pv, 0, 0, 2, 8, 0);
        end if;
    end loop;
    perform f_tratar_reserva(1);

    insert into descontopv (descpvcod, descpvcadusuparcod, descpvcadhorario, descpvacao, descpvsta, descpvcliparcod, descpvrcaparcod, descpvplpgcod, descpvperc)
    values (nextval('descontopv_descpvcod_seq'), 2, localtimestamp, 'LANÇAMENTO DE DESCONTO DE PEDIDO DE VENDA', 'D', 0, 0, 0, 2),
           (nextval('descontopv_descpvcod_seq'), 2, localtimestamp, 'LANÇAMENTO DE DESCONTO DE PEDIDO DE VENDA', 'D', v_cli[1], 0, 0, 5),
           (nextval('descontopv_descpvcod_seq'), 2, localtimestamp, 'LANÇAMENTO DE DESCONTO DE PEDIDO DE VENDA', 'D', v_cli[1], 0, 60, 8);
end $$;
