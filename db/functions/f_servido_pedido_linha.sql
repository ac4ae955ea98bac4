-- A line's part of the reserving orders' served sum (est_servido_pedido), put in (p_sinal 1) or
-- taken out (-1) under its order as it is now: nothing when the order does not reserve or the
-- part is 0. Called by the triggers of pvi and pv for every line they change, in PL/pgSQL so
-- that a session plans its insert once.
create or replace function f_servido_pedido_linha(p_pvcod integer, p_empparcod integer, p_procod integer, p_qtde numeric, p_sinal integer)
returns void
language plpgsql volatile as $$
begin
    if coalesce(p_qtde, 0) = 0 then
        return;
    end if;
    insert into est_servido_pedido (espempparcod, espprocod, espdigitando, espqtde)
    select p_empparcod, p_procod, coalesce(p.pvsit, '') = 'DIGITANDO', p_sinal * p_qtde
      from pv p
     where p.pvcod = p_pvcod and p.pvempparcod = p_empparcod
       and f_reserva_pedido_reserva(p.pvsta, p.pvopnfcod);
end;
$$;
