-- The kept rows of some products' served quantity (est_servido_pedido) folded into one per
-- product and flag, the deleted rows being the ones summed (a row another transaction deletes
-- meanwhile is skipped, never waited for: skip locked). Only the rows already counted in
-- est.estqtderes (esptransacao null) are folded; a transaction's rows not yet committed stay
-- out of sight and are kept, as are the committed ones not yet counted (the invoices and the
-- company's recompute count them, and would wait for a fold of them). A fold keeps the
-- products' sums as they are, so it needs no stock row: every other writer of the kept rows
-- only adds to them, or counts the rows its own statement clears (f_reservar_diferenca, the
-- cashier's invoice, f_tratar_reserva, which also corrects a wrong figure with a row of the
-- difference), and a fold meeting any of them never changes a sum. The saves' servings fold
-- what they are about to sum (f_atender_itens_pedido, f_atender_pedido_balcao), so what one
-- product's serving reads stays a few rows whatever its open orders; the company's recompute
-- folds the products with many rows.
drop function if exists f_dobrar_servido(integer, integer[], boolean);
create or replace function f_dobrar_servido(p_empparcod integer, p_produtos integer[])
returns void
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
begin
    -- nothing to fold where a product has at most one counted row of each flag (each
    -- product's rows reached by its own key)
    if not exists (select 1
                     from unnest(p_produtos) as x (p)
                    cross join lateral (select 1 from est_servido_pedido k
                                         where k.espempparcod = p_empparcod and k.espprocod = x.p and k.esptransacao is null
                                         group by k.espdigitando
                                        having count(*) > 1
                                         limit 1) d) then
        return;
    end if;
    with fora as (
        delete from est_servido_pedido s
         where s.ctid = any (array(select k.ctid from est_servido_pedido k
                                    where k.espempparcod = p_empparcod and k.espprocod = any (p_produtos) and k.esptransacao is null
                                      for update skip locked))
           and s.espempparcod = p_empparcod and s.esptransacao is null
        returning s.espprocod, s.espdigitando, s.espqtde
    )
    insert into est_servido_pedido (espempparcod, espprocod, espdigitando, espqtde, esptransacao)
    select p_empparcod, f.espprocod, f.espdigitando, sum(f.espqtde), null from fora f group by 2, 3 having sum(f.espqtde) <> 0;
end;
$$;
