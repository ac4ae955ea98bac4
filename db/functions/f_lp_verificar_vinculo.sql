-- Refuses a base-book link that would lead a price book back to itself. Run inside the
-- book's save after its row was written: the links are changed one at a time (advisory
-- lock), so two saves that cross links at the same moment see each other's. The walk stops
-- at a book already seen (a loop that does not pass through the book is not this save's).
create or replace function f_lp_verificar_vinculo(p_lp integer)
returns void
language plpgsql as $$
declare
    v_base    integer;
    v_vistos  integer[] := array[p_lp];
    v_caminho text := p_lp::text;
begin
    perform pg_advisory_xact_lock(16124, 0);
    select coalesce(lplpcod, 0) into v_base from lp where lpcod = p_lp;
    while coalesce(v_base, 0) > 0 loop
        v_caminho := v_caminho || ' → ' || v_base;
        if v_base = p_lp then
            raise exception using errcode = 'ZV124', message = 'O vínculo geraria um loop entre livros: ' || v_caminho;
        end if;
        exit when v_base = any (v_vistos);
        v_vistos := v_vistos || v_base;
        select coalesce(lplpcod, 0) into v_base from lp where lpcod = v_base;
    end loop;
end
$$;
