-- The portfolio administration's bulk change, for one customer whose row the caller has
-- already locked (and changed): its alternative seller, price book and charge type, each given
-- (not null) to be added or, with its "apagar" flag, removed. One call a customer instead of a
-- statement for each: a run over thousands of customers waits on the server once per customer.
--   seller: added unless there (clirca); removed.
--   price book: one row per customer and company, the one there changed and stamped as
--     changed (clilp); removed only when it is that book.
--   charge type: a type already there stays as it is, a new one goes after the others (its
--     sequence the largest plus one); removed, the ones left numbered 1..n again, as the
--     customer register keeps them.
-- The customer's charge types are read by the key's first column, never by reading the table
-- whole: a plan kept for the session while the table held a few rows would read it whole for
-- every customer of a run, and a run over thousands of customers makes the table grow as it goes.
create or replace function f_aplicar_carteira_cliente(p_cliparcod integer, p_empparcod integer, p_usuparcod integer,
                                                      p_rcaparcod integer, p_apagar_rca boolean,
                                                      p_lpcod integer, p_apagar_lp boolean,
                                                      p_tccod integer, p_apagar_tc boolean)
returns void
language plpgsql volatile
set enable_seqscan = off
as $$
declare
    v_n integer;
begin
    if p_rcaparcod is not null then
        if p_apagar_rca then
            delete from clirca where clircacliparcod = p_cliparcod and clircarcaparcod = p_rcaparcod;
        else
            insert into clirca (clircacliparcod, clircarcaparcod) values (p_cliparcod, p_rcaparcod) on conflict do nothing;
        end if;
    end if;
    if p_lpcod is not null then
        if p_apagar_lp then
            delete from clilp where clilpcliparcod = p_cliparcod and clilpempparcod = p_empparcod and clilplpcod = p_lpcod;
        else
            insert into clilp (clilpcadusuparcod, clilpcadhorario, clilpcliparcod, clilpempparcod, clilplpcod)
            values (p_usuparcod, localtimestamp(0), p_cliparcod, p_empparcod, p_lpcod)
            on conflict (clilpcliparcod, clilpempparcod) do update set clilplpcod = excluded.clilplpcod,
                clilpaltusuparcod = excluded.clilpcadusuparcod, clilpalthorario = localtimestamp(0);
        end if;
    end if;
    if p_tccod is not null then
        if p_apagar_tc then
            delete from clitc where clitccliparcod = p_cliparcod and clitctccod = p_tccod;
            get diagnostics v_n = row_count;
            if v_n > 0 then
                update clitc t set clitcseq = n.seq
                  from (select x.clitctccod, row_number() over (order by x.clitcseq, x.clitctccod) as seq
                          from clitc x where x.clitccliparcod = p_cliparcod) n
                 where t.clitccliparcod = p_cliparcod and t.clitctccod = n.clitctccod and t.clitcseq <> n.seq;
            end if;
        else
            insert into clitc (clitccliparcod, clitctccod, clitcseq)
            select p_cliparcod, p_tccod, coalesce(max(t.clitcseq), 0) + 1
              from clitc t
             where t.clitccliparcod = p_cliparcod
            on conflict do nothing;
        end if;
    end if;
end
$$;
