-- Correction of the reserved stock of one company, run when a stock-sensitive window opens:
-- the reservation recomputed from the company's orders.
create or replace function f_corrige_res(p_empparcod integer)
returns void
language plpgsql volatile
as $$
begin
    perform f_tratar_reserva(p_empparcod);
end
$$;
