-- The sales restriction over the items of one order: per item whose product and packaging
-- have a limit (restrvendaqtde above 0), what the customer ordered of it in the company's
-- orders of the last restrvendadias days (not "EX" nor "AP"; this order always counts) beyond
-- the limit. Items within their limit, or without one, give no row; the caller takes the
-- excess from the served quantity (not below 0). The sales-order and the counter saves both
-- ask here, so the rule lives once.
create or replace function f_restricao_venda_pedido(p_empresa integer, p_pedido integer, p_cliente integer)
returns table (pviseq integer, excedente numeric)
language sql stable
as $$
    select i.pviseq, h.soma - rv.restrvendaqtde
      from pvi i
      join restrvenda rv on rv.restrvendaempparcod = i.pvipvempparcod and rv.restrvendaprocod = i.pviprocod
                        and rv.restrvendauvecod = i.pviuvecod and rv.restrvendaqtde > 0
      cross join lateral (select coalesce(sum(x.pviqtde), 0) as soma
                            from pvi x
                            join pv p on p.pvcod = x.pvipvcod and p.pvempparcod = x.pvipvempparcod
                           where p.pvempparcod = p_empresa and p.pvcliparcod = p_cliente
                             and x.pviprocod = i.pviprocod and x.pviuvecod = i.pviuvecod
                             and (p.pvsta not in ('EX', 'AP') or p.pvcod = p_pedido)
                             and p.pvcadhorario::date between current_date - rv.restrvendadias and current_date) h
     where i.pvipvcod = p_pedido and i.pvipvempparcod = p_empresa
       and h.soma > rv.restrvendaqtde
$$;
