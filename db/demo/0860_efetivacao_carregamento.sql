-- Demo data of the effectivation of loadings: a loading back from its route with invoices
-- paid in cash, bank slip and pre-dated cheque, one invoice with a return credit still to be
-- split, a bonus invoice without titles, a service invoice and a CT-e carried by invoice rows,
-- and the cash box where the drivers' money is effectivated.
insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc, tccom) values
    (86, 'CHEQUE PRE-DATADO', 'CH', 'N', 'N', 'N', 'S'),
    (87, 'DEVOLUCAO DE MERCADORIA', 'DC', 'S', 'N', 'N', 'S')
on conflict do nothing;

insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp) values
    (5933, 'PRESTACAO DE SERVICO', 'S', 'SV', 'GC', 'A', 'SE'),
    (5353, 'PRESTACAO DE SERVICO DE TRANSPORTE', 'S', 'FR', 'GC', 'A', 'CT')
on conflict (opnfcod) do nothing;

insert into cx (cxcod, cxempparcod, cxdes, cxtipo, cxsigla) values (86, 1, 'CAIXA MOTORISTAS', 'CAIXA', '86') on conflict do nothing;
select setval('seq_cx', (select max(cxcod) from cx) + 1, false);

do $$
declare
    v_car integer;
    v_nf integer;
    v_cpr integer;
    v_serv integer;
    v_cte integer;
    v_cli integer;
    v_cli2 integer;
    r record;
begin
    if exists (select 1 from car where carobs = 'ROTA CENTRO - RETORNO PARA EFETIVACAO') then
        return;
    end if;
    select p.parcod into v_cli from par p join cli on cli.cliparcod = p.parcod where p.pardes = 'MERCADO BOA VISTA';
    select p.parcod into v_cli2 from par p join cli on cli.cliparcod = p.parcod where p.pardes = 'PADARIA PAO DOURADO';
    if v_cli is null or v_cli2 is null then
        return;
    end if;

    insert into car (carempparcod, carnum, carsta, carcadusuparcod, carcadhorario, caracao, cartf, carmotparcod, carobs,
                     car_conf_cega_liberado)
    values (1, f_proximo_carnum(1), 'ET', 2, localtimestamp - interval '1 day', 'INSERT - DEMO', 'F', 2704,
            'ROTA CENTRO - RETORNO PARA EFETIVACAO', 'S')
    returning carcod into v_car;
    perform f_car_historico(v_car, 1, 'MT', 'CARREGAMENTO MONTADO', 2, 'N');
    perform f_car_historico(v_car, 1, 'ET', 'SAIDA PARA ENTREGA', 2, 'N');

    -- invoices with titles: cash, bank slip, cheque, and one with a return credit of 80,00
    for r in select * from (values (1, v_cli, 41, 300.00, 0.00), (2, v_cli2, 43, 200.00, 0.00), (3, v_cli, 86, 500.00, 0.00),
                                   (4, v_cli2, 41, 400.00, 80.00)) as t (n, cliente, tc, valor, devolucao)
    loop
        insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfvl, nfcarcod, nftccod, nfvlcreddevol)
        values (1, r.cliente, 5102, 'NA', 86000 + r.n, '1', current_date - 1, current_date - 1, r.valor, v_car, r.tc, r.devolucao)
        returning nfcod into v_nf;
        insert into nfe (nfenfcod, nfe_infprot_nprot) values (v_nf, '13526000000' || (86000 + r.n)::text) on conflict do nothing;
        v_cpr := nextval('seq_cpr1');
        insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprnfcod, cprdocnum, cprdocserie, cprdemi, cprdlan,
                         cprvt, cprnat, cprsta, cpr_cart_codigo, cpr_conta_id, cpr_cc_id, cpr_notafiscal, cprprev)
        values (1, v_cpr, 'CRC', r.cliente, r.cliente, v_nf, 86000 + r.n, '1', current_date - 1, current_date - 1,
                r.valor, 'A', 'A', 1, 40, 2, (86000 + r.n)::text, 'N');
        insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgdvenco, cprpgv, cprpgtccod, cprpgtccodo,
                           cprpgsta, cprpgparc, cprpg_d_lanc, cprpgbolimpresso)
        values (1, v_cpr, 1, current_date + 30, current_date + 30, r.valor, r.tc, r.tc, 'A', '1', current_date, 'N');
    end loop;

    -- a bonus invoice: no title, effectivated by its stamp only
    insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfvl, nfcarcod, nftccod)
    values (1, v_cli, 5911, 'NA', 86005, '1', current_date - 1, current_date - 1, 45.00, v_car, 41)
    returning nfcod into v_nf;
    insert into nfe (nfenfcod, nfe_infprot_nprot) values (v_nf, '135260000086005') on conflict do nothing;

    -- a service invoice and a CT-e, each carried onto the loading by an invoice row
    insert into serv (servempparcod, servcliparcod, servsta, servnfnum, servcadhorario, servvltotal, servopnfcod, servtccod)
    values (1, v_cli, 'NA', 86101, localtimestamp - interval '1 day', 150.00, 5933, 43)
    returning servcod into v_serv;
    insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfvl, nfcarcod, nfservcod)
    values (1, v_cli, 5933, 'NA', 86101, 'S', current_date - 1, 150.00, v_car, v_serv);
    insert into nfeserv (nfeservservcod, nfeserv_infprot_nprot) values (v_serv, '135260000086101') on conflict do nothing;
    v_cpr := nextval('seq_cpr1');
    insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprservcod, cprdocnum, cprdocserie, cprdemi, cprdlan,
                     cprvt, cprnat, cprsta, cpr_cart_codigo, cpr_conta_id, cpr_cc_id, cpr_notafiscal, cprprev)
    values (1, v_cpr, 'CRC', v_cli, v_cli, v_serv, 86101, 'S', current_date - 1, current_date - 1, 150.00, 'A', 'A', 1, 40, 2, '86101', 'N');
    insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgdvenco, cprpgv, cprpgtccod, cprpgtccodo,
                       cprpgsta, cprpgparc, cprpg_d_lanc, cprpgbolimpresso)
    values (1, v_cpr, 1, current_date + 15, current_date + 15, 150.00, 43, 43, 'A', '1', current_date, 'N');

    insert into cte (cteempparcod, ctedestparcod, ctesta, ctenum, ctecadhorario, ctevl, cteopnfcod, ctetccod)
    values (1, v_cli2, 'FT', 86201, localtimestamp - interval '1 day', 60.00, 5353, 41)
    returning ctecod into v_cte;
    insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfvl, nfcarcod, nfctecod)
    values (1, v_cli2, 5353, 'NA', 86201, 'C', current_date - 1, 60.00, v_car, v_cte);
    insert into ctexml (ctexmlctecod, ctexml_infprot_nprot) values (v_cte, '135260000086201') on conflict do nothing;
    v_cpr := nextval('seq_cpr1');
    insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprctecod, cprdocnum, cprdocserie, cprdemi, cprdlan,
                     cprvt, cprnat, cprsta, cpr_cart_codigo, cpr_conta_id, cpr_cc_id, cpr_notafiscal, cprprev)
    values (1, v_cpr, 'CRC', v_cli2, v_cli2, v_cte, 86201, 'C', current_date - 1, current_date - 1, 60.00, 'A', 'A', 1, 40, 2, '86201', 'N');
    insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgdvenco, cprpgv, cprpgtccod, cprpgtccodo,
                       cprpgsta, cprpgparc, cprpg_d_lanc, cprpgbolimpresso)
    values (1, v_cpr, 1, current_date, current_date, 60.00, 41, 41, 'A', '1', current_date, 'N');
end;
$$;
