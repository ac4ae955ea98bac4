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
    v_candidato integer;
begin
    select el.ellaycod, coalesce(el.elserie, ''), el.elseq into v_layout, v_serie, v_numero
      from eol join el on el.elempparcod = eol.eolempparcod and el.ellaycod = eol.eollaycod
     where eol.eolempparcod = p_empresa and eol.eolopnfcod = p_opnf
     limit 1;
    if not found then
        return;
    end if;
    -- a number of the same series not above its counter (a counter set back by hand would
    -- hand it out again) that is free or whose session is this one or is gone. The list is
    -- read without locks; each number of it is then taken only when its holder, tested again
    -- on the row as locked, still lets it go (f_tomar_numero_nf)
    for v_candidato in
        select x.elrnum
          from el_reserva x
          left join pg_stat_activity a on a.pid = x.elrpid
         where x.elrempparcod = p_empresa and x.elrlaycod = v_layout
           and x.elrserie = v_serie and x.elrnum <= v_numero
           and (x.elrpid is null or a.pid is null or a.backend_start <> x.elrinicio
                or (a.pid = pg_backend_pid() and x.elrinicio = v_inicio))
         order by x.elrnum
         limit 16
    loop
        if f_tomar_numero_nf(p_empresa, v_layout, v_candidato, v_inicio) then
            return query select v_layout, v_candidato, v_serie;
            return;
        end if;
    end loop;
    select n.layout, n.numero, coalesce(n.serie, '') into v_layout, v_numero, v_serie
      from f_seqnf(p_empresa, p_opnf) n limit 1;
    insert into el_reserva (elrempparcod, elrlaycod, elrnum, elrserie, elrpid, elrinicio)
    values (p_empresa, v_layout, v_numero, v_serie, pg_backend_pid(), v_inicio);
    return query select v_layout, v_numero, v_serie;
end;
$$;

-- One number drawn ahead taken by the calling session (started at p_inicio) when it is free,
-- this session's own or its session is gone, else false: the row locked first (skip locked:
-- another draw is on it), then its holder tested on the row as locked, against the server's
-- processes as they are now (pg_stat_clear_snapshot). A session that freed and took the number
-- again, and committed, after the caller's list was read is its live holder and keeps it. A
-- holder is gone when the server has no process of that number, or one of a later start (a
-- session the server does not show in full counts as alive).
create or replace function f_tomar_numero_nf(p_empresa integer, p_layout integer, p_numero integer, p_inicio timestamptz)
returns boolean
language plpgsql volatile
set plan_cache_mode = force_generic_plan
as $$
declare
    v_pid    integer;
    v_inicio timestamptz;
begin
    select r.elrpid, r.elrinicio into v_pid, v_inicio
      from el_reserva r
     where r.elrempparcod = p_empresa and r.elrlaycod = p_layout and r.elrnum = p_numero
       for update skip locked;
    if not found then
        return false;
    end if;
    if v_pid is not null and not (v_pid = pg_backend_pid() and v_inicio = p_inicio) then
        perform pg_stat_clear_snapshot();
        if exists (select 1 from pg_stat_activity a
                    where a.pid = v_pid and (a.backend_start is null or a.backend_start = v_inicio)) then
            return false;
        end if;
    end if;
    update el_reserva r set elrpid = pg_backend_pid(), elrinicio = p_inicio
     where r.elrempparcod = p_empresa and r.elrlaycod = p_layout and r.elrnum = p_numero;
    return true;
end;
$$;
