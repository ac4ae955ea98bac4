-- Demo data of the counter cashier: a supervisor who grants special discounts at the counter
-- (login "supervisor", password "supervisor"), the cash box of each employee, charge types
-- that settle at once, and counter orders waiting at the cash desk (one blocked for a
-- discount request), each on a loading of its own.
insert into par (parcod, pardes, parsit) values (1240, 'SUPERVISOR BALCAO', 'A') on conflict do nothing;
insert into fun (funparcod, funfunccod, funsecedepecod, funsececod) values (1240, 1, 1, 1) on conflict do nothing;
insert into usu (usulogin, ususenha, usufunparcod)
select 'supervisor', crypt('supervisor', gen_salt('bf', 8)), 1240 where not exists (select 1 from usu where usulogin = 'supervisor');
insert into usuemp (usuempfunparcod, usuempempparcod) select 1240, 1 where exists (select 1 from emp where empparcod = 1) on conflict do nothing;
insert into priv (privusulogin, privmenuform) values ('supervisor', 'formautorizdescespecial'), ('supervisor', 'formcaixabalcao')
on conflict do nothing;

insert into cx (cxcod, cxempparcod, cxdes, cxtipo, cxsigla) select 1240, 1, 'CAIXA BALCAO', 'CAIXA', '12' where exists (select 1 from emp where empparcod = 1)
on conflict do nothing;
update fun set funcxcod = 1240 where funparcod in (2, 3, 1240) and coalesce(funcxcod, 0) = 0;
update tc set tcbaidoc = 'S', tclancx = 'S' where tccod in (1021, 1023);
update tc set tcbaidoc = 'S', tclancx = 'N' where tccod = 1022;
update conf set confusadesdobramentocxbalcao = 'N', confusafvnocaixabalcao = 'S' where confempparcod = 1;

do $$
declare
    v_cli integer;
    v_pv integer;
    v_car integer;
    v_uve record;
    n integer;
begin
    if not exists (select 1 from emp where empparcod = 1) or not exists (select 1 from opnf where opnfcod = 211)
       or exists (select 1 from pv where pvcanal = 'BL' and pvacao = 'DEMO CAIXA BALCAO') then
        return;
    end if;
    select cliparcod into v_cli from cli where clibloq = 'N' order by cliparcod limit 1;
    if v_cli is null then
        return;
    end if;
    for n in 1 .. 4 loop
        v_pv := nextval('pv_pvcod_seq');
        v_car := null;
        if n < 4 then
            insert into car (carcadusuparcod, carcadhorario, caracao, carempparcod, carcod, carsta, cartf, car_conf_cega_liberado, carobs, carnum)
            values (3, localtimestamp, 'CARREGAMENTO VIA PEDIDO BALCAO', 1, nextval('car_carcod_seq'), 'MT', 'F', 'N', 'Carregamento Balcão',
                    f_proximo_carnum(1))
            returning carcod into v_car;
        end if;
        insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvrcaparcod, pvsta, pvsit, pvcanal, pvtccod, pvplpgcod, pvopnfcod,
                        pvcadusuparcod, pvcadhorario, pvdtprog, pvbloq, pvtipofrete, pvvlfrete, pvcarcod, pvacao, pvobscx)
        values (v_pv, v_pv, 1, v_cli, (select min(rcaparcod) from rca), case when n = 4 then 'AA' else 'MP' end, 'APROVADO', 'BL',
                case n when 1 then 1021 when 2 then 1022 else 1023 end, (select min(plpgcod) from plpg where coalesce(plpgpzmedio, 0) = 0),
                case n when 2 then 213 else 211 end, 3, localtimestamp - make_interval(mins => n * 7), current_date,
                case when n = 4 then 'S' else 'N' end, '0', 0, v_car, 'DEMO CAIXA BALCAO',
                case when n = 1 then 'CLIENTE RETIRA NO BALCAO' end);
        for v_uve in select u.uveprocod, u.uvecod, u.uvedes, u.uveun, u.uvemult, row_number() over (order by u.uveprocod) as seq
                       from uve u join est e on e.estprocod = u.uveprocod and e.estempparcod = 1
                      where coalesce(u.uvedispven, 'S') = 'S' order by u.uveprocod limit 2 loop
            insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviuvedes, pviuveun, pviuvemult, pviqtde,
                             pviqtdeate, pviqtdeatecar, pvivltab, pvivlven, pvicanal)
            values (v_pv, 1, v_uve.seq, v_uve.uveprocod, v_uve.uvecod, v_uve.uvedes, v_uve.uveun, v_uve.uvemult, n, n, n,
                    12.50 * v_uve.uvemult, 11.90 * v_uve.uvemult, 'BL');
        end loop;
        if n = 4 then
            insert into descpv (descpvcod, descpvcadusuparcod, descpvcadhorario, descpvacao, descpvtipo, descpvpvcod, descpvpviprocod, descpvpviseq,
                                descpvdesctab, descpvdescsolicitado)
            values (nextval('descpv_descpvcod_seq'), 3, localtimestamp, 'DEMO', 'P', v_pv, 0, 0, 5, 12);
        end if;
        perform f_pv_totais(v_pv);
    end loop;
    perform f_tratar_reserva(1);
end $$;
