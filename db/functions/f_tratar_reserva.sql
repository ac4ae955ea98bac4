-- Reserved stock of a company: est.estqtderes of each product becomes the served quantity in
-- base units (pviqtdeate x pviuvemult) of the company's orders in a reserving status ('AA',
-- 'AB', 'MP', 'MT', 'FN') under an operation that is not fiscal only (status 'C'). Calls for
-- one company queue on an advisory lock, so two of them never interleave. With an order, only
-- that order's products are recomputed (for use inside the order's save).
drop function if exists f_tratar_reserva(integer);
create or replace function f_tratar_reserva(p_empparcod integer, p_pvcod integer default null)
returns void
language plpgsql volatile
as $$
begin
    perform pg_advisory_xact_lock(17104, p_empparcod);
    with alvo as (
        select e2.estprocod
          from est e2
         where e2.estempparcod = p_empparcod
           and (p_pvcod is null or e2.estprocod in (select x.pviprocod from pvi x where x.pvipvcod = p_pvcod))
    ), reservado as (
        select i.pviprocod, sum(i.pviqtdeate * i.pviuvemult) as qtde
          from pvi i
          join pv p on p.pvcod = i.pvipvcod
         where p.pvempparcod = p_empparcod
           and p.pvsta in ('AA', 'AB', 'MP', 'MT', 'FN')
           and not exists (select 1 from opnf o where o.opnfcod = p.pvopnfcod and o.opnfsta = 'C')
           and (p_pvcod is null or i.pviprocod in (select x.pviprocod from pvi x where x.pvipvcod = p_pvcod))
         group by i.pviprocod
    )
    update est e
       set estqtderes = coalesce(r.qtde, 0)
      from alvo a
      left join reservado r on r.pviprocod = a.estprocod
     where e.estempparcod = p_empparcod
       and e.estprocod = a.estprocod
       and e.estqtderes is distinct from coalesce(r.qtde, 0);
end;
$$;
