-- Demo data of the Dravel fiscal file: beside the day's NF-e, the day the demo is loaded gets a
-- service invoice whose items carry the ISS rates 0 and 5 (under a service operation the file
-- takes), a freight bill received from the first demo supplier and a CT-e authorised by the
-- authority for the first demo customer, so blocks A, C and D of the file of today are filled.
insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnfcpr)
values (3180, 'PRESTACAO DE SERVICO TRIBUTADA', 'S', 'SE', 'GC', 'A', 'SE', 'N'),
       (3181, 'AQUISICAO DE SERVICO DE TRANSPORTE', 'E', 'CO', 'C', 'A', 'CT', 'N')
on conflict (opnfcod) do nothing;

do $$
declare
    v_cli integer;
    v_forn integer;
    v_serv integer;
    v_cte integer;
begin
    if not exists (select 1 from emp where empparcod = 1) or exists (select 1 from serv where servobs = 'DEMO DRAVEL') then
        return;
    end if;
    select min(cliparcod) into v_cli from cli;
    select min(forparcod) into v_forn from forn;
    if v_cli is null or v_forn is null then
        return;
    end if;

    v_serv := nextval('serv_servcod_seq');
    insert into serv (servcod, servempparcod, servcliparcod, servopnfcod, servsta, servvltotal, servvldesc, servtipofrete, servdtemi,
                      servdtlanc, servcadhorario, servnumped, servnfserie, servnfnum, servobs)
    values (v_serv, 1, v_cli, 3180, 'IM', 500.00, 0, '9', current_date, current_date, localtimestamp, 0, '1', 3180, 'DEMO DRAVEL');
    insert into servi (serviservempparcod, serviservcod, serviproservcod, serviqtde, servivltotal, servialiqissqn, servibasecalc,
                       servivlissqn, servdtlanc, servicadhorario)
    select 1, v_serv, p.proservcod, 1, p.vl, p.aliq, p.vl, round(p.vl * p.aliq / 100, 2), current_date, localtimestamp
      from (values (1080, 300.00, 0.00), (1081, 200.00, 5.00)) p (proservcod, vl, aliq)
     where exists (select 1 from proserv where proserv.proservcod = p.proservcod);

    insert into cfrete (cfrete_empparcod, cfrete_fornecedor_cod, cfrete_remetente_cod, cfrete_dlan, cfrete_demi, cfrete_modelo,
                        cfrete_serie, cfrete_subserie, cfrete_conhecimento, cfrete_cfop, cfrete_cst, cfrete_opnfcod,
                        cfrete_comp_totalserv, cfrete_comp_bcicms, cfrete_comp_aliqicms, cfrete_comp_vicms, cfrete_comp_isento,
                        cfrete_comp_outros, cfrete_frete, cfrete_situacao)
    values (1, v_forn, v_forn, current_date, current_date, '08', '1', '', 3180, '1353', '000', 3181, 180.00, 180.00, 12, 21.60, 0, 0,
            '1', 'N');

    v_cte := nextval('cte_ctecod_seq');
    insert into cte (ctecod, cteempparcod, ctenum, cteserie, ctesta, ctedtemi, ctedtsai, ctehrsai, cteopnfcod, ctemodelo, ctevl,
                     ctecstcod, ctecfopcod, ctebcicms, ctealiqicms, ctevlicms, ctepercredbcicms, ctetccod, ctedestparcod,
                     cterespseguro, ctevlmerc, cteobs, ctecadhorario)
    values (v_cte, 1, 3180, '1', 'FT', current_date, current_date, localtime(0), 5353, '57', 95.00, 0, 5353, 95.00, 12, 11.40, 0, 1,
            v_cli, 0, 950.00, 'AUTORIZADO NA DEMONSTRACAO', localtimestamp);
    insert into ctexml (ctexmlctecod, ctexmlcadhorario, ctexml_infprot_nprot)
    values (v_cte, localtimestamp, '135' || to_char(current_date, 'YYMMDD') || '000003180');
end;
$$;
