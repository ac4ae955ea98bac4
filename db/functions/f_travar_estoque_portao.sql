-- The stock rows of a company's products for the caller's transaction, in ascending product
-- order the plain way, taken through the company's stock gate: one caller at a time waits for
-- its rows, and lets the gate go as soon as it holds them all. So no caller holds a busy row
-- while it waits for its next one with another behind it: whoever holds rows has them all and
-- only finishes its steps and its commit. Taken by the cashier's invoice
-- (f_realizar_faturamento), which holds no other stock row and no series; every other writer
-- of est takes its rows in the same order without the gate, so none waits for the gate while
-- holding a row the gate's holder wants (it would wait on that writer, not the other way).
-- The gate is a session's lock (a transaction's lasts to its commit): a failure while the rows
-- are waited for (a lock timeout, a cancel) leaves it held until the session lets it go
-- (f_soltar_estoque_portao, which the program calls when the invoice fails) or ends.
create or replace function f_travar_estoque_portao(p_empparcod integer, p_produtos integer[])
returns void
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
begin
    if coalesce(cardinality(p_produtos), 0) = 0 then
        return;
    end if;
    -- the products of an invoice in course, marked for the company's recompute after a commit,
    -- which leaves them to it (f_tratar_reserva: it never takes a stock row an invoice is
    -- about to wait for); shared, so invoices never wait for each other here
    perform pg_advisory_xact_lock_shared((p_empparcod::bigint << 32) | x.p) from unnest(p_produtos) as x (p) order by x.p;
    perform pg_advisory_lock(hashtext('est.portao'), p_empparcod);
    perform 1 from est e
      where e.estempparcod = p_empparcod and e.estprocod = any (p_produtos)
      order by e.estprocod
        for update;
    perform pg_advisory_unlock(hashtext('est.portao'), p_empparcod);
end;
$$;

-- Lets a company's stock gate go when this session holds it (an invoice that failed while it
-- waited for its rows, once or again on its retries); nothing otherwise.
create or replace function f_soltar_estoque_portao(p_empparcod integer)
returns void
language plpgsql volatile
as $$
begin
    -- as many times as it was taken (a session's lock counts its takings)
    while exists (select 1 from pg_locks l
                   where l.locktype = 'advisory' and l.pid = pg_backend_pid() and l.granted
                     and l.classid = hashtext('est.portao')::oid and l.objid = p_empparcod::oid and l.objsubid = 2) loop
        perform pg_advisory_unlock(hashtext('est.portao'), p_empparcod);
    end loop;
end;
$$;
