-- The quantity on order of every product of a company (est.estqtdecompra): the sum of
-- quantity x multiplier (a multiplier of 0 or none counts as 1) over the company's open ("AA")
-- orders, zero for every other stock row. Set-based and touching only the rows whose value
-- changes: the sums of the open items, then the rows still carrying a quantity they no longer
-- have (found through the partial index est_qtdecompra_ix). One caller per company at a time
-- (transaction advisory lock). The two-argument form recomputes only the products of one order.
create or replace function f_tratar_estoquecompra(p_empresa integer, p_pedido integer)
returns integer
language plpgsql as $$
declare
    v_linhas integer;
    v_zeradas integer;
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
    ), alterados as (
        update est e
           set estqtdecompra = s.qtde
          from soma s
         where e.estempparcod = p_empresa
           and e.estprocod = s.procod
           and e.estqtdecompra is distinct from s.qtde
        returning 1
    )
    select count(*) into v_linhas from alterados;
    update est e
       set estqtdecompra = 0
     where e.estempparcod = p_empresa
       and e.estqtdecompra <> 0
       and (p_pedido is null or e.estprocod in (select pciprocod from pci where pcipccod = p_pedido))
       and not exists (select 1 from pci i join pc p on p.pccod = i.pcipccod
                        where i.pciprocod = e.estprocod and p.pcempparcod = p_empresa and p.pcsta = 'AA');
    get diagnostics v_zeradas = row_count;
    return v_linhas + v_zeradas;
end;
$$;

create or replace function f_tratar_estoquecompra(p_empresa integer)
returns integer
language sql as $$
    select f_tratar_estoquecompra(p_empresa, null::integer)
$$;
