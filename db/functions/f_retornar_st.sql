-- Substitution tax (ST) of an item of a sale: company, price book (its state is the
-- destination), product, the item's value and quantity (packaging units). One row:
--   frrstbase  the ST base
--   frrstvlst  the ST amount
--   frrstperc  the ST rate of the tax group
-- The ST is the invoice's: the tax group of an invoice item without operation or customer of
-- its own (f_fat_grupo_item) and the item rule f_fat_imposto_item for a contributor under an
-- accounting operation, so an order line and its invoice carry the same ST. A group's ST
-- pauta is per unit (x quantity); without a quantity it counts none. No group, or a group
-- without ST: 0.
drop function if exists f_retornar_st(integer, integer, integer, numeric, numeric);
create or replace function f_retornar_st(p_emp integer, p_lp integer, p_procod integer,
                                         p_valor numeric, p_qtde numeric default null)
returns table (frrstbase numeric, frrstvlst numeric, frrstperc numeric)
language sql stable as $$
    select coalesce(t.bcst, 0), coalesce(t.vst, 0),
           case when coalesce(t.vst, 0) > 0 or coalesce(t.bcst, 0) > 0
                then coalesce(coalesce(g.gtaliqicmsret, g.gtstaliqicms), 0) else 0::numeric end
      from (select f_fat_grupo_item(p_emp, p_procod, null, null, (select lp.lpuf from lp where lp.lpcod = p_lp)) as gtcod) x
      left join gt g on g.gtcod = x.gtcod
      left join lateral f_fat_imposto_item(x.gtcod, true, 'C', coalesce(p_valor, 0), coalesce(p_qtde, 0)) t on true
$$;
