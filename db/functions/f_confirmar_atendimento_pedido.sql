-- The end of a whole order's save, its last statement before the commit: the serving locks of
-- its products taken (f_travar_atendimento_pedido), and the lines served again from what the
-- other orders leave,
-- read after the lock (f_atender_itens_pedido). The save served them first
-- without the lock and wrote its totals and freight from that serving;
-- only when a line comes out otherwise (another save took the stock meanwhile) are the
-- totals, and for the whole order (p_pedido_inteiro) the freight shared, written again. The
-- reserved stock is not written here: the company's recompute after the commit moves it (the
-- serving reads the kept served rows, never est.estqtderes). So a save holds its products'
-- serving locks only for this call and its commit, and no stock row at all.
-- Returns whether the sales restriction cut any line.
create or replace function f_confirmar_atendimento_pedido(p_empparcod integer, p_pvcod integer, p_cliparcod integer,
                                                          p_contabil boolean, p_trava boolean, p_pedido_inteiro boolean)
returns boolean
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    v_antes    numeric[];
    v_cortados boolean;
begin
    -- served again only where the locks' reading does not show the lines already hold what
    -- the serving would give them (then no restriction cut any line either)
    if f_travar_atendimento_pedido(p_empparcod, p_pvcod, p_contabil, p_trava) then
        return false;
    end if;
    v_antes := array(select i.pviqtdeate from pvi i where i.pvipvcod = p_pvcod and i.pvipvempparcod = p_empparcod order by i.pviseq);
    v_cortados := f_atender_itens_pedido(p_empparcod, p_pvcod, p_cliparcod, p_contabil, p_trava, false);
    if v_antes is distinct from array(select i.pviqtdeate from pvi i
                                       where i.pvipvcod = p_pvcod and i.pvipvempparcod = p_empparcod order by i.pviseq) then
        perform f_pv_totais(p_pvcod);
        if p_pedido_inteiro then
            perform f_ratear_frete_pedido(p_pvcod);
        end if;
    end if;
    return v_cortados;
end;
$$;
