-- Demo data of the service invoices: three services, a service operation, and for two demo
-- customers an open service invoice and a billed one (title with its open instalments and
-- the NF-e record waiting to be sent).
insert into proserv (proservcod, proservdes, proservvl) values
    (1080, 'MANUTENCAO DE EQUIPAMENTOS', 350.00),
    (1081, 'INSTALACAO DE CAMARA FRIA', 1200.00),
    (1082, 'ASSISTENCIA TECNICA POR HORA', 95.50)
on conflict (proservcod) do nothing;
insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnfcpr)
values (1080, 'PRESTACAO DE SERVICO', 'S', 'SE', 'A', 'A', 'SE', 'S')
on conflict (opnfcod) do nothing;

do $$
declare
    v_cli integer;
    v_serv integer;
    v_n integer := 0;
begin
    if exists (select 1 from serv where servobs like 'DEMO %') then
        return;
    end if;
    for v_cli in select cliparcod from cli order by cliparcod limit 2 loop
        v_n := v_n + 1;
        v_serv := nextval('serv_servcod_seq');
        insert into serv (servcod, servempparcod, servcliparcod, servopnfcod, servsta, servvltotal, servtipofrete, servdtemi,
                          servdtlanc, servcadhorario, servnumped, servobs)
        values (v_serv, 1, v_cli, 1080, 'AA', 445.50, '9', current_date, current_date, localtimestamp, 0,
                format('DEMO %s', v_n));
        insert into servi (serviservempparcod, serviservcod, serviproservcod, serviqtde, servivltotal, servdtlanc, servicadhorario)
        values (1, v_serv, 1080, 1, 350.00, current_date, localtimestamp),
               (1, v_serv, 1082, 1, 95.50, current_date, localtimestamp);
        insert into servplpg (servplpgpvcod, servplpgparc, servplpgtccod, servplpgv, servplpgdtvenc)
        values (v_serv, 1, 1, 222.75, current_date + 30), (v_serv, 2, 1, 222.75, current_date + 60);
        -- the second customer's invoice is billed
        if v_n = 2 then
            perform f_realizar_faturamento_nfs(1, 1, v_serv, 0, current_date, localtimestamp);
        end if;
    end loop;
end;
$$;
