-- Demo data of the document checks: a customer in Maceió with an alphanumeric CNPJ
-- (12.ABC.345/01DE-35) and an Alagoas state registration whose third digit is 2.
insert into mun (muncod, mundes, munufsigla, muncodibge)
select nextval('seq_mun'), 'MACEIO', 'AL', 2704302
where not exists (select 1 from mun where muncodibge = 2704302);

do $$
declare
    v_cod integer;
    v_mun integer;
begin
    if exists (select 1 from par where parcnpjcpf = '12ABC34501DE35') then
        return;
    end if;
    v_cod := nextval('seq_par');
    select muncod into v_mun from mun where muncodibge = 2704302;
    insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parrua, parnro, parbai, parmuncod, parcep, pardddfone,
                     parfone, parpaiscod, parcontricms, parconsfinal, parsit, pardcad, pardua)
    values (v_cod, 'MERCADO ALFA NORDESTE', 'ALFA NORDESTE', '12ABC34501DE35', '242258174', 'RUA DO COMERCIO', '12', 'CENTRO',
            v_mun, '57020000', '82', '33210000', 1058, 'S', 'N', 'A', current_date, current_date);
    insert into cli (cliparcod, clista, cliparcodm, cliruaent, clinroent, clibaient, climuncodent, clicepent, cli_ie_ent,
                     cliruacob, clinrocob, clibaicob, climuncodcob, clicepcob, clicontcob, clicopiaendereco, cliracod, cliloccod,
                     cli_cg_codigo, clicontricms, clibloq, clibloqauto, clibloqd, clibloqobs, clilim, clilimd, clipz,
                     cli_plano_pagamento, clientsab, cli_simplesnacional, cliimprimeparcelasdanfe, cliimprimedatahorasaidadanfe,
                     cli_usa_multa_remessa, cli_fun_cad, cli_dt_cad)
    values (v_cod, 'M', v_cod, 'RUA DO COMERCIO', '12', 'CENTRO', v_mun, '57020000', '242258174',
            'RUA DO COMERCIO', '12', 'CENTRO', v_mun, '57020000', 'FINANCEIRO', 'T', 2, 1,
            (select min(cg_codigo) from cliente_grupo), 'S', 'N', 'S', current_date, 'LIBERADO PELO CREDITO',
            1000.00, current_date, 28, 1, 'N', 'N', 'S', 'S', 'S', 2, localtimestamp);
end;
$$;
