-- The quantity on order of every product of a company (est.estqtdecompra): the sum of
-- quantity x multiplier (a multiplier of 0 or none counts as 1) over the company's open ("AA")
-- orders, zero for every other stock row. Set-based and touching only the rows whose value
-- changes: the sums of the open items joined to the rows still carrying a quantity (found
-- through the partial index est_qtdecompra_ix), in one update. One caller per company at a time
-- (transaction advisory lock). The two-argument form recomputes only the products of one order.
create or replace function f_tratar_estoquecompra(p_empresa integer, p_pedido integer)
returns integer
language plpgsql as $$
declare
    v_linhas integer;
begin
    perform pg_advisory_xact_lock(hashtext('f_tratar_estoquecompra'), coalesce(p_empresa, 0));
    with soma as (
        select i.pciprocod as procod,
               sum(i.pciqtde * case when coalesce(i.pcimultentr, 0) > 0 then i.pcimultentr else 1 end) as qtde
          from pc p
          join pci i on i.pcipccod = p.pccod
         where p.pcempparcod = p_empresa
           and p.pcsta = 'AA'
           and (p_pedido is null
                or i.pciprocod in (select pciprocod from pci where pcipccod = p_pedido))
         group by i.pciprocod
    ), carregados as (
        -- rows still carrying a quantity on order (partial index est_qtdecompra_ix)
        select estprocod
          from est
         where estempparcod = p_empresa
           and estqtdecompra <> 0
           and (p_pedido is null or estprocod in (select pciprocod from pci where pcipccod = p_pedido))
    ), alvo as (
        select coalesce(s.procod, c.estprocod) as procod, coalesce(s.qtde, 0) as qtde
          from soma s
          full join carregados c on c.estprocod = s.procod
    )
    update est e
       set estqtdecompra = a.qtde
      from alvo a
     where e.estempparcod = p_empresa
       and e.estprocod = a.procod
       and e.estqtdecompra is distinct from a.qtde;
    get diagnostics v_linhas = row_count;
    return v_linhas;
end;
$$;

create or replace function f_tratar_estoquecompra(p_empresa integer)
returns integer
language sql as $$
    select f_tratar_estoquecompra(p_empresa, null::integer)
$$;
