-- Demo data of the daily receivables list: a month of documents of the first demo customers,
-- open, settled and paid by card, spread over two portfolios, and the card-fee account.
insert into carteiras (cartcod, cartdes) values (2, 'CARTEIRA COBRANCA BANCARIA'), (3, 'CARTEIRA DESCONTADA') on conflict do nothing;
select setval('seq_carteiras', (select max(cartcod) from carteiras) + 1, false);
update confconta set confcontataxacartao = (select min(conta_id) from conta where conta_tipo in ('D','S'))
 where confcontataxacartao is null;

do $$
declare
    v_fun integer := (select min(parcod) from par);
    v_conta integer := (select min(conta_id) from conta where conta_tipo = 'R');
    v_boleto integer := (select min(tccod) from tc where tctdoc = 'BO' or tctipo = 'BOLETO');
    v_cartao integer := (select min(tccod) from tc where tctdoc in ('TEFC','TEFD','POSC','POSD','POST'));
    v_inicio date := date_trunc('month', current_date)::date;
    v_doc integer;
    v_dia integer;
    v_sta text;
    v_tc integer;
    v_cli record;
    v_n integer := 0;
begin
    if not exists (select 1 from emp where empparcod = 1) or exists (select 1 from doc where docobs = 'DEMO LISTA DIARIA') then
        return;
    end if;
    for v_cli in select cliparcod from cli order by cliparcod limit 6 loop
        for v_dia in 0..27 by 3 loop
            v_n := v_n + 1;
            v_tc := case when v_n % 4 = 0 and v_cartao is not null then v_cartao else coalesce(v_boleto, (select min(tccod) from tc)) end;
            v_sta := case when v_n % 5 = 0 and v_tc <> coalesce(v_cartao, 0) then 'BA' else 'LA' end;
            v_doc := nextval('seq_doc');
            insert into doc (docempparcod, doccod, doctipo, docsta, docdsta, docfunparcod, docdlan, docdvenc, docdvenco, docv, doctccod,
                             docdevparcod, docobs, doc_notafiscal, docnum, docdemi, docparc, doc_conta_id, doc_d_competencia, doc_cart_codigo,
                             docdpag, docdbai, docdonousuparcod, docdonodt)
            values (1, v_doc, 'CRC', v_sta, v_inicio + v_dia - 20, v_fun, v_inicio + v_dia - 30, v_inicio + v_dia, v_inicio + v_dia,
                    round((50 + v_n * 17.35)::numeric, 2), v_tc, v_cli.cliparcod, 'DEMO LISTA DIARIA', (94000 + v_n)::text, (94000 + v_n)::text,
                    v_inicio + v_dia - 30, '1', v_conta, v_inicio + v_dia, 2 + v_n % 2,
                    case when v_sta = 'BA' then v_inicio + v_dia end, case when v_sta = 'BA' then v_inicio + v_dia end,
                    case when v_sta = 'BA' then v_fun end, case when v_sta = 'BA' then v_inicio + v_dia end);
            insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod)
            values (1, v_doc, 'LA', v_inicio + v_dia - 30, v_fun);
            if v_sta = 'BA' then
                insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod) values (1, v_doc, 'BA', v_inicio + v_dia, v_fun);
            end if;
        end loop;
    end loop;
end;
$$;
