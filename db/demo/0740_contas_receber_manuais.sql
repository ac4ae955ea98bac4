-- Demo data of the receivables register: manual titles (CRO, origin MA) of the first demo
-- customers, each with its instalments, one open document per instalment, history and links;
-- the last title was renegotiated: its two documents are "RN" and one new document, linked
-- to both instalments, replaces them.
do $$
declare
    v_fun integer := (select min(parcod) from par);
    v_cpr integer;
    v_doc integer;
    v_novo integer;
    v_n integer := 0;
    v_cli record;
    i integer;
begin
    if not exists (select 1 from emp where empparcod = 1) or exists (select 1 from cpr where cprmodg = 'MA' and cprdocnum between 74001 and 74099) then
        return;
    end if;
    for v_cli in select cliparcod from cli order by cliparcod limit 4 loop
        v_n := v_n + 1;
        v_cpr := nextval(format('seq_cpr%s', 1)::regclass);
        insert into cpr (cprempparcod, cprcod, cprtipo, cprmodg, cprparcod, cprdocnum, cprdocserie, cprprev, cprdemi, cprdlan, cprvt, cprobs,
                         cprfunparcod, cprnat, cprdevparcod, cpr_notafiscal, cpr_conta_id)
        values (1, v_cpr, 'CRO', 'MA', v_cli.cliparcod, 74000 + v_n, '1', 'N', current_date - 20, localtimestamp - interval '20 days', 300.00,
                'LANÇAMENTO MANUAL DE DEMONSTRAÇÃO', v_fun, 'A', v_cli.cliparcod, (74000 + v_n)::text,
                (select min(conta_id) from conta where conta_tipo = 'R'));
        for i in 1..2 loop
            insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgdvenco, cprpgv, cprpgtccod, cprpgsta, cprpgfunparcod,
                               cprpg_d_lanc, cprpg_d_competencia, cprpgparc)
            values (1, v_cpr, i, current_date + 15 * i - 20, current_date + 15 * i - 20, 150.00, (select min(tccod) from tc), 'A', v_fun,
                    localtimestamp - interval '20 days', current_date + 15 * i - 20, i::text);
            v_doc := nextval('seq_doc');
            insert into doc (docempparcod, doccod, doctipo, docsta, docdsta, docfunparcod, docdlan, docdvenc, docdvenco, docv, doctccod,
                             docdevparcod, docobs, doc_notafiscal, docnum, docdemi, docparc, doc_conta_id, doc_d_competencia)
            values (1, v_doc, 'CRO', 'LA', localtimestamp - interval '20 days', v_fun, localtimestamp - interval '20 days',
                    current_date + 15 * i - 20, current_date + 15 * i - 20, 150.00, (select min(tccod) from tc), v_cli.cliparcod,
                    'LANÇAMENTO MANUAL DE DEMONSTRAÇÃO', (74000 + v_n)::text, (74000 + v_n)::text, current_date - 20, i::text,
                    (select min(conta_id) from conta where conta_tipo = 'R'), current_date + 15 * i - 20);
            insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod) values (1, v_doc, 'LA', localtimestamp - interval '20 days', v_fun);
            insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) values (1, v_cpr, i, v_doc);
        end loop;
    end loop;
    if v_n = 0 then
        return;
    end if;
    -- the last title renegotiated into one document due in 40 days
    v_novo := nextval('seq_doc');
    insert into doc (docempparcod, doccod, doctipo, docsta, docdsta, docfunparcod, docdlan, docdvenc, docdvenco, docv, doctccod, docdevparcod,
                     docobs, doc_notafiscal, docnum, docdemi, docparc, doc_conta_id, doc_d_competencia, docrenparcod, docdonousuparcod, docdonodt)
    select 1, v_novo, 'CRC', 'LA', localtimestamp - interval '5 days', v_fun, localtimestamp - interval '5 days', current_date + 40,
           current_date + 40, 300.00, doctccod, docdevparcod, docobs, doc_notafiscal, docnum, docdemi, '1', doc_conta_id, current_date + 40,
           v_fun, v_fun, localtimestamp - interval '5 days'
      from doc join cde on cdedoccod = doccod where cdecprpgcprcod = v_cpr and cdecprpgcprempparcod = 1 order by doccod limit 1;
    insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod)
    select 1, cdedoccod, 'RN', localtimestamp - interval '5 days', v_fun from cde where cdecprpgcprcod = v_cpr and cdecprpgcprempparcod = 1;
    update doc set docsta = 'RN', docdsta = localtimestamp - interval '5 days'
     where doccod in (select cdedoccod from cde where cdecprpgcprcod = v_cpr and cdecprpgcprempparcod = 1);
    insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod) values (1, v_novo, 'LA', localtimestamp - interval '5 days', v_fun);
    insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod)
    select distinct 1, v_cpr, cdecprpgcod, v_novo from cde where cdecprpgcprcod = v_cpr and cdecprpgcprempparcod = 1;
end;
$$;
