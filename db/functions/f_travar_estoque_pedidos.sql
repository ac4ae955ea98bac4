-- The stock rows of the products of some orders, locked inside the caller's transaction in
-- ascending (company, product) order, the lock order of every writer of est: a run over many
-- orders (an invoicing run, a loading) takes them all at its start, so its later steps, order
-- after order, only reach rows it already holds. The orders' rows are locked first, in code
-- order; with p_series (a run that invoices them) then the invoice series their operations
-- number from, a companion shipment's too (f_travar_serie: the series before the stock rows).
-- Returns the number of stock rows locked.
drop function if exists f_travar_estoque_pedidos(integer[]);
create or replace function f_travar_estoque_pedidos(p_pedidos integer[], p_series boolean default false)
returns integer
language plpgsql volatile as $$
declare
    v_linhas integer;
begin
    perform 1 from pv p where p.pvcod = any (p_pedidos) order by p.pvcod for update;
    if p_series then
        perform f_travar_serie(x.emp, x.ops)
           from (select p.pvempparcod as emp,
                        array_agg(distinct p.pvopnfcod) || array_agg(distinct case when p.pvopnfcod = 214 then 216 else 270 end)
                            filter (where p.pvacompanhamento = 'S') as ops
                   from pv p where p.pvcod = any (p_pedidos) group by p.pvempparcod order by p.pvempparcod) x;
    end if;
    select count(*)::integer into v_linhas
      from (select 1 from est e
             where (e.estempparcod, e.estprocod) in (select i.pvipvempparcod, i.pviprocod from pvi i where i.pvipvcod = any (p_pedidos))
             order by e.estempparcod, e.estprocod
               for update of e) x;
    return v_linhas;
end;
$$;
