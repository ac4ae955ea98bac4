-- The payment condition of an invoice of a customer under a plan: the customer's own condition
-- for the plan (clipp with a day list) when there is one, else the plan's day list; kind 1 is
-- a list of days (every plan of plpg is). The extension days come from the customer's row for
-- the plan even when it keeps the plan's days. p_dias: the days, in order (empty: none).
create or replace function f_fat_condicao(p_cli integer, p_plano integer,
                                          out p_tipo integer, out p_dias integer[], out p_prorrog integer)
language plpgsql stable
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    c record;
    v_lista text;
begin
    select cp.clipptipo, cp.clippparc, cp.clippprorrog into c
      from clipp cp where cp.clippcliparcod = p_cli and cp.clippppcod = p_plano;
    p_prorrog := coalesce(c.clippprorrog, 0);
    if found and btrim(coalesce(c.clippparc, '')) <> '' then
        p_tipo := c.clipptipo;
        v_lista := c.clippparc;
    else
        p_tipo := 1;
        select pl.plpgcondicao into v_lista from plpg pl where pl.plpgcod = p_plano;
    end if;
    select coalesce(array_agg(btrim(d)::integer order by o), '{}')
      into p_dias
      from unnest(string_to_array(btrim(coalesce(v_lista, ''), '; '), ';')) with ordinality as t(d, o)
     where btrim(d) ~ '^[0-9]+$';
end;
$$;
