-- The number of the next invoice of a company's fiscal operation drawn ahead of the invoice,
-- for the calling session (el_reserva): a number of the operation's series handed out before
-- and not used (freed after its invoice failed, left by a session that ended, or this
-- session's own from an invoice that did not commit), the lowest first, else the series' next
-- one (f_seqnf). Called as a statement of its own, so the series' counter row is held only
-- for it. One row (layout, numero, serie); no row when the operation has no series there.
create or replace function f_reservar_numero_nf(p_empresa integer, p_opnf integer)
returns table (layout integer, numero integer, serie varchar)
language plpgsql volatile
set plan_cache_mode = force_generic_plan
as $$
declare
    v_inicio timestamptz := (select a.backend_start from pg_stat_activity a where a.pid = pg_backend_pid());
    v_layout integer;
    v_numero integer;
    v_serie  varchar;
begin
    select el.ellaycod, coalesce(el.elserie, ''), el.elseq into v_layout, v_serie, v_numero
      from eol join el on el.elempparcod = eol.eolempparcod and el.ellaycod = eol.eollaycod
     where eol.eolempparcod = p_empresa and eol.eolopnfcod = p_opnf
     limit 1;
    if not found then
        return;
    end if;
    -- a number of the same series not above its counter (a counter set back by hand would
    -- hand it out again) that is free or whose session is this one or is gone: no server
    -- process of that number, or one of a later start (a session the server does not show in
    -- full counts as alive)
    update el_reserva r set elrpid = pg_backend_pid(), elrinicio = v_inicio
     where (r.elrempparcod, r.elrlaycod, r.elrnum) =
           (select x.elrempparcod, x.elrlaycod, x.elrnum
              from el_reserva x
              left join pg_stat_activity a on a.pid = x.elrpid
             where x.elrempparcod = p_empresa and x.elrlaycod = v_layout
               and x.elrserie = v_serie and x.elrnum <= v_numero
               and (x.elrpid is null or a.pid is null or a.backend_start <> x.elrinicio
                    or (a.pid = pg_backend_pid() and x.elrinicio = v_inicio))
             order by x.elrnum
             limit 1
               for update of x skip locked)
    returning r.elrnum into v_numero;
    if found then
        return query select v_layout, v_numero, v_serie;
        return;
    end if;
    select n.layout, n.numero, coalesce(n.serie, '') into v_layout, v_numero, v_serie
      from f_seqnf(p_empresa, p_opnf) n limit 1;
    insert into el_reserva (elrempparcod, elrlaycod, elrnum, elrserie, elrpid, elrinicio)
    values (p_empresa, v_layout, v_numero, v_serie, pg_backend_pid(), v_inicio);
    return query select v_layout, v_numero, v_serie;
end;
$$;
