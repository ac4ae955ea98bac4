-- Demo data of the support desk ("Apoio ao Cliente", key frmapoio, under "Vendas"): one
-- operator per desk profile, each with the right to the desk and the special action that gives
-- the profile:
--   orcamento / orcamento   "OR": quotes and pending orders
--   credito   / credito     "AC": pending and credit analysed
--   aprovador / aprovador   "AP": credit analysed and approved (stock served and reserved)
-- the next-visit intervals for operators who are not representatives (classification 0), and
-- four telesales orders of the second customer in "NC", "AP", "CA" and "AA" with their history
-- and visits, plus a scheduled visit in the quote operator's agenda.
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (26501, 'Apoio ao Cliente', 200, '26501', 'frmapoio', 'S', 'N')
on conflict do nothing;

insert into crit_agendamento (cra_cva_id, cra_valor1, cra_valor2, cra_prazo) values
    (0, 0, 10000, 7),
    (0, 10000.01, 99999999, 15),
    (1, 0, 99999999, 30);

do $$
declare
    v_emp   integer := (select min(empparcod) from emp);
    v_cli   integer;
    v_rca   integer;
    v_pro   integer;
    v_uve   integer;
    v_tc    integer;
    v_plano integer;
    v_livro integer;
    v_preco numeric;
    v_ped   integer;
    v_op    record;
    v_sta   text;
    v_atend numeric;
begin
    if v_emp is null then
        return;
    end if;
    insert into par (parcod, pardes, parfan, parsit) values
        (2650, 'OPERADORA DE ORCAMENTO', 'ORCAMENTO', 'A'),
        (2651, 'ANALISTA DE CREDITO', 'CREDITO', 'A'),
        (2652, 'APROVADOR DE PEDIDOS', 'APROVADOR', 'A')
    on conflict do nothing;
    insert into usu (usulogin, ususenha, usufunparcod)
    select d.login, crypt(d.login, gen_salt('bf', 8)), d.parcod
      from (values ('orcamento', 2650), ('credito', 2651), ('aprovador', 2652)) d (login, parcod)
     where not exists (select 1 from usu u where trim(u.usulogin) = d.login);
    insert into usuemp (usuempfunparcod, usuempempparcod) values (2650, v_emp), (2651, v_emp), (2652, v_emp) on conflict do nothing;
    insert into privesp (privespusucod, privespacao) values
        (2650, 'APOIO_PERFIL_ORCAMENTO'), (2651, 'APOIO_PERFIL_CREDITO'), (2652, 'APOIO_PERFIL_APROVACAO')
    on conflict do nothing;
    insert into priv (privusulogin, priva, privi, prive, privmenuform) values
        ('orcamento', 'S', 'S', 'N', 'frmapoio'), ('credito', 'S', 'S', 'N', 'frmapoio'), ('aprovador', 'S', 'S', 'S', 'frmapoio'),
        ('zorvane', 'S', 'S', 'S', 'frmapoio')
    on conflict do nothing;

    -- the second active customer and the second sellable product (the first ones stay free
    -- for the newcomer's own first order)
    select cliparcod into v_cli from cli join par on parcod = cliparcod
     where coalesce(parsit, 'A') = 'A' order by cliparcod offset 1 limit 1;
    select estprocod into v_pro from est where estempparcod = v_emp and estdispven = 'S' order by estprocod offset 1 limit 1;
    if v_cli is null or v_pro is null then
        return;
    end if;
    v_rca := coalesce((select clircaparcod from cli where cliparcod = v_cli and clircaparcod in (select rcaparcod from rca)),
                      (select min(rcaparcod) from rca join par on parcod = rcaparcod where coalesce(parsit, 'A') = 'A'));
    v_uve := (select min(uvecod) from uve where uveprocod = v_pro and coalesce(uvedispven, 'S') = 'S');
    v_tc := coalesce((select clitctccod from clitc where clitccliparcod = v_cli order by clitcseq limit 1), (select min(tccod) from tc));
    v_plano := coalesce((select cli_plano_pagamento from cli where cliparcod = v_cli and cli_plano_pagamento in (select plpgcod from plpg)),
                        (select min(plpgcod) from plpg where coalesce(plpgdisp, 'S') = 'S'));
    v_livro := coalesce(f_livro_do_cliente(v_cli), 0);
    v_preco := coalesce((select fprvlven from f_preco(v_livro, v_rca, v_cli, v_plano, v_tc, v_pro::text, null) where fprembcod = v_uve limit 1), 10);
    if v_rca is null or v_uve is null or not exists (select 1 from opnf where opnfcod = 213) then
        return;
    end if;
    for v_op in select * from (values ('NC', 2650), ('AP', 2650), ('CA', 2651), ('AA', 2652)) s (sta, operador) loop
        v_sta := v_op.sta;
        v_ped := nextval('pv_pvcod_seq');
        insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvparcod, pvopnfcod, pvtccod, pvppcod, pvdprog, pvdesc, pvfrete, pv_seguro,
                        pvsta, pvca, pvdlanc, pvcadhorario, pvcadusuparcod, pvacompanhamento, pvbloq, pvsit, pvclippprorrog, pv_tipo_venda,
                        pv_canal_atendimento, pvsupparcod, pvobspv)
        values (v_ped, v_ped, v_emp, v_cli, v_rca, 213, v_tc, v_plano, current_date, 0, 0, 0, v_sta, 'CC', localtimestamp(0), localtimestamp(0),
                v_op.operador, 'N', 'N', '', 0, 'P', 0, (select rcasupparcod from rca where rcaparcod = v_rca),
                'Pedido de demonstração do Apoio');
        insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviuvessegcod, pviuveun, pviuvedes, pviuvemult, pviqtde,
                         pviqtdeate, pviqtdeatecar, pvivltab, pvivlven, pvivvate, pvi_val_vendido, pvicanal, pvicadusuparcod, pvicadhorario)
        select v_ped, v_emp, 1, v_pro, u.uvecod, u.uvecod, u.uveun, u.uvedes, coalesce(nullif(u.uvemult, 0), 1), 2, 0, 0, v_preco, v_preco, v_preco,
               v_preco, 'TL', v_op.operador, localtimestamp(0)
          from uve u where u.uvecod = v_uve;
        if v_sta = 'AA' then
            v_atend := least(2, greatest(0, f_qtdedisp(v_pro, v_uve, v_emp, 'G', 'VE')));
            if v_atend <= 0 then
                update pv set pvsta = 'RE' where pvcod = v_ped;
            else
                update pvi set pviqtdeate = v_atend, pviqtdeatecar = v_atend where pvipvcod = v_ped;
                update pv set pvsit = 'APROVADO' where pvcod = v_ped;
                update pvi i set pvicecod = c.crcececod, pvicrcecrcod = c.crcecrcod, pvicrceperccom = c.crceperccom,
                                 pvicrcepercdesc = c.crcepercdesc, pvicrcepercded = c.crcepercded, pvicrcepercinter = c.crcepercinter,
                                 pvicrcepercmin = c.crcepercmin, pvicrcecarencia = c.crcecarencia
                  from rca r join est e on e.estprocod = v_pro and e.estempparcod = v_emp
                  join crce c on c.crcecrcod = r.rcacrcod and c.crcececod = e.estcecod and c.crceempparcod = e.estempparcod
                 where r.rcaparcod = v_rca and i.pvipvcod = v_ped;
            end if;
        end if;
        perform f_pv_totais(v_ped);
        perform f_tratar_reserva(v_emp, v_ped);
        update pv set pvclpcod = (select ppclpcod from pp where ppcod = v_plano), pvclpcodate = (select ppclpcod from pp where ppcod = v_plano)
         where pvcod = v_ped;
        -- the history of the steps the order went through, the last one open
        insert into pvs (pvspvempparcod, pvspvcod, pvsparcod, pvspvsta, pvsdhi, pvsdhf, pvsobs, pvspvtccod, pvspvppcod)
        select v_emp, v_ped, v_op.operador, h.sta, now() - (h.ordem || ' hours')::interval,
               case when h.sta = v_sta then null else now() - ((h.ordem - 1) || ' hours')::interval end, h.texto, v_tc, v_plano
          from (values (4, 'NC', 'Pedido Não Confirmado. (Orcamento)'), (3, 'AP', 'Pedido Pendente'), (2, 'CA', 'Credito Analisado'),
                       (1, 'AA', 'Aceito Aprovado')) h (ordem, sta, texto)
         where array_position(array['NC', 'AP', 'CA', 'AA'], h.sta) <= array_position(array['NC', 'AP', 'CA', 'AA'], v_sta);
        insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_data_realizacao, visitas_cod_vendedor, visitas_cod_vendedor_realizou,
                             visitas_cod_pedido, visitas_atend, visitas_tipo, visitas_obs, visitas_funparcod)
        values (v_cli, now(), now(), v_op.operador, v_op.operador, v_ped, 'P', 'N', 'Cliente ligou para fazer pedido', v_op.operador);
    end loop;
    update cli set cli_id_ult_visita = (select max(visitas_cod) from visitas where visitas_cliparcod = v_cli) where cliparcod = v_cli;
    -- a visit scheduled for the quote operator: "Realizar Visita" on the agenda starts its call
    insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_cod_vendedor, visitas_obs, visitas_tipo, visitas_funparcod)
    values (v_cli, now() + interval '1 day', 2650, 'Retornar ao cliente para oferecer a promoção', 'R', 2650);
end;
$$;
