-- Whether an order has an open discount request (pending, or denied: a supervisor's "N"),
-- for the whole order (no product, no sequence) or for an item (product and sequence). An
-- order with one stays blocked (pvbloq "S"). The order saves read it in the statement that
-- writes the block.
create or replace function f_solicitacao_desconto_aberta(p_pvcod integer)
returns boolean
language plpgsql stable
as $$
begin
    return exists (select 1
                     from descpv
                    where descpvpvcod = p_pvcod
                      and ((descpvpviprocod = 0 and descpvpviseq = 0) or (descpvpviprocod > 0 and descpvpviseq > 0))
                      and (coalesce(descpvparecerusuparcod, 0) = 0 or descpvparecer = 'N'));
end;
$$;
