-- Correction of the reserved stock of one company, run when a stock-sensitive window opens:
-- the reservation recomputed from the company's orders, every product checked (a whole pass
-- of f_tratar_reserva: the figures summed at once, only the products whose figure differs
-- locked and written).
create or replace function f_corrige_res(p_empparcod integer)
returns void
language plpgsql volatile
as $$
begin
    insert into est_reserva_pendente (erpempparcod, erpprocod) values (p_empparcod, null);
    perform f_tratar_reserva(p_empparcod);
end
$$;
