-- Demo data of the service NF-e: a fiscal service operation and, for the first demo customer,
-- a billed service invoice with its fiscal columns (CFOP, ISSQN, PIS/COFINS), waiting for
-- "Gerar XML" in its NF-e window; the automatic-settlement cash box of the demo company.
insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnfcpr)
values (1280, 'PRESTACAO DE SERVICO COM NF-E', 'S', 'SE', 'C', 'A', 'SE', 'S')
on conflict (opnfcod) do nothing;
update conf set confcxefetautomatica = 1 where confempparcod = 1 and coalesce(confcxefetautomatica, 0) = 0;

do $$
declare
    v_cli integer;
    v_serv integer;
begin
    if exists (select 1 from serv where servobs = 'DEMO NF-E DE SERVICO') then
        return;
    end if;
    select cliparcod into v_cli from cli order by cliparcod limit 1;
    if v_cli is null then
        return;
    end if;
    v_serv := nextval('serv_servcod_seq');
    insert into serv (servcod, servempparcod, servcliparcod, servopnfcod, servsta, servvltotal, servtipofrete, servnfnum, servnfserie,
                      servdtemi, servdtlanc, servcadhorario, servnumped, servobs)
    values (v_serv, 1, v_cli, 1280, 'AA', 445.50, '9', 1280, '1', current_date, current_date, localtimestamp, 0,
            'DEMO NF-E DE SERVICO');
    insert into servi (serviservempparcod, serviservcod, serviproservcod, serviqtde, servivltotal, servdtlanc, servicadhorario,
                       servicfopcod, servibasecalc, servialiqissqn, servivlissqn, servicstpiscofinscod, servialiqpis, servivlpis,
                       servialiqcofins, servivlcofins)
    values (1, v_serv, 1080, 1, 350.00, current_date, localtimestamp, 5933, 350.00, 5, 17.50, '01', 0.65, 2.28, 3, 10.50),
           (1, v_serv, 1082, 1, 95.50, current_date, localtimestamp, 5933, 95.50, 5, 4.78, '01', 0.65, 0.62, 3, 2.87);
    insert into servplpg (servplpgpvcod, servplpgparc, servplpgtccod, servplpgv, servplpgdtvenc)
    values (v_serv, 1, 1, 222.75, current_date + 30), (v_serv, 2, 1, 222.75, current_date + 60);
    perform f_realizar_faturamento_nfs(1, 1, v_serv, 0, current_date, localtimestamp);
end;
$$;
