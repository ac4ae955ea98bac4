-- What the reservation reads of an order: whether its status reserves ('AA', 'AB', 'MP', 'MT',
-- 'FN') under an operation that is not fiscal only (opnfsta 'C'). In PL/pgSQL, so that a
-- session plans the operation's lookup once: the triggers of every order line call it, and a
-- SQL function with a subquery is planned again at every call.
create or replace function f_reserva_pedido_reserva(p_status text, p_opnfcod integer)
returns boolean
language plpgsql stable as $$
begin
    if coalesce(trim(p_status), '') not in ('AA', 'AB', 'MP', 'MT', 'FN') then
        return false;
    end if;
    return coalesce((select o.opnfsta from opnf o where o.opnfcod = p_opnfcod), '') <> 'C';
end;
$$;
