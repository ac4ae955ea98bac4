-- Demo data of the manual cash entries, the cash flow and the management balance: entries made
-- by hand in the till (an expense with its cost centre and a revenue for a customer), and
-- open documents due today, later this month and long overdue, so the flow shows expected
-- inflows and outflows and the balance shows what is due today and its ageing.
do $$
declare
    v_fun integer := (select min(parcod) from par);
    v_rec integer := (select min(conta_id) from conta where conta_tipo = 'R');
    v_desp integer := (select min(conta_id) from conta where conta_tipo = 'D');
    v_cc integer := (select min(cc_id) from centro_custo);
    v_cli integer := (select min(cliparcod) from cli);
    v_tc integer := (select min(tccod) from tc);
    v_tipo integer := (select min(tcxmvcod) from tcxmv);
    v_cod integer;
begin
    if exists (select 1 from cxmvs where cxmvsobs = 'Lancamento no Caixa' and cxmvscxmvempparcod = 1) then
        return;
    end if;
    -- two manual entries in the till, after its last closing
    for v_cod in select unnest(array[1, 2]) loop
        insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvnumdoc, cxmvsta, cxmvtipo, cxmvcxcod, cxmvdlanc, cxmvv, cxmvfunparcod, cxmvobs,
                          cxmvdsis, cxmv_conta_id, cxmv_cc_id, cxmv_d_conc, cxmvparcod)
        values (1, nextval('seq_cxmv'), v_tipo, case v_cod when 1 then 'NF 8812' else 'RECIBO 31' end, 'B', case v_cod when 1 then 'D' else 'C' end,
                77, localtimestamp - interval '2 days', case v_cod when 1 then 86.40 else 150.00 end, v_fun,
                case v_cod when 1 then 'COMPRA DE MATERIAL DE LIMPEZA' else 'VENDA DE SUCATA' end, localtimestamp - interval '2 days',
                case v_cod when 1 then v_desp else v_rec end, v_cc, current_date - 2, case v_cod when 2 then v_cli end);
        insert into cxmvs (cxmvscxmvempparcod, cxmvscxmvcod, cxmvscxmvsta, cxmvsdhi, cxmvsdhf, cxmvsobs, cxmvsparcod)
        values (1, currval('seq_cxmv'), 'B', localtimestamp - interval '2 days', localtimestamp - interval '2 days', 'Lancamento no Caixa', v_fun);
    end loop;
    -- documents for the flow and the balance: due today, later on, and overdue by 45 and 75 days
    insert into doc (docempparcod, doctipo, docsta, docv, docnum, doctccod, docdevparcod, docdlan, docdvenc, docdsta, doc_conta_id)
    select 1, t.tipo, 'LA', t.valor, 'FLX' || t.n, v_tc, case when t.tipo like 'CR%' then v_cli end, localtimestamp - interval '80 days',
           current_date + t.dias, localtimestamp - interval '80 days', case when t.tipo like 'CR%' then v_rec else v_desp end
      from (values (1, 'CRC', 320.00, 0), (2, 'CRC', 410.00, 6), (3, 'CRO', 95.00, -45), (4, 'CRC', 230.00, -75),
                   (5, 'CPF', 780.00, 0), (6, 'CPO', 120.00, 4)) as t (n, tipo, valor, dias);
end;
$$;
