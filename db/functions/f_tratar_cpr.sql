-- Hook called after each new document of a payable title (the payables register's save and
-- the approval), with the document code; the callers do not read its result. It does nothing
-- yet: the place where a site's own treatment of new payable documents is written, inside the
-- caller's transaction.
create or replace function f_tratar_cpr(p_doccod integer)
returns integer
language plpgsql
as $$
begin
    return p_doccod;
end;
$$;
