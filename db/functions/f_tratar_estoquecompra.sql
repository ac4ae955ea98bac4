-- The quantity on order of every product of a company (est.estqtdecompra): the sum of
-- quantity x multiplier (a multiplier of 0 or none counts as 1) over the company's open ("AA")
-- orders, zero for every other stock row. Set-based; one caller per company at a time
-- (transaction advisory lock). The two-argument form recomputes only the products of one order.
create or replace function f_tratar_estoquecompra(p_empresa integer, p_pedido integer)
returns integer
language plpgsql as $$
declare
    v_linhas integer;
begin
    perform pg_advisory_xact_lock(hashtext('f_tratar_estoquecompra'), coalesce(p_empresa, 0));
    with alvo as (
        select e.estprocod
          from est e
         where e.estempparcod = p_empresa
           and (p_pedido is null
                or e.estprocod in (select pciprocod from pci where pcipccod = p_pedido))
    ), soma as (
        select i.pciprocod as procod,
               sum(i.pciqtde * case when coalesce(i.pcimultentr, 0) > 0 then i.pcimultentr else 1 end) as qtde
          from pc p
          join pci i on i.pcipccod = p.pccod
         where p.pcempparcod = p_empresa
           and p.pcsta = 'AA'
           and (p_pedido is null
                or i.pciprocod in (select pciprocod from pci where pcipccod = p_pedido))
         group by i.pciprocod
    )
    update est e
       set estqtdecompra = coalesce(s.qtde, 0)
      from alvo a
      left join soma s on s.procod = a.estprocod
     where e.estempparcod = p_empresa
       and e.estprocod = a.estprocod
       and e.estqtdecompra is distinct from coalesce(s.qtde, 0);
    get diagnostics v_linhas = row_count;
    return v_linhas;
end;
$$;

create or replace function f_tratar_estoquecompra(p_empresa integer)
returns integer
language sql as $$
    select f_tratar_estoquecompra(p_empresa, null::integer)
$$;
