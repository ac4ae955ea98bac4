-- Totals of one order, the one routine every writer of items calls: each line's total is its
-- served quantity times its unit value; the order's ordered, served and served-for-loading
-- totals (and their older twins) add freight, and the last also insurance; the item counts.
create or replace function f_pv_totais(p_pvcod integer)
returns void
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
begin
    update pvi set pvivltotal = round(pviqtdeate * pvivlven, 2)
     where pvipvcod = p_pvcod and pvivltotal is distinct from round(pviqtdeate * pvivlven, 2);
    update pv p
       set pvvltotal       = t.pedido + p.pvvlfrete,
           pvvltotalate    = t.atendido + p.pvvlfrete,
           pvvltotalatecar = t.carga + p.pvvlfrete + p.pvvlseguro,
           pvvt            = t.pedido + p.pvvlfrete,
           pvvtate         = t.atendido + p.pvvlfrete,
           pvvtatecar      = t.carga + p.pvvlfrete + p.pvvlseguro,
           pvqtdetitens    = t.itens,
           pvqtdetitensate = t.itensate
      from (select coalesce(sum(round(i.pviqtde * i.pvivlven, 2)), 0) as pedido,
                   coalesce(sum(round(i.pviqtdeate * i.pvivlven, 2)), 0) as atendido,
                   coalesce(sum(round(i.pviqtdeatecar * i.pvivlven, 2)), 0) as carga,
                   count(*) as itens,
                   count(*) filter (where i.pviqtdeate > 0) as itensate
              from pvi i where i.pvipvcod = p_pvcod) t
     where p.pvcod = p_pvcod;
end;
$$;
