-- The steps that close the save of an order's header, in one call: the order's totals
-- (f_pv_totais), the customer put under automatic block and the reservation of the order's
-- products (not with p_reservar false: the whole order's save reserves after its commit,
-- through the company's recompute). For the whole order's save (p_pedido_inteiro) also the freight shared over the
-- items, and the result is the order's discount within limits that the representative's
-- flexible balance must cover: table less sale value over the lines that count debit/credit
-- (not quantity tiers nor promotions), 0 when the rep or the customer does not use it.
drop function if exists f_fechar_gravacao_pedido(integer, integer, integer, integer, boolean);
create or replace function f_fechar_gravacao_pedido(p_empparcod integer, p_pvcod integer, p_cliparcod integer, p_rcaparcod integer,
                                                    p_pedido_inteiro boolean, p_reservar boolean default true)
returns numeric
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
begin
    perform f_pv_totais(p_pvcod);
    -- written only when it changes: a customer already flagged (every one after its first order)
    -- keeps its row unlocked, so saves of one customer never wait for each other there
    update cli set clibloqauto = 'S' where cliparcod = p_cliparcod and clibloqauto is distinct from 'S';
    if p_reservar then
        perform f_tratar_reserva(p_empparcod, p_pvcod);
    end if;
    if not p_pedido_inteiro then
        return 0;
    end if;
    perform f_ratear_frete_pedido(p_pvcod);
    if not exists (select 1 from rca join cli on cliparcod = p_cliparcod
                    where rcaparcod = p_rcaparcod
                      and coalesce(rcausadebcred, 'N') = 'S' and coalesce(clicalcdebcred, 'N') = 'S') then
        return 0;
    end if;
    return (select coalesce(sum(i.pviqtde * (coalesce(i.pvivltab, 0) - i.pvivlven)), 0)
              from pvi i
              left join est e on e.estprocod = i.pviprocod and e.estempparcod = i.pvipvempparcod
             where i.pvipvcod = p_pvcod and coalesce(e.estcalcdebcred, 'S') = 'S'
               and not (coalesce(i.pvidescqtdecod, 0) > 0 or coalesce(i.pvipromcod, 0) > 0));
end;
$$;
