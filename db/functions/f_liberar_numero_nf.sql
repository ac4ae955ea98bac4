-- A number drawn ahead (f_reservar_numero_nf) whose invoice was refused or failed, given back
-- by the session that drew it: the next invoice of its series takes it. A number already on
-- an invoice is not there any more, and nothing changes.
create or replace function f_liberar_numero_nf(p_empresa integer, p_layout integer, p_numero integer)
returns void
language sql volatile as $$
    update el_reserva set elrpid = null, elrinicio = null
     where elrempparcod = p_empresa and elrlaycod = p_layout and elrnum = p_numero and elrpid = pg_backend_pid()
$$;
