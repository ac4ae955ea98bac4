-- Demo data of payroll and advances: the payroll accounts and charge type in the accounts
-- configuration, the head-office employees flagged for payroll with their defaults, one open
-- payroll of each kind (the complete one for last month, the simple one for this month's 13th
-- salary first instalment), and advances to an employee: two open, one settled.
insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_gc_id, contaclassif) values
    (900, 'SALARIOS', '4.3.01', 'D', 'F', 11, 'FUNCIONARIO'),
    (901, 'INSS FUNCIONARIOS', '4.3.02', 'D', 'F', 11, 'FUNCIONARIO'),
    (902, 'INSS EMPREGADOR', '4.3.03', 'D', 'F', 11, 'FUNCIONARIO'),
    (903, 'VALE TRANSPORTE', '4.3.04', 'D', 'F', 11, 'FUNCIONARIO'),
    (904, 'VALE REFEICAO', '4.3.05', 'D', 'F', 11, 'FUNCIONARIO'),
    (905, 'VALE ALIMENTACAO', '4.3.06', 'D', 'F', 11, 'FUNCIONARIO'),
    (906, 'FGTS', '4.3.07', 'D', 'F', 11, 'FUNCIONARIO'),
    (907, 'ADIANTAMENTOS A FUNCIONARIOS', '4.3.08', 'D', 'V', 11, 'FUNCIONARIO')
on conflict do nothing;
select setval('seq_conta', (select max(conta_id) from conta) + 1, false);
insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc) values
    (90, 'VALE', 'VL', 'N', 'S', 'N'),
    (91, 'FOLHA DE PAGAMENTO', 'DP', 'N', 'S', 'N')
on conflict do nothing;
select setval('seq_tc', (select max(tccod) from tc) + 1, false);
insert into carteiras (cartcod, cartdes) values (1, 'CARTEIRA') on conflict do nothing;
insert into confconta (confcontacod) values (1) on conflict do nothing;
update confconta set confcontafolhacontacod = coalesce(confcontafolhacontacod, 900), confcontavalecontacod = coalesce(confcontavalecontacod, 907),
       cfcfolhasalariocontacod = coalesce(cfcfolhasalariocontacod, 900), cfcfolhainssfuncionariocontacod = coalesce(cfcfolhainssfuncionariocontacod, 901),
       cfcfolhainssempregadorcontacod = coalesce(cfcfolhainssempregadorcontacod, 902), cfcfolhavtempregadorcontacod = coalesce(cfcfolhavtempregadorcontacod, 903),
       cfcfolhavrempregadorcontacod = coalesce(cfcfolhavrempregadorcontacod, 904), cfcfolhavaempregadorcontacod = coalesce(cfcfolhavaempregadorcontacod, 905),
       cfcfolhafgtscontacod = coalesce(cfcfolhafgtscontacod, 906), cfcfolhatccod = coalesce(cfcfolhatccod, 91)
 where confcontacod = 1;

update fun set fungerarfolha = 'S', funfolhavlsalariofam = coalesce(funfolhavlsalariofam, 0), funfolhapercvaletransp = coalesce(funfolhapercvaletransp, 6),
       funfolhavlmensalidsind = coalesce(funfolhavlmensalidsind, 35), funfolhaadicional = coalesce(funfolhaadicional, 250),
       funfolhaajudacusto = coalesce(funfolhaajudacusto, 0), funfolhadesconto = coalesce(funfolhadesconto, 0)
 where funparcod in (2702, 2704);

do $$
declare
    v_fun integer := 2702;
    v_usu integer := (select min(funparcod) from fun where funparcod in (2, 3));
    v_ano integer := cast(extract(year from current_date - interval '1 month') as integer);
    v_mes integer := cast(extract(month from current_date - interval '1 month') as integer);
    v_folha integer;
    v_cpr integer;
    v_doc integer;
    v_mov integer;
    i integer;
begin
    if not exists (select 1 from fun where funparcod = v_fun and funempparcod = 1) or exists (select 1 from folha) then
        return;
    end if;
    -- the complete payroll of last month, every flagged employee of the head office marked
    v_folha := nextval('folha_folhacod_seq');
    insert into folha (folhacod, folhades, folhames, folhaano, folhasta, folhadtvenc, folhacadusuparcod, folhacadhorario)
    values (v_folha, upper((array['JANEIRO','FEVEREIRO','MARÇO','ABRIL','MAIO','JUNHO','JULHO','AGOSTO','SETEMBRO','OUTUBRO','NOVEMBRO','DEZEMBRO'])[v_mes])
            || ' DE ' || v_ano, v_mes, v_ano, 'A', current_date + 5, v_usu, localtimestamp);
    insert into folhai (folhaifolhacod, folhaifunparcod, folhaicentrocustocod, folhaivalida, folhaivlsalario, folhaivlsalariocivil, folhaipercinss,
                        folhaipercfgts, folhaipercvaletransp, folhaivlmensalidsind, folhaipercinssempregador, folhaiadiantsalario, folhaisalarioliq)
    select v_folha, funparcod, funcentrocustocod, 'S', funfolhavlsalario, funfolhavlsalario, funfolhapercinss, funfolhapercfgts, funfolhapercvaletransp,
           funfolhavlmensalidsind, 20, 0,
           funfolhavlsalario * (1 - funfolhapercinss / 100 - funfolhapercvaletransp / 100) - funfolhavlmensalidsind
      from fun where funempparcod = 1 and fungerarfolha = 'S' and funfolhavlsalario > 0;
    -- the simple payroll of the first instalment of this year's 13th salary
    v_folha := nextval('folha_folhacod_seq');
    insert into folha (folhacod, folhades, folhames, folhaano, folhasta, folhacontacod, folhatccod, folhadtvenc, folhacadusuparcod, folhacadhorario)
    values (v_folha, '13º NOVEMBRO DE ' || extract(year from current_date), 13, cast(extract(year from current_date) as integer), 'A', 900, 91,
            make_date(cast(extract(year from current_date) as integer), 12, 5), v_usu, localtimestamp);
    insert into folhai (folhaifolhacod, folhaifunparcod, folhaicentrocustocod, folhaivalida, folhaisalario, folhaiadicional, folhaiajudacusto,
                        folhaidesconto, folhaiadiantsalario, folhaisalarioliq)
    select v_folha, funparcod, funcentrocustocod, 'S', funfolhasalario / 2, 0, 0, 0, 0, funfolhasalario / 2
      from fun where funempparcod = 1 and funfolhasalario > 0;

    -- advances to the employee out of cash box 1: 200,00 and 150,00 open, 100,00 settled
    for i in 1..3 loop
        v_cpr := nextval(format('seq_cpr%s', 1)::regclass);
        insert into cpr (cprempparcod, cprcod, cprtipo, cprmodg, cprprev, cprnat, cprparcod, cprdevparcod, cprdemi, cprdlan, cprfunparcod, cprvt,
                         cprobs, cprdocnum, cprdocserie, cpr_notafiscal, cpr_cart_codigo, cpr_conta_id, cpr_cc_id)
        values (1, v_cpr, 'CRV', 'MA', 'N', 'A', v_fun, v_fun, localtimestamp - interval '10 days', localtimestamp - interval '10 days', v_usu,
                (array[200.00, 150.00, 100.00])[i], 'VALE DE DEMONSTRACAO', 0, '0', '0', 1, 907, 1);
        insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgdvenc, cprpgdvenco, cprpg_d_competencia, cprpgtccod,
                           cprpgmoradiav, cprpgdescv, cprpgsta, cprpg_d_lanc, cprpgfunparcod, cprpgparc)
        values (1, v_cpr, 1, (array[200.00, 150.00, 100.00])[i], current_date + 20, current_date - 10, current_date - 10, 90, 0, 0, 'E',
                localtimestamp - interval '10 days', v_usu, '1');
        v_doc := nextval('seq_doc');
        insert into doc (doccod, docempparcod, doctipo, docsta, docdsta, docdlan, docfunparcod, docdvenc, docdvenco, doc_d_competencia, docv, doctccod,
                         docdesc, docjuros, docdevparcod, docobs, doc_cart_codigo, doc_conta_id, doc_cc_id, doc_notafiscal, doc_vale, docdemi, docparc,
                         docdbai, docdpag)
        values (v_doc, 1, 'CRV', case when i = 3 then 'BA' else 'LA' end, localtimestamp - interval '10 days', localtimestamp - interval '10 days', v_usu,
                current_date + 20, current_date - 10, current_date - 10, (array[200.00, 150.00, 100.00])[i], 90, 0, 0, v_fun, 'VALE DE DEMONSTRACAO',
                1, 907, 1, '0', 'FUN', localtimestamp - interval '10 days', '1',
                case when i = 3 then localtimestamp - interval '2 days' end, case when i = 3 then current_date - 2 end);
        insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod) values (1, v_doc, 'LA', localtimestamp - interval '10 days', v_usu);
        if i = 3 then
            insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod) values (1, v_doc, 'BA', localtimestamp - interval '2 days', v_usu);
        end if;
        insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) values (1, v_cpr, 1, v_doc);
        v_mov := nextval('seq_cxmv');
        insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvnumdoc, cxmvtipo, cxmvcxcod, cxmvdlanc, cxmvdsis, cxmvv, cxmvfunparcod, cxmvsta,
                          cxmv_conta_id, cxmv_cc_id, cxmvdoccod, cxmv_d_conc, cxmvtccod)
        values (1, v_mov, (select tcxmvcod from tcxmv where tcxmvsigla = 'VL'), 0, 'D', 1, localtimestamp - interval '10 days',
                localtimestamp - interval '10 days', (array[200.00, 150.00, 100.00])[i], v_usu, 'B', 907, 1, v_doc, current_date - 10, 90);
        insert into cxmvs (cxmvscxmvempparcod, cxmvscxmvcod, cxmvscxmvsta, cxmvsdhi, cxmvsobs, cxmvsparcod)
        values (1, v_mov, 'B', localtimestamp - interval '10 days', 'Movimento referente a lançamento de Vale.', v_usu);
        update doc set doccxmvcod = v_mov where doccod = v_doc;
    end loop;
end;
$$;
