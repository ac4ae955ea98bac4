-- Demo data of collection: a protest portfolio, a document sent to protest, one in protest
-- status waiting for its reversal, and a bordereau of three documents of a representative.
insert into carteiras (cartcod, cartdes) values (4, 'CARTEIRA PROTESTO') on conflict do nothing;
select setval('seq_carteiras', (select max(cartcod) from carteiras) + 1, false);

do $$
declare
    v_fun integer := (select min(parcod) from par);
    v_rca integer := coalesce((select min(rcaparcod) from rca), (select min(parcod) from par));
    v_bord integer;
    v_docs integer[];
begin
    if not exists (select 1 from emp where empparcod = 1) or exists (select 1 from bordero where bordobs = 'DEMO COBRANCA') then
        return;
    end if;
    select array_agg(doccod order by doccod) into v_docs
      from (select doccod from doc where docempparcod = 1 and doctipo = 'CRC' and docsta = 'LA' and docdbai is null
              and docbordcod = 0 and docprotestodt is null order by doccod limit 5) d;
    if coalesce(array_length(v_docs, 1), 0) < 5 then
        return;
    end if;
    -- protested: the record only, the status stays
    update doc set doc_valor_protesto = docv, doc_orgao_protesto = '1 TABELIONATO DE PROTESTO', docprotestodt = localtimestamp - interval '2 days',
                   docprotestousuparcod = v_fun, doc_cart_codigo = 4
     where doccod = v_docs[1] and docempparcod = 1;
    -- in protest status, with its history, for "Estorno de Protestos"
    update doc set docsta = 'PT', docdsta = localtimestamp - interval '1 day' where doccod = v_docs[2] and docempparcod = 1;
    insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod)
    values (1, v_docs[2], 'PT', localtimestamp - interval '1 day', v_fun);
    -- a bordereau of three documents
    v_bord := nextval('bordero_bordcod_seq');
    insert into bordero (bordcod, bordempparcod, bordcadusuparcod, bordcadhorario, bordacao, bordsta, bordrespparcod, bordobs)
    values (v_bord, 1, v_fun, localtimestamp, 'INSERÇÃO DE BORDERÔ', 'AA', v_rca, 'DEMO COBRANCA');
    update doc set docbordcod = v_bord where doccod = any(v_docs[3:5]) and docempparcod = 1;
end $$;
