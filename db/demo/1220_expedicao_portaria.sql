-- Demo data of the dispatch, the gatehouse and the fleet services: three loadings of company 1
-- with one order each, invoiced and mapped (one ready to dispatch, one dispatched and out at
-- the gate, one back), two gatehouse services, two occurrences (one out at the gate), three
-- service types and one open service.
do $$
declare
    v_car   integer;
    v_pv    integer;
    v_nf    integer;
    v_n     integer;
    v_ocorr integer;
begin
    if exists (select 1 from servicoportaria where servportdes = 'BUSCA DE MATERIAL') then
        return;
    end if;
    insert into servicoportaria (servportcod, servportdes, servportvl) values
        (nextval('servicoportaria_servportcod_seq'), 'BUSCA DE MATERIAL', 150.00),
        (nextval('servicoportaria_servportcod_seq'), 'ENTREGA EXPRESSA', 80.00);
    insert into tipo_servico (tservcod, tservdes) values
        (nextval('seq_tservico'), 'TROCA DE OLEO'), (nextval('seq_tservico'), 'PNEUS'), (nextval('seq_tservico'), 'REVISAO GERAL');
    insert into servico (servempparcod, servcod, servsta, servtservcod, servdtlanc, servkmlanc, servfunparcod, serv_sta_obs)
    select 1, nextval('seq_servico'), 'LA', tservcod, localtimestamp - interval '2 days', 120350, 3,
           'Serviço lancado na tela de lancamento de servico.'
      from tipo_servico where tservdes = 'TROCA DE OLEO';

    if not exists (select 1 from vei where veicod = 3) or not exists (select 1 from mot where motparcod = 2704) then
        return;
    end if;
    for v_n in 1..2 loop
        v_ocorr := nextval('portariaocorr_portocorrcod_seq');
        insert into portariaocorr (portocorrcod, portocorrcadusuparcod, portocorrcadhorario, portocorrempparcod, portocorrdes, portocorrsta,
                                   portocorrveicod, portocorrmotparcod, portocorracao, portocorrobs, portocorrservportcod, portocorrservportvl)
        select v_ocorr, 3, localtimestamp, 1, case v_n when 1 then 'BUSCA DE EMBALAGENS NO FORNECEDOR' else 'ENTREGA URGENTE NO CENTRO' end,
               'A', 3, 2704, 'INSERCAO', 'demonstração', servportcod, servportvl
          from servicoportaria where servportdes = case v_n when 1 then 'BUSCA DE MATERIAL' else 'ENTREGA EXPRESSA' end;
        if v_n = 1 then
            insert into portaria (portcod, portcadusuparcod, portcadhorario, portempparcod, porttipooper, portportocorrcod, portveicod,
                                  portmotparcod, portsaidahorariolan, portsaidahorario, portsaidausuparcod, portsaidakm, portsaidaobs)
            values (nextval('portaria_portcod_seq'), 3, localtimestamp, 1, 'S', v_ocorr, 3, 2704, localtimestamp,
                    date_trunc('minute', localtimestamp - interval '1 hour'), 3, 45210, 'saiu com a van');
        end if;
    end loop;

    if not exists (select 1 from uve where uveprocod = 90001 and uvecod = 1) then
        return;
    end if;
    for v_n in 1..3 loop
        insert into car (carempparcod, carnum, carsta, carcadusuparcod, carcadhorario, carveicod, carmotparcod, carobs)
        values (1, f_proximo_carnum(1), 'MT', 3, localtimestamp - make_interval(hours => 10 - v_n), 1, 2704, 'DEMO EXPEDICAO')
        returning carcod into v_car;
        v_pv := nextval('pv_pvcod_seq');
        insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvopnfcod, pvsta, pvsit, pvcadusuparcod, pvcadhorario, pvbloq, pvcarcod,
                        pvobs, pvvltotal, pvvltotalate, pvvltotalatecar)
        values (v_pv, v_pv, 1, (select min(cliparcod) from cli), (select min(opnfcod) from opnf where opnftopnfcod = 'VE'), 'FT', 'APROVADO',
                3, localtimestamp, 'N', v_car, 'DEMO EXPEDICAO', 418.00, 418.00, 418.00);
        insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviqtde, pviqtdeate, pviqtdeatecar, pvivltab, pvivlven)
        values (v_pv, 1, 1, 90001, 1, 4, 4, 4, 104.50, 104.50);
        v_nf := nextval('nf_nfcod_seq');
        insert into nf (nfcod, nfempparcod, nfnum, nfpvcod, nfpvcarcod, nfsta, nfvc, nfpesob, nfvol)
        values (v_nf, 1, 990000 + v_nf, v_pv, v_car, 'FT', 418.00, 120.00, 4);
        perform f_car_historico(v_car, 1, 'MT', 'Carregamento Montado.', 3, 'N');
        perform f_car_historico(v_car, 1, 'FT', 'Carregamento Faturado.', 3, 'T');
        perform f_car_historico(v_car, 1, 'MP', 'Carregamento Mapeado.', 3, 'N');
        if v_n >= 2 then
            perform f_car_historico(v_car, 1, 'AT', 'Carregamento Expedido.', 3, 'S');
            insert into portaria (portcod, portcadusuparcod, portcadhorario, portempparcod, porttipooper, portcarcod, portveicod, portmotparcod,
                                  portsaidahorariolan, portsaidahorario, portsaidausuparcod, portsaidakm, portsaidaobs,
                                  portentradahorariolan, portentradahorario, portentradausuparcod, portentradakm, portentradaobs)
            values (nextval('portaria_portcod_seq'), 3, localtimestamp, 1, 'C', v_car, 1, 2704, localtimestamp,
                    date_trunc('minute', localtimestamp - interval '5 hours'), 3, 98000 + v_n * 100, 'saída para entrega',
                    case when v_n = 3 then localtimestamp end, case when v_n = 3 then date_trunc('minute', localtimestamp - interval '1 hour') end,
                    case when v_n = 3 then 3 end, case when v_n = 3 then 98000 + v_n * 100 + 180 end,
                    case when v_n = 3 then 'retorno sem ocorrências' end);
            update car set carportariasaidahorariolan = localtimestamp,
                           carportariaentradahorariolan = case when v_n = 3 then localtimestamp end
             where carcod = v_car and carempparcod = 1;
        end if;
    end loop;
end;
$$;
