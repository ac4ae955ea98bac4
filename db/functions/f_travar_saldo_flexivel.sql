-- The representative's flexible balance for the caller's transaction (advisory class 17191,
-- the representative), taken only by a save whose order moves the balance, right before it
-- reads the balance and commits: two such saves of one representative take turns, and the
-- second reads the first's discount. The wait is bounded (kEspera, or the session's own
-- lock_timeout when shorter): past it the server ends the statement with SQLSTATE 55P03 and
-- the save tells the user to try again. The session's lock_timeout is put back once held.
create or replace function f_travar_saldo_flexivel(p_rcaparcod integer)
returns void
language plpgsql volatile
as $$
declare
    kEspera  constant interval := interval '5 seconds';
    v_antes  text := current_setting('lock_timeout');
begin
    if pg_try_advisory_xact_lock(17191, p_rcaparcod) then
        return;
    end if;
    if v_antes::interval = interval '0' or v_antes::interval > kEspera then
        perform set_config('lock_timeout', (extract(epoch from kEspera) * 1000)::bigint || 'ms', true);
    end if;
    perform pg_advisory_xact_lock(17191, p_rcaparcod);
    perform set_config('lock_timeout', v_antes, true);
end;
$$;
