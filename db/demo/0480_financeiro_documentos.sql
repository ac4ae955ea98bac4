-- Demo data of settlement, reversal, renegotiation and cash closing: a till closed for the
-- days from ten to five days ago with its movements conciliated, a receivable title of a demo
-- customer whose first document was settled, the second settled and reversed, and the last two
-- renegotiated into three; so the closing list and the document history show real steps.
insert into cx (cxcod, cxempparcod, cxdes, cxtipo, cxsigla) values (6, 1, 'CAIXA FECHAMENTO', 'CAIXA', '06') on conflict do nothing;
select setval('seq_cx', (select max(cxcod) from cx) + 1, false);

do $$
declare
    v_cli integer := (select min(cliparcod) from cli);
    v_fun integer := (select min(parcod) from par);
    v_cpr integer;
    v_doc integer[];
    v_t1 timestamp := cast(current_date - 8 as timestamp) + interval '10 hours';
    v_t2 timestamp := cast(current_date - 7 as timestamp) + interval '11 hours';
    v_t3 timestamp := cast(current_date - 6 as timestamp) + interval '15 hours';
    v_t4 timestamp := cast(current_date - 4 as timestamp) + interval '9 hours';
    i integer;
begin
    if v_cli is null or exists (select 1 from cxmv where cxmvcxcod = 6) then
        return;
    end if;
    v_cpr := nextval('seq_cpr1');
    insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprdocnum, cprdocserie, cprdemi, cprdlan, cprvt, cprnat, cprsta,
                     cpr_conta_id, cpr_notafiscal, cprprev)
    values (1, v_cpr, 'CRC', v_cli, v_cli, 48001, '1', v_t1, v_t1, 400.00, 'A', 'A', 40, '48001', 'N');
    for i in 1..4 loop
        insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgtccod, cprpgsta, cprpgparc)
        values (1, v_cpr, i, current_date + 30 * i, 100.00, 41, 'E', i || ' / 4');
        v_doc[i] := nextval('seq_doc');
        insert into doc (doccod, docempparcod, doctipo, docsta, docv, docnum, doctccod, docdevparcod, docdlan, docdvenc, docdsta, doc_notafiscal,
                         doc_conta_id, docfunparcod)
        values (v_doc[i], 1, 'CRC', 'LA', 100.00, 48001, 41, v_cli, v_t1, current_date + 30 * i, v_t1, '48001', 40, v_fun);
        insert into docs values (1, v_doc[i], 'LA', v_t1, v_fun);
        insert into cde values (1, v_cpr, i, v_doc[i]);
    end loop;

    -- the first settled, the second settled and then reversed
    update doc set docsta = 'BA', docdbai = v_t2, docdpag = current_date - 7, docdsta = v_t2, docdonocxcod = 6 where doccod in (v_doc[1], v_doc[2]);
    insert into docs values (1, v_doc[1], 'BA', v_t2, v_fun), (1, v_doc[2], 'BA', v_t2, v_fun);
    insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvnumdoc, cxmvtipo, cxmvcxcod, cxmvdlanc, cxmvv, cxmvfunparcod, cxmvdsis, cxmvsta,
                      cxmv_conta_id, cxmvdoccod, cxmv_d_conc, cxmvtccod, cxmvobs, cxmvcheckdt)
    select 1, nextval('seq_cxmv'), 2, '48001', 'C', 6, v_t2, 100.00, v_fun, v_t2, 'B', 40, d, current_date - 7, 41,
           'Movimento lançado referente à baixa', v_t2
      from unnest(array[v_doc[1], v_doc[2]]) as d;
    update doc set docsta = 'LA', docdbai = null, docdsta = v_t3 where doccod = v_doc[2];
    insert into docs values (1, v_doc[2], 'LA', v_t3, v_fun);
    insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvnumdoc, cxmvtipo, cxmvcxcod, cxmvdlanc, cxmvv, cxmvfunparcod, cxmvdsis, cxmvsta,
                      cxmv_conta_id, cxmvdoccod, cxmv_d_conc, cxmvtccod, cxmvobs, cxmvcheckdt)
    values (1, nextval('seq_cxmv'), 14, '48001', 'D', 6, v_t3, 100.00, v_fun, v_t3, 'B',
            (select conta_id from conta where conta_descricao = 'ESTORNO BAIXA' and conta_tipo = 'S' limit 1), v_doc[2], current_date - 6, 41,
            'Movimento lançado referente a estorno', v_t3);
    insert into cxmvs (cxmvscxmvempparcod, cxmvscxmvcod, cxmvscxmvsta, cxmvsdhi, cxmvsparcod)
    select cxmvempparcod, cxmvcod, 'B', cxmvdsis, v_fun from cxmv where cxmvcxcod = 6;

    -- the third and fourth renegotiated into three documents of the same title
    update doc set docsta = 'RN', docdsta = v_t4 where doccod in (v_doc[3], v_doc[4]);
    insert into docs values (1, v_doc[3], 'RN', v_t4, v_fun), (1, v_doc[4], 'RN', v_t4, v_fun);
    for i in 1..3 loop
        v_doc[4 + i] := nextval('seq_doc');
        insert into doc (doccod, docempparcod, doctipo, docsta, docv, docnum, doctccod, docdevparcod, docdlan, docdvenc, docdsta, doc_notafiscal,
                         doc_conta_id, docfunparcod)
        values (v_doc[4 + i], 1, 'CRC', 'LA', round(200.00 / 3, 2) + case when i = 3 then 0.01 else 0 end, 48001, 41, v_cli, v_t4,
                current_date + 45 * i, v_t4, '48001', 40, v_fun);
        insert into docs values (1, v_doc[4 + i], 'LA', v_t4, v_fun);
        insert into cde values (1, v_cpr, 3, v_doc[4 + i]);
    end loop;

    -- the till closed day by day from ten to five days ago, the balance carried
    insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfdlanc, cxfsaldo, cxffunparcod)
    select 1, 6, d, d + interval '18 hours',
           coalesce((select sum(case cxmvtipo when 'C' then cxmvv when 'D' then -cxmvv else 0 end) from cxmv
                      where cxmvcxcod = 6 and cxmvsta = 'B' and cxmv_d_conc <= cast(d as date)), 0),
           v_fun
      from generate_series(cast(current_date - 10 as timestamp), cast(current_date - 5 as timestamp), interval '1 day') as d
    on conflict do nothing;
end;
$$;
