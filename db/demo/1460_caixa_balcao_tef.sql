-- Demo data of the cashier wizard ("Caixa Balcão TEF") and the counter searches: the fiscal
-- operation of the fiscal coupon handed to the point-of-sale program (214), the wizard's menu
-- right for the supervisor, and two more counter orders waiting at the cash desk.
insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod, opnfesp)
values (214, 'VENDA CUPOM FISCAL PDV', 'G', 'A', 'S', 'VE', 'CF') on conflict do nothing;
insert into eol (eolempparcod, eolopnfcod) select 1, 214 where exists (select 1 from emp where empparcod = 1) on conflict do nothing;
insert into priv (privusulogin, privmenuform) select 'supervisor', 'formcaixabalcaotef' where exists (select 1 from usu where usulogin = 'supervisor')
on conflict do nothing;

do $$
declare
    v_cli integer;
    v_pv integer;
    v_uve record;
    n integer;
begin
    if not exists (select 1 from emp where empparcod = 1) or not exists (select 1 from opnf where opnfcod = 211)
       or exists (select 1 from pv where pvcanal = 'BL' and pvacao = 'DEMO CAIXA BALCAO TEF') then
        return;
    end if;
    select cliparcod into v_cli from cli where clibloq = 'N' order by cliparcod limit 1;
    if v_cli is null then
        return;
    end if;
    for n in 1 .. 2 loop
        v_pv := nextval('pv_pvcod_seq');
        insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvrcaparcod, pvsta, pvsit, pvcanal, pvtccod, pvplpgcod, pvopnfcod,
                        pvcadusuparcod, pvcadhorario, pvdtprog, pvbloq, pvtipofrete, pvvlfrete, pvacao)
        values (v_pv, v_pv, 1, v_cli, (select min(rcaparcod) from rca), 'MP', 'APROVADO', 'BL',
                (select min(tccod) from tc), (select min(plpgcod) from plpg where coalesce(plpgpzmedio, 0) = 0), 211, 3,
                localtimestamp - make_interval(mins => n * 3), current_date, 'N', '0', 0, 'DEMO CAIXA BALCAO TEF');
        for v_uve in select u.uveprocod, u.uvecod, u.uvedes, u.uveun, u.uvemult, row_number() over (order by u.uveprocod) as seq
                       from uve u join est e on e.estprocod = u.uveprocod and e.estempparcod = 1
                      where coalesce(u.uvedispven, 'S') = 'S' order by u.uveprocod limit 2 loop
            insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviuvedes, pviuveun, pviuvemult, pviqtde,
                             pviqtdeate, pviqtdeatecar, pvivltab, pvivlven, pvicanal)
            values (v_pv, 1, v_uve.seq, v_uve.uveprocod, v_uve.uvecod, v_uve.uvedes, v_uve.uveun, v_uve.uvemult, n, n, n,
                    12.50 * v_uve.uvemult, 12.50 * v_uve.uvemult, 'BL');
        end loop;
        update pv set pvvltotal = (select coalesce(sum(pviqtde * pvivlven), 0) from pvi where pvipvcod = v_pv and pvipvempparcod = 1)
         where pvcod = v_pv and pvempparcod = 1;
    end loop;
end;
$$;
