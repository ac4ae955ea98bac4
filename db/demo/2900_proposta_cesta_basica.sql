-- Demo data of the basket proposals: the proposal window in the routine tree under "Vendas", a
-- second reference basket of ten priced products (the first, 90150, has five), and two
-- proposals priced from price book 1: one for the first registered customer updating basket
-- 90150, one for a customer not yet registered, 5 % off, that would register a new basket.
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (29001, 'Proposta Cesta Básica', 200, '29001', 'formcestaprop', 'S', 'N')
on conflict do nothing;

insert into pro (procod, prodes, prodesreduzida, proncm, prodeppcod, prosecpcod, procatcod, proscatcod, promarcascod, protipo, proemb, proun,
                 proembmaster, propesoliq, propesobruto)
values (90152, 'CESTA BASICA FAMILIA', 'CESTA BASICA FAMILIA', '19059090', 1, 1, 1, 1, 901, 'CB', 'CESTA', 'UN', 1, 0, 0)
on conflict (procod) do nothing;
select setval('seq_pro', greatest((select max(procod) from pro), (select last_value from seq_pro)));
insert into uve (uveprocod, uvecod, uvedes, uvetipo, uveun, uvemult, uvedivunit, uvevolume, uvedispven, uvedispfv)
select 90152, nextval('uve_uvecod_seq'), 'CESTA', 'P', 'UN', 1, 1, 1, 'S', 'S'
 where not exists (select 1 from uve where uveprocod = 90152);
insert into est (estempparcod, estprocod, estappcod, estcecod, estdispven, estdispfv, estcstpiscofinscod)
select empparcod, 90152, 2, 1, 'S', 'S', '01' from emp where empparcod in (1, 2701)
on conflict (estempparcod, estprocod) do nothing;
insert into cbi (cbicbprocod, cbiitemprocod, cbiqtde) values
    (90152, 90101, 1), (90152, 90103, 2), (90152, 90105, 2), (90152, 90107, 1), (90152, 90109, 2),
    (90152, 90111, 1), (90152, 90113, 1), (90152, 90117, 2), (90152, 90121, 3), (90152, 90133, 1)
on conflict do nothing;

-- proposals stored by earlier demo files keep their codes: the sequence goes past them
select setval('cbprop_cbpropcod_seq', greatest(coalesce((select max(cbpropcod) from cbprop), 0), 1),
              coalesce((select max(cbpropcod) from cbprop), 0) > 0);

-- the two proposals, priced as the window prices them (the item price of the main packaging,
-- the proposal's discount on each item, the difference of the rounding on the dearest item)
do $$
declare
    v_cli    integer := (select min(cliparcod) from cli join par on parcod = cliparcod where coalesce(parsit, 'A') = 'A');
    v_plano  integer := (select min(plpgcod) from plpg where plpgdisp = 'S');
    v_tc     integer := (select min(tccod) from tc where tccom = 'S');
    v_mun    integer := (select min(muncod) from mun where munufsigla = 'SP');
    v_cod    integer;
    v_cesta  integer;
    v_perc   numeric;
    v_vl     numeric;
    v_vlven  numeric;
    v_dif    numeric;
    v_cadcli char(1);
begin
    if exists (select 1 from cbprop where cbpropdes like 'CESTA DEMO%') then
        return;
    end if;
    foreach v_cadcli in array array['N', 'S'] loop
        v_cod := nextval('cbprop_cbpropcod_seq');
        v_cesta := case when v_cadcli = 'N' then 90150 else 90152 end;
        v_perc := case when v_cadcli = 'N' then 0 else 5 end;
        insert into cbprop (cbpropcod, cbpropdes, cbpropcadhorario, cbpropacao, cbpropsta, cbproplpcod, cbpropcadcli, cbpropcliparcod,
                            cbpropclinome, cbpropclicnpj, cbpropcliuf, cbpropclimuncod, cbpropecliemail, cbpropclifone, cbpropclicontato,
                            cbpropplpgcod, cbproptccod, cbpropcadpro, cbpropcbprocod, cbpropobs, cbproppercdesc, cbpropdtprog)
        values (v_cod, case when v_cadcli = 'N' then 'CESTA DEMO TRADICIONAL' else 'CESTA DEMO FAMILIA MERCADO BOA VISTA' end,
                now(), 'INSERT-Tela Proposta Cesta Básica', 'P', 1, v_cadcli, case when v_cadcli = 'N' then v_cli end,
                case when v_cadcli = 'S' then 'MERCADO BOA VISTA LTDA' end, case when v_cadcli = 'S' then '11.222.333/0001-81' end,
                case when v_cadcli = 'S' then 'SP' end, case when v_cadcli = 'S' then v_mun end,
                case when v_cadcli = 'S' then 'compras@mercadoboavista.com.br' end, case when v_cadcli = 'S' then '1133334444' end,
                case when v_cadcli = 'S' then 'JOAO DA SILVA' end, v_plano, v_tc, case when v_cadcli = 'N' then 'A' else 'C' end,
                v_cesta, 'ENTREGA EM ATE 5 DIAS UTEIS', v_perc, date_trunc('day', localtimestamp) + interval '7 days');
        insert into cbpropi (cbpropicbpropcod, cbpropiprocod, cbpropivl, cbpropiqtde, cbpropipercdesc, cbpropivlven)
        select v_cod, c.cbiitemprocod, coalesce(p.vl, 0), c.cbiqtde, v_perc, round(round(1 - v_perc / 100, 2) * coalesce(p.vl, 0), 2)
          from cbi c
          join uve u on u.uveprocod = c.cbiitemprocod and u.uvetipo = 'P' and u.uvedispven = 'S'
          left join lateral (select round(f.fprvlven, 2) as vl
                               from f_preco(1, 0, case when v_cadcli = 'N' then v_cli else 0 end, v_plano, v_tc, c.cbiitemprocod::text, null) f
                              where f.fprembcod = u.uvecod limit 1) p on true
         where c.cbicbprocod = v_cesta
        on conflict do nothing;
        select coalesce(sum(round(cbpropiqtde * cbpropivl, 2)), 0) into v_vl from cbpropi where cbpropicbpropcod = v_cod;
        v_vlven := round(round(1 - v_perc / 100, 4) * v_vl, 2);
        update cbprop set cbpropvl = v_vl, cbpropvlven = v_vlven where cbpropcod = v_cod;
        select v_vlven - coalesce(sum(cbpropivlven * cbpropiqtde), 0) into v_dif from cbpropi where cbpropicbpropcod = v_cod;
        update cbpropi i set cbpropivlven = i.cbpropivlven + v_dif / i.cbpropiqtde
          from (select cbpropiprocod from cbpropi where cbpropicbpropcod = v_cod
                 order by (mod(v_dif * 1000000, cbpropiqtde) = 0) desc, cbpropivlven desc, cbpropiprocod limit 1) a
         where i.cbpropicbpropcod = v_cod and i.cbpropiprocod = a.cbpropiprocod and v_dif <> 0;
    end loop;
end $$;
