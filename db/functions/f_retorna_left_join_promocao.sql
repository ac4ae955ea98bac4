-- Promotion of each product for a sales context (channel, payment plan, customer, sales
-- representative, company), read as
--   (popprocod integer, popcod integer, popprioridade integer, valor_promo numeric,
--    popdescricao varchar(254), pop_tipo integer)
-- and left-joined to product queries on procod = popprocod. The promotions in force are
-- those of f_promocao_vigente (a promotion of a charge type is left to f_preco, which knows
-- the charge type); one row per product: a per-product promotion before a general one, the
-- most specific promotion (customer 4, representative 2, plan 1), then the newest.
-- pop_tipo is 0 for a percentage and 1 for a fixed price.
create or replace function f_retorna_left_join_promocao(p_canal text, p_plano integer, p_cliente integer,
                                                         p_representante integer, p_empresa integer)
returns setof record
language sql stable as $$
    select distinct on (v.pvprocod)
           v.pvprocod, v.pvpromcod, (v.pvprioridade % 16) / 2, v.pvvalor, v.pvdescricao, v.pvtipo
      from f_promocao_vigente(p_canal, p_plano, p_cliente, p_representante, p_empresa, null) v
     order by v.pvprocod, v.pvprioridade desc, v.pvpromcod desc
$$;
