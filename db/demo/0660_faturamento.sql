-- Demo data of invoicing: a sale operation with its series (layout 1 of company 1), a product
-- kept in batches (three batches, one expired) and stock of four more that are not, ten approved orders
-- ready to invoice by order and a loading of four more ready to invoice as a whole.
insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnfcpr, opnfcv, opnfcfop, opnfcfopcode,
                  opnfcfopcodi, opnfgt, opnftipoemissaonf, opnf_nao_mov_est, opnfpiscofins, opnfipi)
values (5120, 'VENDA FATURADA PELO SERVIDOR', 'S', 'VE', 'GC', 'A', 'NF', 'S', 'N', 'S', 5102, 6102, 'N', 'P', 'N', 'N', 'N')
on conflict (opnfcod) do nothing;
insert into lay (laycod, laydes) values (1, 'NOTA FISCAL PADRAO') on conflict (laycod) do nothing;
insert into el (elempparcod, ellaycod, elseq, elserie)
select empparcod, 1, 1000, '1' from emp where empparcod = 1
on conflict (elempparcod, ellaycod) do update set elseq = greatest(el.elseq, 1000);
insert into eol (eolempparcod, eolopnfcod, eollaycod, eol_vende_cpf)
select empparcod, 5120, 1, 'S' from emp where empparcod = 1
on conflict (eolempparcod, eolopnfcod) do update set eollaycod = 1;
update conf set conf_usa_nfe = 'S' where confempparcod = 1;

do $$
declare
    v_cli integer[];
    v_pv integer;
    v_car integer;
    v_num integer;
    v_uve record;
    n integer;
begin
    if not exists (select 1 from emp where empparcod = 1) or not exists (select 1 from pro where procod = 90102) then
        return;
    end if;
    select array_agg(cliparcod order by cliparcod) into v_cli from (select cliparcod from cli where clibloq = 'N' order by cliparcod limit 5) c;
    if v_cli is null then
        return;
    end if;
    -- a product kept in batches, with a unit and a bale of ten
    insert into pro (procod, prodes, proncm, proun) values (90660, 'ARROZ TIPO 1 LOTE DEMO', '10063021', 'UN')
    on conflict (procod) do nothing;
    insert into uve (uveprocod, uvecod, uvedes, uvetipo, uveun, uvemult, uvedispven)
    select 90660, nextval('uve_uvecod_seq'), e.des, e.tipo, e.un, e.mult, 'S'
      from (values ('UNIDADE', 'P', 'UN', 1), ('FARDO 10X1KG', 'S', 'FD', 10)) as e (des, tipo, un, mult)
     where not exists (select 1 from uve where uveprocod = 90660);
    insert into est (estempparcod, estprocod, estqtde, estdispven, estusacontrolelote) values (1, 90660, 2000, 'S', 'S')
    on conflict (estempparcod, estprocod) do nothing;
    insert into est (estempparcod, estprocod, estqtde, estdispven) select 1, p, 0, 'S' from unnest(array[90102, 90103, 90104, 90106]) p
    on conflict (estempparcod, estprocod) do nothing;
    update est set estqtde = estqtde + 2000 where estempparcod = 1 and estprocod in (90102, 90103, 90104, 90106);
    insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedtvenc, lotelab, lotedes) values
        (nextval('lote_lotecod_seq'), 90660, 'L-DEMO-A', current_date - 60, current_date + 30, 'DEMO', 'LOTE DEMO A'),
        (nextval('lote_lotecod_seq'), 90660, 'L-DEMO-B', current_date - 30, current_date + 180, 'DEMO', 'LOTE DEMO B'),
        (nextval('lote_lotecod_seq'), 90660, 'L-DEMO-V', current_date - 200, current_date - 5, 'DEMO', 'LOTE DEMO VENCIDO');
    insert into estlote (estloteempparcod, estloteprocod, estlotelotecod, estloteqtde)
    select 1, 90660, lotecod, case lotepartida when 'L-DEMO-A' then 300 when 'L-DEMO-B' then 1600 else 100 end
      from lote where loteprocod = 90660
    on conflict do nothing;
    perform f_tratar_bloqueada(1);

    -- a loading for four of the orders
    v_num := f_proximo_carnum(1);
    insert into car (carempparcod, carnum, carsta, carcadusuparcod, carcadhorario, caracao, cartf, carobs, car_conf_cega_liberado)
    values (1, v_num, 'MT', 3, localtimestamp, ' INSERT - DEMO', 'F', 'CARREGAMENTO PARA FATURAR', 'S')
    returning carcod into v_car;
    perform f_car_historico(v_car, 1, 'MT', 'CARREGAMENTO PARA FATURAR', 3, 'N');

    for n in 1 .. 14 loop
        v_pv := nextval('pv_pvcod_seq');
        insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvsta, pvsit, pvcanal, pvtccod, pvplpgcod, pvopnfcod,
                        pvcadusuparcod, pvcadhorario, pvdtprog, pvbloq, pvtipofrete, pvvlfrete, pvcarcod)
        values (v_pv, v_pv, 1, v_cli[1 + (n - 1) % array_length(v_cli, 1)], case when n > 10 then 'MT' else 'AA' end, 'APROVADO',
                'TL', case when n % 2 = 0 then 60 else 61 end, case when n % 2 = 0 then 60 else null end, 5120, 3,
                localtimestamp - make_interval(days => n % 4), current_date + 1, 'N', '0', 0,
                case when n > 10 then v_car end);
        for v_uve in select u.uveprocod, u.uvecod, u.uvedes, u.uveun, u.uvemult, row_number() over (order by u.uveprocod) as seq
                       from uve u where u.uveprocod in (90660, (array[90102, 90103, 90104, 90106])[1 + n % 4]) and u.uvetipo = 'S' loop
            insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviuvedes, pviuveun, pviuvemult, pviqtde,
                             pviqtdeate, pviqtdeatecar, pvivltab, pvivlven)
            values (v_pv, 1, v_uve.seq, v_uve.uveprocod, v_uve.uvecod, v_uve.uvedes, v_uve.uveun, v_uve.uvemult, 1 + n % 3,
                    1 + n % 3, case when n > 10 then 1 + n % 3 else 0 end, 12.50 * v_uve.uvemult, 11.90 * v_uve.uvemult);
        end loop;
        perform f_pv_totais(v_pv);
    end loop;
    perform f_tratar_reserva(1);
end $$;
