-- Invoicing of an order, step 8: when the invoice travels in a loading and no other order of
-- that loading is left to invoice, the loading becomes "FT": every open history row closes
-- and an open "FT" row is written (f_car_historico), which the loading windows rely on.
create or replace function f_fat_carregamento(p_nfcod integer)
returns void
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    h record;
    c record;
begin
    select * into h from nf where nfcod = p_nfcod;
    if coalesce(h.nfcarcod, 0) = 0 then
        return;
    end if;
    select carcod, carempparcod, carsta into c from car where carcod = h.nfcarcod for update;
    if not found or c.carsta = 'FT' then
        return;
    end if;
    if exists (select 1 from pv where pvcarcod = h.nfcarcod and pvsta not in ('FT', 'EX')) then
        return;
    end if;
    perform f_car_historico(c.carcod, c.carempparcod, 'FT', 'CARREGAMENTO FATURADO', h.nfcadusuparcod, 'T');
end;
$$;
