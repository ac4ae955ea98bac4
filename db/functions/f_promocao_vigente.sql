-- Promotions in force today for a sales context, one row per promotion and product:
-- (product, packaging or null for all of the product's, promotion, priority, value,
-- description, kind 0 percentage / 1 fixed price per unit).
-- The one rule of promotions for orders, counter, desk and baskets (f_preco and
-- f_retorna_left_join_promocao stand on it):
-- - status "A" only, today between the first and the last day;
-- - "Por Produto" ("P"): one row per item, its value; "Geral" ("G"): one row per product of
--   the promotion's department, section, category and subcategory (each 0 or empty: any),
--   the general value, every packaging;
-- - kinds of value "P" (percentage) and "A" (applied percentage) are percentages, "F" a
--   fixed price per unit;
-- - every condition empty or 0 does not narrow; otherwise it must equal the context: company,
--   book (p_livro, else the customer's book in the company), customer, representative,
--   payment plan, charge type, the customer's locality, activity branch and group, the
--   representative's supervisor; a promotion that names a channel applies only to it.
-- Per-product promotions rank above general ones; among them the most specific wins
-- (customer, then representative, then plan, then charge type).
drop function if exists f_promocao_vigente(text, integer, integer, integer, integer, integer);
create or replace function f_promocao_vigente(p_canal text, p_plano integer, p_cliente integer,
                                              p_representante integer, p_empresa integer, p_tc integer,
                                              p_livro integer default null)
returns table (pvprocod integer, pvuvecod integer, pvpromcod integer, pvprioridade integer,
               pvvalor numeric, pvdescricao varchar(254), pvtipo integer)
language sql stable as $$
    with ctx as (
        select coalesce(p_empresa, 0) as empresa,
               coalesce(p_cliente, 0) as cliente,
               coalesce(p_representante, 0) as rca,
               coalesce(p_plano, 0) as plano,
               coalesce(p_tc, 0) as tc,
               coalesce(p_canal, '') as canal,
               coalesce(nullif(p_livro, 0),
                        case when coalesce(p_cliente, 0) > 0
                             then f_livro_do_cliente(p_cliente, nullif(p_empresa, 0)) end, 0) as livro,
               coalesce(c.cliloccod, 0) as loc,
               coalesce(c.cliracod, 0) as ra,
               coalesce(c.cli_cg_codigo, 0) as grupo,
               coalesce((select r.rcasupparcod from rca r where r.rcaparcod = p_representante), 0) as sup
          from (select 1) u
          left join cli c on c.cliparcod = p_cliente
    ), prom as (
        select p.*
          from promocao p, ctx x
         where p.promsta = 'A'
           and current_date between p.promdtini and p.promdtfim
           and coalesce(p.promempparcod, 0) in (0, x.empresa)
           and coalesce(p.promlivrocod, 0) in (0, x.livro)
           and coalesce(p.promcliparcod, 0) in (0, x.cliente)
           and coalesce(p.promrcaparcod, 0) in (0, x.rca)
           and coalesce(p.promplpgcod, 0) in (0, x.plano)
           and coalesce(p.promtccod, 0) in (0, x.tc)
           and coalesce(p.promloccod, 0) in (0, x.loc)
           and coalesce(p.promracod, 0) in (0, x.ra)
           and coalesce(p.promgrupoclicod, 0) in (0, x.grupo)
           and coalesce(p.promsupparcod, 0) in (0, x.sup)
           and coalesce(p.promcanal, '') in ('', x.canal)
    )
    select i.promiprocod,
           i.promiuvecod,
           p.promcod,
           (16
            + case when coalesce(p.promcliparcod, 0) > 0 then 8 else 0 end
            + case when coalesce(p.promrcaparcod, 0) > 0 then 4 else 0 end
            + case when coalesce(p.promplpgcod, 0) > 0 then 2 else 0 end
            + case when coalesce(p.promtccod, 0) > 0 then 1 else 0 end)::integer,
           i.promivalor::numeric,
           p.promdes::varchar(254),
           (case when p.promtipovalor = 'F' then 1 else 0 end)::integer
      from prom p
      join promocaoi i on i.promipromcod = p.promcod
     where p.promtipo = 'P'
    union all
    select r.procod,
           null::integer,
           p.promcod,
           (case when coalesce(p.promcliparcod, 0) > 0 then 8 else 0 end
            + case when coalesce(p.promrcaparcod, 0) > 0 then 4 else 0 end
            + case when coalesce(p.promplpgcod, 0) > 0 then 2 else 0 end
            + case when coalesce(p.promtccod, 0) > 0 then 1 else 0 end)::integer,
           p.promvalor::numeric,
           p.promdes::varchar(254),
           (case when p.promtipovalor = 'F' then 1 else 0 end)::integer
      from prom p
      join pro r on (coalesce(p.promdeppcod, 0) = 0 or r.prodeppcod = p.promdeppcod)
                and (coalesce(p.promsecpcod, 0) = 0 or r.prosecpcod = p.promsecpcod)
                and (coalesce(p.promcatcod, 0) = 0 or r.procatcod = p.promcatcod)
                and (coalesce(p.promscatcod, 0) = 0 or r.proscatcod = p.promscatcod)
     where p.promtipo = 'G'
       and p.promvalor > 0
$$;
