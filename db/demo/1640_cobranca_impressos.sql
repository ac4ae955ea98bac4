-- Demo data of the collection prints: bank slips of two banks on a loading still being
-- mounted ("MT"), portfolios to move documents between, and a purchase invoice whose
-- instalments were prorogated (for the prorogation letter).
insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc, tcban) values
    (1641, 'BOLETO BRADESCO', 'BO', 'N', 'N', 'N', 237),
    (1642, 'BOLETO ITAU', 'BO', 'N', 'N', 'N', 341)
on conflict do nothing;

insert into carteiras (cartcod, cartdes) values (5, 'CARTEIRA COBRANCA BANCARIA'), (6, 'CARTEIRA DESCONTADA') on conflict do nothing;
select setval('seq_carteiras', (select max(cartcod) from carteiras) + 1, false);

insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp) values
    (1641, 'COMPRA PARA REVENDA - PRORROGADA', 'E', 'CO', 'GC', 'A', 'NF')
on conflict (opnfcod) do nothing;

do $$
declare
    v_car integer;
    v_nf integer;
    v_cpr integer;
    v_cli integer;
    v_forn integer;
    v_mun integer;
    r record;
begin
    if exists (select 1 from car where carobs = 'ROTA SUL - BOLETOS PARA IMPRIMIR') then
        return;
    end if;
    select p.parcod into v_cli from par p join cli on cli.cliparcod = p.parcod where p.pardes = 'MERCADO BOA VISTA';
    v_mun := (select min(muncod) from mun);
    if v_cli is null or v_mun is null or not exists (select 1 from emp where empparcod = 1) then
        return;
    end if;
    -- the slips print the customer's billing address
    update cli set climuncodcob = v_mun, cliruacob = coalesce(nullif(cliruacob, ''), 'RUA DAS PALMEIRAS, 100'),
                   clibaicob = coalesce(nullif(clibaicob, ''), 'CENTRO'), clicepcob = coalesce(nullif(clicepcob, ''), '78000000')
     where cliparcod = v_cli and climuncodcob is null;

    insert into car (carempparcod, carnum, carsta, carcadusuparcod, carcadhorario, caracao, cartf, carobs)
    values (1, f_proximo_carnum(1), 'MT', 2, localtimestamp, 'INSERT - DEMO', 'F', 'ROTA SUL - BOLETOS PARA IMPRIMIR')
    returning carcod into v_car;
    perform f_car_historico(v_car, 1, 'MT', 'CARREGAMENTO MONTADO', 2, 'N');

    -- two invoices: two instalments of Bradesco, one of Itaú
    for r in select * from (values (1, 1641, 2, 360.00), (2, 1642, 1, 150.00)) as t (n, tc, parcelas, valor)
    loop
        insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfvl, nfvc, nfcarcod, nfpvcarcod, nftccod)
        values (1, v_cli, 5102, 'NA', 16400 + r.n, '1', current_date, current_date, r.valor, r.valor, v_car, v_car, r.tc)
        returning nfcod into v_nf;
        v_cpr := nextval('seq_cpr1');
        insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprnfcod, cprdocnum, cprdocserie, cprdemi, cprdlan,
                         cprvt, cprnat, cprsta, cpr_cart_codigo, cpr_notafiscal, cprprev)
        values (1, v_cpr, 'CRC', v_cli, v_cli, v_nf, 16400 + r.n, '1', current_date, current_date, r.valor, 'A', 'A', 1, (16400 + r.n)::text, 'N');
        for i in 1 .. r.parcelas loop
            insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgdvenco, cprpgv, cprpgtccod, cprpgtccodo,
                               cprpgsta, cprpgparc, cprpg_d_lanc, cprpgbolimpresso)
            values (1, v_cpr, i, current_date + 30 * i, current_date + 30 * i, r.valor / r.parcelas, r.tc, r.tc, 'A', i::text, current_date, 'N');
        end loop;
    end loop;

    -- a purchase invoice that arrived late: its two instalments prorogated by 10 days
    select min(fpeforparcod) into v_forn from fpe;
    if v_forn is null then
        return;
    end if;
    insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfdlan, nfvl, nfvc, nfqtdediasp)
    values (1, v_forn, 1641, 'NA', 16410, '1', current_date - 20, current_date - 18, current_date, 800.00, 800.00, 10)
    returning nfcod into v_nf;
    v_cpr := nextval('seq_cpr1');
    insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprnfcod, cprdocnum, cprdocserie, cprdemi, cprdlan,
                     cprvt, cprnat, cprsta, cpr_cart_codigo, cpr_notafiscal, cprprev)
    values (1, v_cpr, 'CPF', v_forn, v_forn, v_nf, 16410, '1', current_date - 20, current_date, 800.00, 'D', 'A', 1, '16410', 'N');
    for i in 1 .. 2 loop
        -- the instalment as agreed, replaced ("D") by the prorogated one
        insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgdvenco, cprpgv, cprpgsta, cprpgparc, cprpg_d_lanc)
        values (1, v_cpr, i, current_date + 30 * i - 10, current_date + 30 * i - 10, 400.00, 'D', i::text, current_date);
        insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgcodo, cprpgdvenc, cprpgdvenco, cprpgv, cprpgsta, cprpgparc, cprpg_d_lanc)
        values (1, v_cpr, 10 + i, i, current_date + 30 * i, current_date + 30 * i - 10, 400.00, 'A', i::text, current_date);
    end loop;
end $$;
