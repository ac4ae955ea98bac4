-- Correction of the blocked stock of one company, run when a stock-sensitive window opens.
-- Blocked quantities are set by their own movements and are left as they are; the routine is
-- the place a later correction goes.
create or replace function f_corrige_bloq(p_empparcod integer)
returns void
language plpgsql volatile
as $$
begin
    if p_empparcod is null then
        return;
    end if;
end
$$;
