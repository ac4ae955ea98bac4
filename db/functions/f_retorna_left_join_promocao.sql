-- Promotion of each product for a sales context (channel, payment plan, customer, sales
-- representative, company), read as
--   (popprocod integer, popcod integer, popprioridade integer, valor_promo numeric,
--    popdescricao varchar(254), pop_tipo integer)
-- and left-joined to product queries on procod = popprocod. Active per-product promotions
-- valid today are taken; the most specific one wins (customer, then representative, then
-- plan), then the newest. pop_tipo is 0 for a percentage and 1 for a fixed price.
-- The channel does not narrow promotions yet.
create or replace function f_retorna_left_join_promocao(p_canal text, p_plano integer, p_cliente integer,
                                                         p_representante integer, p_empresa integer)
returns setof record
language sql stable as $$
    select distinct on (i.promiprocod)
           i.promiprocod,
           p.promcod,
           (case when coalesce(p.promcliparcod, 0) > 0 then 4 else 0 end
            + case when coalesce(p.promrcaparcod, 0) > 0 then 2 else 0 end
            + case when coalesce(p.promplpgcod, 0) > 0 then 1 else 0 end)::integer as prioridade,
           i.promivalor::numeric,
           p.promdes::varchar(254),
           (case when p.promtipovalor = 'F' then 1 else 0 end)::integer
      from promocao p
      join promocaoi i on i.promipromcod = p.promcod
     where p.promsta = 'A'
       and p.promtipo = 'P'
       and current_date between p.promdtini and p.promdtfim
       and coalesce(p.promempparcod, 0) in (0, p_empresa)
       and coalesce(p.promcliparcod, 0) in (0, p_cliente)
       and coalesce(p.promrcaparcod, 0) in (0, p_representante)
       and coalesce(p.promplpgcod, 0) in (0, p_plano)
     order by i.promiprocod, 3 desc, p.promcod desc
$$;
