-- The quantity on order of every product of a company (est.estqtdecompra): the sum of
-- quantity x multiplier (a multiplier of 0 or none counts as 1) over the company's open ("AA")
-- orders, zero for every other stock row. Set-based, and writing only the rows whose value
-- changes: the sums of the open items are compared with the rows still carrying a quantity
-- (read from the covering partial index est_qtdecompra_ix alone), and only the differences are
-- written, each through the stock row's key, in the key's order: the new versions of the rows
-- then lie together in that order, so the next call's read of the covering index visits each
-- heap page once while those pages are not all-visible (until a vacuum), instead of once a row
-- (the full join's order is the hash's). One caller per company at a time (transaction
-- advisory lock). Given an order, it recomputes only the products of that order.
drop function if exists f_tratar_estoquecompra(integer);
create or replace function f_tratar_estoquecompra(p_empresa integer, p_pedido integer default null)
returns integer
language plpgsql as $$
declare
    v_pro integer[];
    v_qtde numeric[];
    v_linhas integer;
begin
    perform pg_advisory_xact_lock(hashtext('f_tratar_estoquecompra'), coalesce(p_empresa, 0));
    if p_pedido is null then
        with soma as (
            select i.pciprocod as procod,
                   sum(i.pciqtde * case when coalesce(i.pcimultentr, 0) > 0 then i.pcimultentr else 1 end) as qtde
              from pc p
              join pci i on i.pcipccod = p.pccod
             where p.pcempparcod = p_empresa
               and p.pcsta = 'AA'
             group by i.pciprocod
        ), carregados as (
            select estprocod, estqtdecompra
              from est
             where estempparcod = p_empresa
               and estqtdecompra <> 0
        )
        select array_agg(coalesce(s.procod, c.estprocod) order by coalesce(s.procod, c.estprocod)),
               array_agg(coalesce(s.qtde, 0) order by coalesce(s.procod, c.estprocod))
          into v_pro, v_qtde
          from soma s
          full join carregados c on c.estprocod = s.procod
         where c.estprocod is null or s.procod is null or c.estqtdecompra <> s.qtde;
    else
        with produtos as (
            select distinct pciprocod as procod from pci where pcipccod = p_pedido
        ), soma as (
            select i.pciprocod as procod,
                   sum(i.pciqtde * case when coalesce(i.pcimultentr, 0) > 0 then i.pcimultentr else 1 end) as qtde
              from produtos x
              join pci i on i.pciprocod = x.procod
              join pc p on p.pccod = i.pcipccod
             where p.pcempparcod = p_empresa
               and p.pcsta = 'AA'
             group by i.pciprocod
        )
        select array_agg(x.procod order by x.procod), array_agg(coalesce(s.qtde, 0) order by x.procod)
          into v_pro, v_qtde
          from produtos x
          left join soma s on s.procod = x.procod;
    end if;
    if v_pro is null then
        return 0;
    end if;
    -- the rows that change, locked in ascending product order (the lock order of every writer
    -- of est) before the update, whatever order its join takes
    perform 1 from est e
      where e.estempparcod = p_empresa and e.estprocod = any (v_pro)
      order by e.estprocod
        for update;
    update est e
       set estqtdecompra = m.qtde
      from unnest(v_pro, v_qtde) as m (procod, qtde)
     where e.estempparcod = p_empresa
       and e.estprocod = m.procod
       and e.estqtdecompra is distinct from m.qtde;
    get diagnostics v_linhas = row_count;
    return v_linhas;
end;
$$;
