-- Demo data of the support desk's customer side and agenda ("Apoio ao Cliente"): a prospect
-- (sales area 1) with a pending visit today for the quote operator (one open visit per customer), listed on
-- "Visitas" and on "Prospect - Retorno"; the third active customer with two overdue titles
-- (its search warns "Este cliente possui pendência financeira.", "Extrato do Cliente" shows
-- delay, interest and amount); realised visits with a comment and its answer on the
-- customer's "Visitas" tab; one more next-visit interval for classification 0.
insert into crit_agendamento (cra_cva_id, cra_valor1, cra_valor2, cra_prazo)
select 2, 0, 99999999, 10
 where not exists (select 1 from crit_agendamento where cra_cva_id = 2);

do $$
declare
    v_emp integer := (select min(empparcod) from emp);
    v_mun integer;
    v_cli integer;
    v_tc  integer := (select min(tccod) from tc);
    v_vis integer;
begin
    if v_emp is null then
        return;
    end if;
    v_mun := (select parmuncod from par where parcod = v_emp);
    -- the prospect, registered on the phone: name, phone, city
    insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parfone, parmuncod, parsit, pardcad)
    values (2720, 'MERCEARIA BOA VISTA', 'BOA VISTA', '*', '', '1133334444', v_mun, 'A', current_date)
    on conflict do nothing;
    insert into cli (cliparcod, clista, clibloq, clibloqauto, clicontricms, clientsab, cli_aceita_visita, clilpcod, cli_av_codigo, cli_cg_codigo,
                     climuncodent, clilim, cliobs)
    values (2720, 'M', 'N', 'S', 'N', 'S', 'S', 1, 1, 1, v_mun, 0, 'Prospect: ligar de manhã')
    on conflict do nothing;
    insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_cod_vendedor, visitas_obs, visitas_tipo, visitas_funparcod, visitas_nat, visitas_dlan)
    select 2720, current_date + time '10:00', o.operador, 'Apresentar a tabela de preços', 'R', o.operador, d.nat, localtimestamp(0)
      from (values (2650)) o (operador)
      cross join (values ('I')) d (nat);

    -- the third active customer: overdue titles and visits with a comment
    select cliparcod into v_cli from cli join par on parcod = cliparcod
     where coalesce(parsit, 'A') = 'A' and cliparcod <> 2720 order by cliparcod offset 2 limit 1;
    if v_cli is null or v_tc is null then
        return;
    end if;
    insert into doc (docempparcod, doctipo, docsta, docv, docdvenc, docdevparcod, doctccod, docdlan)
    values (v_emp, 'CRC', 'AN', 350.00, current_date - 12, v_cli, v_tc, current_date - 42),
           (v_emp, 'CRC', 'AN', 120.50, current_date - 3, v_cli, v_tc, current_date - 33),
           (v_emp, 'CRC', 'AN', 200.00, current_date + 15, v_cli, v_tc, current_date - 15);
    insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_data_realizacao, visitas_cod_vendedor, visitas_cod_vendedor_realizou,
                         visitas_cod_pedido, visitas_atend, visitas_tipo, visitas_obs, visitas_funparcod, visitas_nat, visitas_tentativa)
    values (v_cli, current_date - 7, current_date - 7 + time '14:00', 2650, 2650, 0, 'A', 'N', 'Cobrança dos títulos em atraso', 2650, 'I', 'N')
    returning visitas_cod into v_vis;
    insert into visita_comentario (vc_visitas_cod, vc_comentario, vc_c_usuparcod, vc_c_data, vc_resposta, vc_r_usuparcod, vc_r_data)
    values (v_vis, 'Cliente prometeu pagar na sexta.', 2651, current_date - 7, 'Ok, acompanhar o pagamento.', 2652, current_date - 6);
    insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_data_realizacao, visitas_cod_vendedor, visitas_cod_vendedor_realizou,
                         visitas_cod_pedido, visitas_atend, visitas_tipo, visitas_obs, visitas_funparcod, visitas_nat, visitas_tentativa)
    values (v_cli, current_date - 2, current_date - 2 + time '09:30', 2650, 2650, 0, 'A', 'R', 'Não atendeu', 2650, 'E', 'S');
    insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_cod_vendedor, visitas_obs, visitas_tipo, visitas_funparcod, visitas_nat)
    values (v_cli, current_date + time '15:00', 2650, 'Visita externa: levar o catálogo', 'N', 2650, 'E');
end;
$$;
