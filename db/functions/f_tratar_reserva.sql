-- Reserved stock of a company: est.estqtderes of each product becomes the served quantity in
-- base units (pviqtdeate x pviuvemult) of the company's orders in a reserving status ('AA',
-- 'AB', 'MP', 'MT', 'FN') under an operation that is not fiscal only (status 'C'). Calls for
-- one company queue on an advisory lock, so two of them never interleave. With an order, only
-- that order's products are recomputed (for use inside the order's save): the sums come from
-- the items of those products (by company and product) and reach the stock rows by their key,
-- so the cost follows the order's products, never the square of them.
drop function if exists f_tratar_reserva(integer);
create or replace function f_tratar_reserva(p_empparcod integer, p_pvcod integer default null)
returns void
language plpgsql volatile
-- planned once per session: the order's statements cost more to plan than to run
set plan_cache_mode = force_generic_plan
as $$
declare
    v_produtos integer[];
    v_mapa     jsonb;
begin
    perform pg_advisory_xact_lock(17104, p_empparcod);
    if p_pvcod is not null then
        -- the order's products as an array, the items holding them (by company and product,
        -- = any of the array: the index's key, never a join of two lists) with their orders
        -- (by key), summed per product into one map; each stock row by its key
        v_produtos := array(select distinct x.pviprocod from pvi x where x.pvipvcod = p_pvcod);
        with reservado as materialized (
            select coalesce(jsonb_object_agg(r.pviprocod::text, r.qtde), '{}') as mapa
              from (select i.pviprocod, sum(i.pviqtdeate * i.pviuvemult) as qtde
                      from pvi i
                      join pv p on p.pvcod = i.pvipvcod
                      left join opnf o on o.opnfcod = p.pvopnfcod
                     where i.pvipvempparcod = p_empparcod and i.pviprocod = any (v_produtos)
                       and p.pvempparcod = p_empparcod
                       and p.pvsta in ('AA', 'AB', 'MP', 'MT', 'FN')
                       and coalesce(o.opnfsta, '') <> 'C'
                     group by i.pviprocod) r
        )
        update est e
           set estqtderes = coalesce((r.mapa ->> e.estprocod::text)::numeric, 0)
          from reservado r
         where e.estempparcod = p_empparcod
           and e.estprocod = any (v_produtos)
           and e.estqtderes is distinct from coalesce((r.mapa ->> e.estprocod::text)::numeric, 0);
        return;
    end if;
    -- the whole company: the sums per product into one map by a statement of its own, run as
    -- a one-off (EXECUTE): its plan is made for this company, and, as a plain read, it may use
    -- parallel workers, which the update below never can; then each stock row of the company
    -- by its key, written only when its figure changes
    execute 'select coalesce(jsonb_object_agg(r.pviprocod::text, r.qtde), ''{}'') '
            '  from (select i.pviprocod, sum(i.pviqtdeate * i.pviuvemult) as qtde '
            '          from pvi i join pv p on p.pvcod = i.pvipvcod '
            '         where p.pvempparcod = $1 and i.pvipvempparcod = $1 '
            '           and p.pvsta in (''AA'', ''AB'', ''MP'', ''MT'', ''FN'') '
            '           and not exists (select 1 from opnf o where o.opnfcod = p.pvopnfcod and o.opnfsta = ''C'') '
            '         group by i.pviprocod) r'
       into v_mapa
      using p_empparcod;
    update est e
       set estqtderes = coalesce((v_mapa ->> e.estprocod::text)::numeric, 0)
     where e.estempparcod = p_empparcod
       and e.estqtderes is distinct from coalesce((v_mapa ->> e.estprocod::text)::numeric, 0);
end;
$$;
