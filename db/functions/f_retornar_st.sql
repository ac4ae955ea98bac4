-- Substitution tax (ST) of an item: company, price book (its state is the destination),
-- product, the item's value and quantity. The tax group comes from f_gt_produto. Without a
-- group, or with a group without ST rate, the value is 0. Otherwise
--   own ICMS  = value x (1 - gtpercredbc/100) x gtaliqicms/100
--   ST base   = value x (1 + gtstiva/100) x (1 - gtstpercredbc/100), or quantity x the
--               stock row's ST list price (estvlpautast) when the company has one and the
--               quantity is given (the four-value form, without quantity, takes the first)
--   ST        = ST base x gtstaliqicms/100 - own ICMS, rounded to cents, never negative.
create or replace function f_retornar_st(p_emp integer, p_lp integer, p_procod integer,
                                         p_valor numeric, p_qtde numeric default null)
returns table (frrstvlst numeric)
language sql stable as $$
    with g as (
        select gt.*,
               (select e.estvlpautast from est e where e.estempparcod = p_emp and e.estprocod = p_procod) as pauta
          from gt
         where gt.gtcod = f_gt_produto(p_emp, p_procod, (select lp.lpuf from lp where lp.lpcod = p_lp))
    ), c as (
        select coalesce(p_valor, 0) * (1 - coalesce(g.gtpercredbc, 0) / 100) * coalesce(g.gtaliqicms, 0) / 100 as proprio,
               case when coalesce(g.pauta, 0) > 0 and p_qtde is not null then coalesce(p_qtde, 0) * g.pauta
                    else coalesce(p_valor, 0) * (1 + coalesce(g.gtstiva, 0) / 100) * (1 - coalesce(g.gtstpercredbc, 0) / 100)
               end as base,
               coalesce(g.gtstaliqicms, 0) as aliq
          from g
    )
    select coalesce((select greatest(round(c.base * c.aliq / 100 - c.proprio, 2), 0)
                       from c where c.aliq > 0), 0::numeric)
$$;
