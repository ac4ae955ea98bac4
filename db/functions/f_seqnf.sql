-- The next number of the series a company's fiscal operation uses (its layout in eol, the
-- series of that layout in el), taken at once: the counter row is updated in place, so a
-- second caller waits for the first's transaction and then gets the following number. One
-- row (empresa, layout, numero, serie); no row when the operation has no series there.
create or replace function f_seqnf(p_empresa integer, p_opnf integer)
returns table (empresa integer, layout integer, numero integer, serie varchar)
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
begin
    return query
    update el set elseq = el.elseq + 1
      from eol
     where eol.eolempparcod = p_empresa and eol.eolopnfcod = p_opnf
       and el.elempparcod = eol.eolempparcod and el.ellaycod = eol.eollaycod
    returning el.elempparcod, el.ellaycod, el.elseq, el.elserie;
end;
$$;
