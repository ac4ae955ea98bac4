-- Demo data of the proposal search and copy: a pending proposal of another employee (the
-- administrator's), which the search shows once "Minhas propostas" is unticked, and an
-- approved proposal of the demo login with a 5 % discount and old prices, which "Salv.Como"
-- copies into a pending proposal without discount at today's prices.
do $$
declare
    v_cli   integer := (select min(cliparcod) from cli join par on parcod = cliparcod where coalesce(parsit, 'A') = 'A');
    v_plano integer := (select min(plpgcod) from plpg where plpgdisp = 'S');
    v_tc    integer := (select min(tccod) from tc where tccom = 'S');
    v_fun   integer := (select usufunparcod from usu where usulogin = 'demo');
    v_adm   integer := (select usufunparcod from usu where usulogin = 'zorvane');
    v_cod   integer;
    v_perc  numeric;
    v_vl    numeric;
    v_vlven numeric;
    v_dif   numeric;
    r       record;
begin
    if exists (select 1 from cbprop where cbpropdes = 'CESTA DEMO OUTRO VENDEDOR') then
        return;
    end if;
    for r in select * from (values ('CESTA DEMO OUTRO VENDEDOR', v_adm, 'P', 0, 90150),
                                   ('CESTA DEMO APROVADA PARA COPIA', v_fun, 'A', 5, 90152)) as x (des, fun, sta, perc, cesta) loop
        v_cod := nextval('cbprop_cbpropcod_seq');
        v_perc := r.perc;
        insert into cbprop (cbpropcod, cbpropdes, cbpropcadusuparcod, cbpropcadhorario, cbpropacao, cbpropsta, cbproplpcod, cbpropcadcli,
                            cbpropcliparcod, cbpropplpgcod, cbproptccod, cbpropcadpro, cbpropcbprocod, cbproppercdesc, cbpropobs,
                            cbpropobssep, cbpropobsnf, cbpropdtprog)
        values (v_cod, r.des, r.fun, now() - interval '30 days', 'INSERT-Tela Proposta Cesta Básica', r.sta, 1, 'N', v_cli, v_plano, v_tc,
                'A', r.cesta, v_perc, 'ENTREGA EM ATE 5 DIAS UTEIS', 'SEPARAR POR CESTA', 'PEDIDO DO CLIENTE 123',
                date_trunc('day', localtimestamp) + interval '10 days');
        -- the items at last month's prices: 10 % under today's
        insert into cbpropi (cbpropicbpropcod, cbpropiprocod, cbpropivl, cbpropiqtde, cbpropipercdesc, cbpropivlven)
        select v_cod, c.cbiitemprocod, round(coalesce(p.vl, 0) * 0.9, 2), c.cbiqtde, v_perc,
               round(round(1 - v_perc / 100, 2) * round(coalesce(p.vl, 0) * 0.9, 2), 2)
          from cbi c
          join uve u on u.uveprocod = c.cbiitemprocod and u.uvetipo = 'P' and u.uvedispven = 'S'
          left join lateral (select round(f.fprvlven, 2) as vl
                               from f_preco(1, 0, v_cli, v_plano, v_tc, c.cbiitemprocod::text, null) f
                              where f.fprembcod = u.uvecod limit 1) p on true
         where c.cbicbprocod = r.cesta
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
