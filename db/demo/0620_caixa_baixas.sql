-- Demo data of settlements: two more cash boxes (one closed up to last week), the interest
-- settings of company 1, open receivables and payables of several charge types (some late),
-- a receivable settled into the open box, two more main account groups and the accounts
-- configuration. The "ESTORNO BAIXA" accounts ("S" and "E") come with the schema.
insert into cx (cxcod, cxempparcod, cxdes, cxtipo, cxsigla) values
    (7, 1, 'CAIXA BAIXAS', 'CAIXA', '07'),
    (8, 1, 'CAIXA SEMANA PASSADA', 'CAIXA', '08')
on conflict do nothing;
select setval('seq_cx', (select max(cxcod) from cx) + 1, false);
insert into cxf (cxfcxempparcod, cxfcxcod, cxfdlanc, cxfdfech, cxfsaldo)
select 1, 8, current_date - 7, current_date - 7, 0 where not exists (select 1 from cxf where cxfcxcod = 8);

update conf set conf_tx_juros = 3, conf_mora = 2, conf_sug_valor_juros = 'S'
 where confempparcod = 1 and conf_tx_juros = 0 and conf_mora = 0;

insert into grupo_princ (gp_id, gp_descricao, gp_codigo) values (2, 'PATRIMONIAL', '2'), (3, 'COMPENSACAO', '9') on conflict do nothing;
select setval('seq_gp', (select max(gp_id) from grupo_princ) + 1, false);

insert into confconta (confcontacod, confcontaanteciptittaxa, confcontatransfcxcontacod, confcontadifcxcontrcontacod, confcontaboljuros,
                       confcontaboltaxa, confconta_tc_sobra, confconta_tc_falta)
select 1, 45, 43, 43, 42, 44, 41, 41
 where exists (select 1 from conta where conta_id = 45) and exists (select 1 from tc where tccod = 41)
on conflict do nothing;

do $$
declare
    v_cli integer := (select min(cliparcod) from cli);
    v_for integer := (select min(forparcod) from forn);
    v_fun integer := (select min(parcod) from par);
    v_doc integer;
    r record;
begin
    if v_cli is null or exists (select 1 from doc where docnum like 'BX62%') then
        return;
    end if;
    for r in select * from (values
            (1, 'CRC', 41, 100.00, -10, 40), (2, 'CRC', 42, 250.00, -3, 40), (3, 'CRC', 43, 1000.00, -10, 40),
            (4, 'CRC', 45, 75.50, 5, 40), (5, 'CPF', 41, 320.00, 2, 43), (6, 'CPF', 43, 1200.00, -1, 44),
            (7, 'CRC', 41, 180.00, -20, 40)) as t (n, tipo, tc, valor, dias, conta) loop
        if r.tipo = 'CPF' and v_for is null then
            continue;
        end if;
        v_doc := nextval('seq_doc');
        insert into doc (doccod, docempparcod, doctipo, docsta, docv, docnum, doctccod, docdevparcod, docdlan, docdemi, docdvenc, docdsta,
                         doc_notafiscal, docparc, doc_conta_id, docfunparcod, docprovisionado)
        values (v_doc, 1, r.tipo, 'LA', r.valor, 'BX620' || r.n, r.tc, case when r.tipo = 'CPF' then v_for else v_cli end,
                current_date - 30, current_date - 30, current_date + r.dias, current_date - 30, '62' || r.n, '1', r.conta, v_fun, 'N');
        insert into docs values (1, v_doc, 'LA', current_date - 30, v_fun);
        -- the last one settled into the open box yesterday
        if r.n = 7 then
            update doc set docsta = 'BA', docdbai = current_date - 1, docdpag = current_date - 1, docdsta = current_date - 1, docdonocxcod = 7,
                           docjurosb = 3.60, docmultab = 3.60 where doccod = v_doc;
            insert into docs values (1, v_doc, 'BA', current_date - 1, v_fun);
            insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvnumdoc, cxmvtipo, cxmvcxcod, cxmvdlanc, cxmvv, cxmvfunparcod, cxmvdsis,
                              cxmvsta, cxmv_conta_id, cxmvdoccod, cxmv_d_conc, cxmvtccod, cxmvobs)
            values (1, nextval('seq_cxmv'), (select tcxmvcod from tcxmv where tcxmvsigla = 'BR'), 'BX6207', 'C', 7, current_date - 1, 187.20,
                    v_fun, current_date - 1, 'B', 40, v_doc, current_date - 1, 41, 'Movimento lançado referente à baixa');
            insert into cxmvs (cxmvscxmvempparcod, cxmvscxmvcod, cxmvscxmvsta, cxmvsdhi, cxmvsobs, cxmvsparcod)
            select 1, cxmvcod, 'B', current_date - 1, 'Movimento lançado referente à baixa', v_fun from cxmv where cxmvdoccod = v_doc;
        end if;
    end loop;
end;
$$;
