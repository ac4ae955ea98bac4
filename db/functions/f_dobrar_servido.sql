-- The kept rows of some products' served quantity (est_servido_pedido) folded into one per
-- product and flag, the deleted rows being the ones summed; only under a stock row the caller
-- holds (no other call folds the same product meanwhile). Only the rows already counted in
-- est.estqtderes (esptransacao null) are folded; a transaction's rows not yet committed stay
-- out of sight and are kept, as are the committed ones not yet counted.
create or replace function f_dobrar_servido(p_empparcod integer, p_produtos integer[])
returns void
language plpgsql volatile as $$
begin
    with fora as (
        delete from est_servido_pedido s
         where s.espempparcod = p_empparcod and s.espprocod = any (p_produtos) and s.esptransacao is null
           and exists (select 1 from est e where e.estempparcod = p_empparcod and e.estprocod = s.espprocod)
        returning s.espprocod, s.espdigitando, s.espqtde
    )
    insert into est_servido_pedido (espempparcod, espprocod, espdigitando, espqtde, esptransacao)
    select p_empparcod, f.espprocod, f.espdigitando, sum(f.espqtde), null from fora f group by 2, 3 having sum(f.espqtde) <> 0;
end;
$$;
