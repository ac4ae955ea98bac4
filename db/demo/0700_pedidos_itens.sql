-- Demo data of the item entry: quantity tiers for the fardo of product 90001 (1 to 5 at 10 %,
-- 6 to 10 at a fixed 95,00), a sales restriction of 20 fardos of product 90003 per customer
-- in 30 days, and the products representative MARIA HELENA may sell (she has no flexible
-- balance; JOAO CARLOS keeps his of 500,00).
do $$
begin
    if exists (select 1 from pro where procod = 90001) and exists (select 1 from uve where uvecod = 1) then
        insert into descqtde (dqcod, dqdes, dqprocod, dquvecod, dqsta, dqdtini, dqdtfim, dqempparcod)
        values (1, 'FARDO POR QUANTIDADE', 90001, 1, 'A', current_date - 30, current_date + 365, 1)
        on conflict do nothing;
        insert into descqtdei (dqidqcod, dqiqtde, dqiqtate, dqitaxa, dqivl)
        values (1, 1, 5, 10, 0), (1, 6, 10, 0, 95.00)
        on conflict do nothing;
    end if;
    if exists (select 1 from pro where procod = 90003) then
        insert into restrvenda (restrvendaempparcod, restrvendaprocod, restrvendauvecod, restrvendaqtde, restrvendadias)
        values (1, 90003, 3, 20, 30)
        on conflict do nothing;
    end if;
    insert into rcapro (rcaprorcaparcod, rcaproprocod)
    select r.rcaparcod, p.procod
      from rca r join par on parcod = r.rcaparcod
      join pro p on p.procod in (90001, 90003)
     where par.pardes = 'MARIA HELENA VENDAS'
    on conflict do nothing;
end;
$$;
