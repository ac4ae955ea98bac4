-- Freight of an order shared over its items by served value (pviqtdeate x pvivlven), each
-- share rounded to the cent; what rounding leaves goes to the first item (pviseq order).
-- Without freight or without served value every share is zero.
create or replace function f_ratear_frete_pedido(p_pvcod integer)
returns void
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    v_frete numeric;
    v_total numeric;
    v_soma  numeric;
begin
    select pvvlfrete into v_frete from pv where pvcod = p_pvcod for update;
    if not found then
        return;
    end if;
    select coalesce(sum(pviqtdeate * pvivlven), 0) into v_total from pvi where pvipvcod = p_pvcod;
    if coalesce(v_frete, 0) = 0 or v_total = 0 then
        update pvi set pvivlfrete = 0 where pvipvcod = p_pvcod and pvivlfrete <> 0;
        return;
    end if;
    update pvi set pvivlfrete = round(v_frete * pviqtdeate * pvivlven / v_total, 2) where pvipvcod = p_pvcod;
    select sum(pvivlfrete) into v_soma from pvi where pvipvcod = p_pvcod;
    update pvi set pvivlfrete = pvivlfrete + (v_frete - v_soma)
     where pvipvcod = p_pvcod
       and ctid = (select ctid from pvi where pvipvcod = p_pvcod order by pviseq nulls last, ctid limit 1);
end;
$$;
