-- Demo data of the portfolio and prospect administration: sixty customers ("CARTEIRA DEMO nn")
-- spread over the three sales areas, the localities, the active sellers and the activity
-- branches. Those of area 1 have never bought: they are prospects; every other one has a valid
-- CNPJ, the rest a document that is no valid CPF/CNPJ, and most have performed visits, one with
-- a supervisor comment. A few customers of areas 2 and 3 already have an alternative seller, a
-- price book of the first company and a charge type, as the register leaves them.
do $$
declare
    v_cod   integer;
    v_loc   integer;
    v_mun   integer;
    v_rcas  integer[];
    v_emp   integer := (select min(empparcod) from emp);
    v_area  integer;
    v_base  text;
    v_doc   text;
    v_soma  integer;
    v_dv1   integer;
    v_dv2   integer;
    v_vis   integer;
    i       integer;
    k       integer;
    w1 constant integer[] := array[5,4,3,2,9,8,7,6,5,4,3,2];
    w2 constant integer[] := array[6,5,4,3,2,9,8,7,6,5,4,3,2];
begin
    if exists (select 1 from par where pardes = 'CARTEIRA DEMO 01') then
        return;
    end if;
    v_rcas := array(select rcaparcod from rca join par on parcod = rcaparcod where coalesce(parsit, 'A') = 'A' order by rcaparcod limit 3);
    if coalesce(array_length(v_rcas, 1), 0) = 0 then
        return;
    end if;
    for i in 1..60 loop
        v_cod := nextval('seq_par');
        v_area := 1 + (i - 1) % 3;
        v_loc := (select loccod from loc order by loccod offset ((i - 1) % greatest((select count(*) from loc), 1)) limit 1);
        v_mun := coalesce((select locmuncod from loc where loccod = v_loc), (select min(muncod) from mun));
        -- a CNPJ with its check digits: 31 20 + the customer's number + 0001
        v_base := '3120' || lpad(i::text, 4, '0') || '0001';
        v_soma := 0;
        for k in 1..12 loop
            v_soma := v_soma + substr(v_base, k, 1)::integer * w1[k];
        end loop;
        v_dv1 := case when v_soma % 11 < 2 then 0 else 11 - v_soma % 11 end;
        v_base := v_base || v_dv1;
        v_soma := 0;
        for k in 1..13 loop
            v_soma := v_soma + substr(v_base, k, 1)::integer * w2[k];
        end loop;
        v_dv2 := case when v_soma % 11 < 2 then 0 else 11 - v_soma % 11 end;
        v_doc := case when v_area = 1 and i % 2 = 0 then '3120' || lpad(i::text, 4, '0') || '000199'   -- no valid CNPJ
                      else v_base || v_dv2 end;
        insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parrua, parnro, parbai, parmuncod, parcep, pardddfone, parfone,
                         parpaiscod, parcontricms, parconsfinal, parsit, pardcad, pardua, paremail)
        values (v_cod, 'CARTEIRA DEMO ' || lpad(i::text, 2, '0'), 'LOJA DEMO ' || lpad(i::text, 2, '0'), v_doc, 'ISENTO',
                'RUA DA CARTEIRA', (100 + i)::text, 'BAIRRO ' || (1 + i % 4), v_mun, '01001000', '11', '3120' || lpad(i::text, 4, '0'),
                1058, 'N', 'N', 'A', current_date - i, current_date, 'carteira' || i || '@demo.com.br');
        insert into cli (cliparcod, clista, cliparcodm, cliruaent, clinroent, clibaient, climuncodent, clicepent, cliruacob, clinrocob,
                         clibaicob, climuncodcob, clicepcob, clicopiaendereco, cliracod, cliloccod, cli_cg_codigo, clicontricms, clibloq,
                         clilim, clipz, cli_plano_pagamento, cli_av_codigo, clircaparcod, cli_cabecas_gado, cliclicartcod, cli_fun_cad,
                         cli_dt_cad)
        values (v_cod, 'M', v_cod, 'RUA DA CARTEIRA', (100 + i)::text, 'BAIRRO ' || (1 + i % 4), v_mun, '01001000', 'RUA DA CARTEIRA',
                (100 + i)::text, 'BAIRRO ' || (1 + i % 4), v_mun, '01001000', 'T',
                (select racod from ra order by racod offset ((i - 1) % greatest((select count(*) from ra), 1)) limit 1), v_loc,
                (select min(cg_codigo) from cliente_grupo), 'N', 'N', 500 + 100 * (i % 5), 28, 1, v_area,
                v_rcas[1 + (i - 1) % array_length(v_rcas, 1)], (i * 7) % 120,
                (select min(clicartcod) from clicart), 2, localtimestamp);
        if v_area = 1 and i % 5 <> 0 then
            -- the prospect's performed visits: a call and an external visit
            insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_data_realizacao, visitas_cod_vendedor,
                                 visitas_cod_vendedor_realizou, visitas_cod_pedido, visitas_atend, visitas_tipo, visitas_obs, visitas_nat,
                                 visitas_tentativa, visitas_dlan)
            values (v_cod, current_date - 20 - i, current_date - 20 - i + time '10:00', v_rcas[1], v_rcas[1], 0, 'P', 'N',
                    'Primeiro contato por telefone: pediu a tabela', 'I', 'S', current_date - 21 - i);
            insert into visitas (visitas_cliparcod, visitas_data_agendamento, visitas_data_realizacao, visitas_cod_vendedor,
                                 visitas_cod_vendedor_realizou, visitas_cod_pedido, visitas_atend, visitas_tipo, visitas_obs, visitas_nat,
                                 visitas_tentativa, visitas_dlan)
            values (v_cod, current_date - 5 - i % 5, current_date - 5 - i % 5 + time '14:30', v_rcas[1], v_rcas[1], 0, 'P', 'R',
                    'Visita na loja: gostou dos prazos, vai comparar preços', 'E', 'N', current_date - 8 - i % 5)
            returning visitas_cod into v_vis;
            if i = 1 then
                insert into visita_comentario (vc_visitas_cod, vc_comentario, vc_c_usuparcod, vc_c_data, vc_c_lido, vc_r_lida)
                values (v_vis, 'Voltar com a tabela do mês que vem.', 2, localtimestamp(0) - interval '3 hours', 'S', 'N');
            end if;
        elsif v_area > 1 and i % 7 = 0 then
            insert into clirca (clircacliparcod, clircarcaparcod) values (v_cod, v_rcas[array_length(v_rcas, 1)]) on conflict do nothing;
            if v_emp is not null and exists (select 1 from lp where lpcod = 1) then
                insert into clilp (clilpcliparcod, clilpempparcod, clilplpcod, clilpcadusuparcod, clilpcadhorario)
                values (v_cod, v_emp, 1, 2, localtimestamp(0)) on conflict do nothing;
            end if;
            if exists (select 1 from tc where tccod = 1) then
                insert into clitc (clitccliparcod, clitctccod, clitcseq) values (v_cod, 1, 1) on conflict do nothing;
            end if;
        end if;
    end loop;
end;
$$;
