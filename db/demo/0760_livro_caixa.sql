-- Demo data of the cash book: a bank box reconciled against statement lines and a till, a
-- month of movements in both, a transfer pair between them and two closings of the till
-- (their balances computed from the movements they close).
insert into cx (cxcod, cxempparcod, cxdes, cxtipo, cxsigla, cxbancod, cxag, cxcc, cxusaofx) values
    (76, 1, 'BANCO EXTRATO OFX', 'BANCO', '76', 1, '1234', '56789', 'S'),
    (77, 1, 'CAIXA LIVRO', 'CAIXA', '77', null, null, null, 'N')
on conflict do nothing;
select setval('seq_cx', (select max(cxcod) from cx) + 1, false);

do $$
declare
    v_fun integer := (select min(parcod) from par);
    v_rec integer := (select min(conta_id) from conta where conta_tipo = 'R');
    v_desp integer := (select min(conta_id) from conta where conta_tipo = 'D');
    v_sai integer;
    v_ent integer;
    d date;
    i integer := 0;
begin
    if exists (select 1 from cxmv where cxmvcxcod in (76, 77)) then
        return;
    end if;
    for d in select cast(g as date) from generate_series(current_date - 35, current_date - 5, interval '1 day') as g loop
        i := i + 1;
        insert into cxmv (cxmvempparcod, cxmvcxcod, cxmvtipo, cxmvv, cxmv_d_conc, cxmvdlanc, cxmvsta, cxmv_conta_id, cxmvnumdoc, cxmvfunparcod, cxmvobs)
        values (1, 77, 'C', 150 + (i % 7) * 35.5, d, d + time '09:30', 'B', v_rec, 'VD' || i, v_fun, 'VENDAS DO DIA'),
               (1, 77, 'D', 40 + (i % 5) * 12.25, d, d + time '16:00', 'B', v_desp, 'DS' || i, v_fun, 'DESPESAS DO DIA');
        if i % 3 = 0 then
            insert into cxmv (cxmvempparcod, cxmvcxcod, cxmvtipo, cxmvv, cxmv_d_conc, cxmvdlanc, cxmvsta, cxmv_conta_id, cxmvnumdoc, cxmvfunparcod)
            values (1, 76, 'C', 500 + i * 10, d, d + time '11:00', 'B', v_rec, 'TED' || i, v_fun),
                   (1, 76, 'D', 120 + i, d, d + time '14:00', 'B', v_desp, 'BOL' || i, v_fun);
            insert into cxmvofx (cxmvofxempparcod, cxmvofxcxcod, cxmvofxtrntype, cxmvofxdtposted, cxmvofxtrnamt, cxmvofxchecknum, cxmvofxmemo)
            values (1, 76, 'C', d, 500 + i * 10, 'TED' || i, 'TED RECEBIDA CLIENTE'),
                   (1, 76, 'D', d, 120 + i, 'BOL' || i, 'PAGAMENTO DE BOLETO');
        end if;
    end loop;
    -- a transfer from the till to the bank, each side holding the other's code
    insert into cxmv (cxmvempparcod, cxmvcxcod, cxmvtipo, cxmvv, cxmv_d_conc, cxmvdlanc, cxmvsta, cxmv_conta_id, cxmvtcxmvcod, cxmvnumdoc, cxmvfunparcod)
    values (1, 77, 'D', 800, current_date - 6, current_date - 6 + time '17:00', 'B', v_desp, 15, 'TRANSF', v_fun)
    returning cxmvcod into v_sai;
    insert into cxmv (cxmvempparcod, cxmvcxcod, cxmvtipo, cxmvv, cxmv_d_conc, cxmvdlanc, cxmvsta, cxmv_conta_id, cxmvtcxmvcod, cxmvnumdoc, cxmvfunparcod,
                      cxmvdoccod)
    values (1, 76, 'C', 800, current_date - 6, current_date - 6 + time '17:00', 'B', v_rec, 15, 'TRANSF', v_fun, v_sai)
    returning cxmvcod into v_ent;
    update cxmv set cxmvdoccod = v_ent where cxmvcod = v_sai;
    insert into cxmvofx (cxmvofxempparcod, cxmvofxcxcod, cxmvofxtrntype, cxmvofxdtposted, cxmvofxtrnamt, cxmvofxchecknum, cxmvofxmemo)
    values (1, 76, 'C', current_date - 6, 800, 'TRANSF', 'DEPOSITO EM DINHEIRO'),
           (1, 76, 'C', current_date - 5, 0, '', 'SALDO TOTAL DISPONIVEL');
    insert into cxmvs (cxmvscxmvempparcod, cxmvscxmvcod, cxmvscxmvsta, cxmvsdhi, cxmvsparcod)
    select cxmvempparcod, cxmvcod, 'B', cxmvdlanc, v_fun from cxmv where cxmvcxcod in (76, 77);
    -- the till verified and closed twice; each closing holds the balance at its day's end
    update cxmv set cxmvcheckdt = cxmvdlanc, cxmvcheckusuparcod = v_fun where cxmvcxcod = 77 and cxmv_d_conc <= current_date - 10;
    insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfdlanc, cxfsaldo, cxffunparcod)
    select 1, 77, f.dia, f.dia + time '18:00',
           (select coalesce(sum(case cxmvtipo when 'C' then cxmvv else -cxmvv end), 0) from cxmv
             where cxmvcxcod = 77 and cxmvsta = 'B' and cxmv_d_conc <= f.dia), v_fun
      from (values (current_date - 20), (current_date - 10)) as f (dia);
end;
$$;
