-- The stock rows of the products of some orders, locked inside the caller's transaction in
-- ascending (company, product) order, the lock order of every writer of est: a run over many
-- orders (an invoicing run, a loading) takes them all at its start, so its later steps, order
-- after order, only reach rows it already holds. The orders' rows are locked first, in code
-- order. Returns the number of stock rows locked.
create or replace function f_travar_estoque_pedidos(p_pedidos integer[])
returns integer
language plpgsql volatile as $$
declare
    v_linhas integer;
begin
    perform 1 from pv p where p.pvcod = any (p_pedidos) order by p.pvcod for update;
    select count(*)::integer into v_linhas
      from (select 1 from est e
             where (e.estempparcod, e.estprocod) in (select i.pvipvempparcod, i.pviprocod from pvi i where i.pvipvcod = any (p_pedidos))
             order by e.estempparcod, e.estprocod
               for update of e) x;
    return v_linhas;
end;
$$;
