-- Demo data of the basket production orders: the order, entry and item swap windows in the
-- routine tree under "Vendas"; an approved proposal of the first customer by the demo user for
-- the economic basket 90151 (price book 1), sent to production as an open order of 2 baskets
-- whose components are reserved; and an order typed by hand of 2 economic baskets already
-- entered: its components out of stock, its baskets in, the basket's real cost set.
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (30601, 'Ordem de Produção Cesta Básica', 200, '30601', 'formcestaop', 'S', 'N'),
    (30602, 'Entrada Produção Cesta Básica', 200, '30602', 'formcestaep', 'S', 'N'),
    (30603, 'Alterar Item da Cesta Basica', 200, '30603', 'formcestaopalt', 'S', 'N')
on conflict do nothing;

-- proposals and orders stored by earlier demo files keep their codes: the sequences go past them
select setval('cbprop_cbpropcod_seq', greatest(coalesce((select max(cbpropcod) from cbprop), 0), 1),
              coalesce((select max(cbpropcod) from cbprop), 0) > 0);
select setval('op_opcod_seq', greatest(coalesce((select max(opcod) from op), 0), 1), coalesce((select max(opcod) from op), 0) > 0);

do $$
declare
    v_cli   integer := (select min(cliparcod) from cli join par on parcod = cliparcod where coalesce(parsit, 'A') = 'A');
    v_plano integer := (select min(plpgcod) from plpg where plpgdisp = 'S');
    v_tc    integer := (select min(tccod) from tc where tccom = 'S');
    v_fun   integer := (select usufunparcod from usu where usulogin = 'demo');
    v_prop  integer;
    v_op    integer;
    v_custo numeric;
    r       record;
begin
    if exists (select 1 from cbprop where cbpropdes = 'CESTA DEMO PRODUCAO') then
        return;
    end if;
    -- the approved proposal, priced from book 1 as the proposal window prices it
    v_prop := nextval('cbprop_cbpropcod_seq');
    insert into cbprop (cbpropcod, cbpropdes, cbpropcadusuparcod, cbpropcadhorario, cbpropacao, cbpropsta, cbproplpcod, cbpropcadcli,
                        cbpropcliparcod, cbpropplpgcod, cbproptccod, cbpropcadpro, cbpropcbprocod, cbproppercdesc, cbpropobs)
    values (v_prop, 'CESTA DEMO PRODUCAO', v_fun, now(), 'INSERT-Tela Proposta Cesta Básica', 'A', 1, 'N', v_cli, v_plano, v_tc, 'A', 90151,
            0, 'PRODUZIR ATE SEXTA');
    insert into cbpropi (cbpropicbpropcod, cbpropiprocod, cbpropivl, cbpropiqtde, cbpropipercdesc, cbpropivlven)
    select v_prop, c.cbiitemprocod, coalesce(p.vl, 0), c.cbiqtde, 0, coalesce(p.vl, 0)
      from cbi c
      join uve u on u.uveprocod = c.cbiitemprocod and u.uvetipo = 'P' and u.uvedispven = 'S'
      left join lateral (select round(f.fprvlven, 2) as vl
                           from f_preco(1, 0, v_cli, v_plano, v_tc, c.cbiitemprocod::text, null) f
                          where f.fprembcod = u.uvecod limit 1) p on true
     where c.cbicbprocod = 90151
    on conflict do nothing;
    update cbprop set cbpropvl = (select coalesce(sum(round(cbpropiqtde * cbpropivl, 2)), 0) from cbpropi where cbpropicbpropcod = v_prop)
     where cbpropcod = v_prop;
    update cbprop set cbpropvlven = cbpropvl where cbpropcod = v_prop;

    -- sent to production: 2 baskets, open, its components reserved
    v_op := nextval('op_opcod_seq');
    insert into op (opcod, opempparcod, opcadusuparcod, opcadhorario, opacao, opsta, opobs, opcbpropcod)
    values (v_op, 1, v_fun, localtimestamp(0), 'INSERT - AUTOMATICO POR APROVACAO DA PROPOSTA', 'AA', 'LANCADO AUTOMATICAMENTE', v_prop);
    insert into opi (opiopcod, opiprocod, opiqtde) values (v_op, 90151, 2);
    insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde, opimpvl, opimppercdesc, opimpvlven)
    select v_op, 90151, cbpropiprocod, cbpropiqtde, cbpropivl, cbpropipercdesc, cbpropivlven from cbpropi where cbpropicbpropcod = v_prop;
    perform f_tratar_reserva(1, null, v_op);

    -- typed by hand and entered: components of 2 baskets out, 2 baskets in
    v_op := nextval('op_opcod_seq');
    insert into op (opcod, opempparcod, opcadusuparcod, opcadhorario, opsta, opobs)
    values (v_op, 1, v_fun, localtimestamp(0), 'AA', 'CESTAS DA LOJA');
    insert into opi (opiopcod, opiprocod, opiqtde, opiqtdeate) values (v_op, 90151, 2, 0);
    insert into opimp (opimpopiopcod, opimpopiprocod, opimpprocod, opimpqtde)
    select v_op, 90151, cbiitemprocod, cbiqtde from cbi where cbicbprocod = 90151;
    select coalesce(sum(e.estcustoreal * m.opimpqtde), 0) into v_custo
      from opimp m join est e on e.estprocod = m.opimpprocod and e.estempparcod = 1
     where m.opimpopiopcod = v_op;
    for r in select m.opimpprocod, m.opimpqtde, u.uvecod, u.uvedes, u.uveun
               from opimp m
               left join lateral (select uvecod, uvedes, uveun from uve where uveprocod = m.opimpprocod and uvetipo = 'P'
                                   order by uvecod limit 1) u on true
              where m.opimpopiopcod = v_op loop
        perform f_insert_estmv(1, r.opimpprocod, r.uvecod, r.uvedes, r.uveun, 1, 'S', 'G', 2 * r.opimpqtde,
                               'ENTRADA DE PRODUÇÃO DE CESTA BÁSICA [V15.5.18.1]',
                               'ENTRADA DE PRODUÇÃO DE CESTA BÁSICA - Saida de Item de Cesta Basica', v_op, v_fun, 1, 0, 'ENTRADA PRODUCAO');
    end loop;
    perform f_insert_estmv(1, 90151, u.uvecod, u.uvedes, u.uveun, 1, 'E', 'G', 2, 'ENTRADA DE PRODUÇÃO DE CESTA BÁSICA [V15.5.18.1]',
                           'ENTRADA DE PRODUÇÃO DE CESTA BÁSICA - Entrada da Cesta Basica', v_op, v_fun, 1, 0, 'ENTRADA PRODUCAO')
      from (select uvecod, uvedes, uveun from uve where uveprocod = 90151 and uvetipo = 'P' order by uvecod limit 1) u;
    update est set estcustoreal = v_custo where estprocod = 90151 and estempparcod = 1;
    update opi set opiqtdeate = 2 where opiopcod = v_op;
    update op set opsta = 'PD' where opcod = v_op;
end $$;
