-- Demo data of the visit management: visits of the first active customers (performed, with
-- the order taken when the customer has one, and open ones scheduled for this week), a
-- performed visit of the prospect, supervisor comments and a seller's answer. The main window
-- lists to "demo" the unread comment on the visit it launched, and to "zorvane" the comment on
-- its visit and the answer to the comment it wrote.
do $$
declare
    v_emp integer := (select min(empparcod) from emp);
    v_rca integer := (select min(rcaparcod) from rca);
    v_cli integer;
    v_ped integer;
    v_vis integer;
    v_n   integer := 0;
    v_com_zorvane boolean := false;   -- a comment waits on a visit "zorvane" launched
    v_com_demo    boolean := false;   -- and on one "demo" launched
begin
    if v_emp is null then
        return;
    end if;
    for v_cli in select cliparcod from cli join par on parcod = cliparcod
                  where coalesce(parsit, 'A') = 'A' and cliparcod <> 2720 order by cliparcod limit 5 loop
        v_n := v_n + 1;
        v_ped := (select max(pvcod) from pv where pvcliparcod = v_cli and pvempparcod = v_emp);
        -- two performed visits: the older a return, the latest with the order taken
        insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_data_realizacao, visitas_cod_vendedor, visitas_cod_vendedor_realizou,
                             visitas_cod_pedido, visitas_atend, visitas_tipo, visitas_obs, visitas_funparcod, visitas_nat, visitas_dlan)
        values (v_cli, current_date - 30 - v_n, current_date - 30 - v_n + time '10:00', 2, coalesce(v_rca, 2), 0, 'A', 'R',
                'Retorno: apresentar os lançamentos do mês', 2, 'E', current_date - 35 - v_n),
               (v_cli, current_date - 7 - v_n, current_date - 7 - v_n + time '15:30', 2, coalesce(v_rca, 2), coalesce(v_ped, 0), 'A', 'N',
                'Visita de rotina: pedido tirado', 2, 'E', current_date - 10 - v_n);
        -- an open visit this week (the customers that already have one keep it)
        insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_cod_vendedor, visitas_obs, visitas_tipo, visitas_funparcod, visitas_nat)
        values (v_cli, current_date + v_n + time '09:00', case when v_n % 2 = 0 then 3 else 2 end,
                case when v_n % 2 = 0 then 'Levar o catálogo novo' else 'Conferir o estoque da loja' end,
                case when v_n = 3 then 'P' else 'N' end, case when v_n % 2 = 0 then 3 else 2 end, 'E')
        on conflict (visitas_cliparcod) where visitas_data_realizacao is null do nothing
        returning visitas_cod into v_vis;
        if v_vis is not null and v_n % 2 = 1 and not v_com_zorvane then
            -- "zorvane" launched it: the supervisor "demo" asks about it, not answered yet
            insert into visita_comentario (vc_visitas_cod, vc_comentario, vc_c_usuparcod, vc_c_data, vc_c_lido, vc_r_lida)
            values (v_vis, 'Verificar a troca dos produtos vencidos nesta visita.', 3, localtimestamp(0) - interval '2 hours', 'N', 'N');
            v_com_zorvane := true;
        elsif v_vis is not null and v_n % 2 = 0 and not v_com_demo then
            -- "demo" launched it: "zorvane" comments, not answered yet
            insert into visita_comentario (vc_visitas_cod, vc_comentario, vc_c_usuparcod, vc_c_data, vc_c_lido, vc_r_lida)
            values (v_vis, 'Cliente pediu prazo maior: negociar na visita.', 2, localtimestamp(0) - interval '1 hour', 'N', 'N');
            v_com_demo := true;
        end if;
        if v_n = 1 then
            -- a comment of "zorvane" on the latest performed visit, answered by the seller: unread answer
            insert into visita_comentario (vc_visitas_cod, vc_comentario, vc_c_usuparcod, vc_c_data, vc_c_lido, vc_resposta, vc_r_usuparcod, vc_r_data, vc_r_lida)
            select max(visitas_cod), 'O pedido saiu com desconto acima do normal?', 2, current_date - 6, 'S',
                   'Sim, autorizado pelo gerente por causa do volume.', coalesce(v_rca, 3), current_date - 5, 'N'
              from visitas where visitas_cliparcod = v_cli and visitas_data_realizacao is not null;
        end if;
    end loop;
    -- the prospect called once before its visit of today
    insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_data_realizacao, visitas_cod_vendedor, visitas_cod_vendedor_realizou,
                         visitas_cod_pedido, visitas_atend, visitas_tipo, visitas_obs, visitas_funparcod, visitas_nat, visitas_dlan)
    select 2720, current_date - 3, current_date - 3 + time '11:00', 2650, 2650, 0, 'P', 'N', 'Prospect ligou pedindo a tabela', 2650, 'I', current_date - 3
     where exists (select 1 from cli where cliparcod = 2720);
end;
$$;

-- the visit windows in the routine tree, under "Vendas"
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (29401, 'Manutenção de visitas', 200, '29401', 'frmmanvisitas', 'S', 'N'),
    (29402, 'Reagendamento de Visitas', 200, '29402', 'frmreagvisitas', 'S', 'N')
on conflict do nothing;
