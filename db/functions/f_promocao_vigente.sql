-- Promotions in force today for a sales context, one row per promotion and product:
-- (product, packaging or null for all of the product's, promotion, priority, value,
-- description, kind 0 percentage / 1 fixed price per unit). Per-product promotions rank
-- above general ones; among them the most specific wins (customer, then representative,
-- then plan, then charge type). Empty codes (0 or null) do not narrow; a promotion that
-- names a channel applies only to that channel.
create or replace function f_promocao_vigente(p_canal text, p_plano integer, p_cliente integer,
                                              p_representante integer, p_empresa integer, p_tc integer)
returns table (pvprocod integer, pvuvecod integer, pvpromcod integer, pvprioridade integer,
               pvvalor numeric, pvdescricao varchar(254), pvtipo integer)
language sql stable as $$
    select i.promiprocod,
           i.promiuvecod,
           p.promcod,
           (case when coalesce(p.promcliparcod, 0) > 0 then 8 else 0 end
            + case when coalesce(p.promrcaparcod, 0) > 0 then 4 else 0 end
            + case when coalesce(p.promplpgcod, 0) > 0 then 2 else 0 end
            + case when coalesce(p.promtccod, 0) > 0 then 1 else 0 end)::integer,
           i.promivalor::numeric,
           p.promdes::varchar(254),
           (case when p.promtipovalor = 'F' then 1 else 0 end)::integer
      from promocao p
      join promocaoi i on i.promipromcod = p.promcod
     where p.promsta = 'A'
       and p.promtipo = 'P'
       and current_date between p.promdtini and p.promdtfim
       and coalesce(p.promempparcod, 0) in (0, coalesce(p_empresa, 0))
       and coalesce(p.promcliparcod, 0) in (0, coalesce(p_cliente, 0))
       and coalesce(p.promrcaparcod, 0) in (0, coalesce(p_representante, 0))
       and coalesce(p.promplpgcod, 0) in (0, coalesce(p_plano, 0))
       and coalesce(p.promtccod, 0) in (0, coalesce(p_tc, 0))
       and coalesce(p.promcanal, '') in ('', coalesce(p_canal, ''))
$$;
