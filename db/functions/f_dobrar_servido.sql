-- The kept rows of some products' served quantity (est_servido_pedido) folded into one per
-- product, flag and whether counted in est.estqtderes, the deleted rows being the ones summed
-- (a row another transaction deletes or counts meanwhile is skipped, never waited for: skip
-- locked). A transaction's rows not yet committed stay out of sight and are kept. The rows
-- not yet counted fold into one that is still to be counted (this transaction's) and the
-- product is marked (est_reserva_pendente), so the company's recompute after the commit
-- counts it. A fold keeps the products' sums as they are, so it needs no stock row: every
-- other writer of the kept rows only adds to them, or counts the rows its own statement
-- clears (f_reservar_diferenca, the cashier's invoice, f_tratar_reserva, which also corrects a
-- wrong figure with a row of the difference), and a fold meeting any of them never changes a
-- sum. The saves' servings fold what they are about to sum (f_atender_itens_pedido,
-- f_atender_pedido_balcao), so what one product's serving reads stays a few rows whatever its
-- open orders; the company's recompute folds the products with many rows.
create or replace function f_dobrar_servido(p_empparcod integer, p_produtos integer[])
returns void
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    v_marcar integer[];
begin
    -- nothing to fold where a product has at most one row of each kind (each product's rows
    -- reached by its own key)
    if not exists (select 1
                     from unnest(p_produtos) as x (p)
                    cross join lateral (select 1 from est_servido_pedido k
                                         where k.espempparcod = p_empparcod and k.espprocod = x.p
                                         group by k.espdigitando, k.esptransacao is null
                                        having count(*) > 1
                                         limit 1) d) then
        return;
    end if;
    with fora as (
        delete from est_servido_pedido s
         where s.ctid = any (array(select k.ctid from est_servido_pedido k
                                    where k.espempparcod = p_empparcod and k.espprocod = any (p_produtos)
                                      for update skip locked))
           and s.espempparcod = p_empparcod
        returning s.espprocod, s.espdigitando, s.esptransacao is null as contada, s.espqtde
    ), dentro as (
        insert into est_servido_pedido (espempparcod, espprocod, espdigitando, espqtde, esptransacao)
        select p_empparcod, f.espprocod, f.espdigitando, sum(f.espqtde), case when f.contada then null else pg_current_xact_id() end
          from fora f
         group by f.espprocod, f.espdigitando, f.contada
        having sum(f.espqtde) <> 0
    )
    select coalesce(array_agg(distinct f.espprocod) filter (where not f.contada), '{}') into v_marcar from fora f;
    if cardinality(v_marcar) > 0 then
        insert into est_reserva_pendente (erpempparcod, erpprocod)
        select p_empparcod, x.p from unnest(v_marcar) as x (p);
    end if;
end;
$$;
