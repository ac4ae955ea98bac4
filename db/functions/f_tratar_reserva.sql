-- Reserved stock of a company: est.estqtderes of each product becomes the sum of two terms:
--   * the served quantity in base units (pviqtdeate x pviuvemult) of the company's orders in a
--     reserving status ('AA', 'AB', 'MP', 'MT', 'FN') under an operation that is not fiscal
--     only (status 'C');
--   * the raw materials still to be consumed by the company's open production orders ('AA',
--     'SP'): opimpqtde x (opiqtde - opiqtdeate - opiqtdeperda) of each item, never below 0.
-- No company-wide lock: the products are recomputed each under its stock row, the rows locked
-- in ascending product order (the lock order of every writer of est), and the figure read
-- after the lock, in a statement of its own, so a save that held a row has committed and is
-- counted.
-- The company form (only p_empparcod) recomputes the products marked in est_reserva_pendente
-- (the triggers of pvi, pv, opnf, op, opi, opimp and est mark them inside the changing
-- transaction): the marks are read, not locked (a call running at the same time never hides
-- them from this one), the stock rows no save holds among their products taken (skip locked:
-- a held row keeps its marks for a later call, the one its save makes after its commit), those
-- products recomputed and their marks deleted. A mark without product asks for a whole pass,
-- taken by one call at a time (skip locked), which waits for every row it recomputes: the
-- company's figures are summed at once and every product whose figure differs is recomputed
-- as above. Nothing marked: nothing read, nothing locked. One company call runs at a time,
-- with at most one waiting for it (advisory locks 'reserva.empresa' and its '.espera'): a call
-- that finds both taken returns at once, since the one waiting starts after this call's save
-- committed and reads its marks. Fifty stations' calls after their commits no longer each take
-- the busy products' rows in turn (they held them from the invoices most of the time). A call
-- inside a transaction that has written (it may hold rows a running call waits for) never
-- waits: it runs at once.
-- With a sales order (p_pvcod) or a production order (p_opcod), only that order's products are
-- recomputed (for use inside the order's save), with the products given in p_produtos (the
-- materials an order change removed from the order); the marks of those products that no
-- other call holds are deleted, the figure being right as of this transaction. A sales order
-- that reserves takes the company's serving lock first (f_travar_atendimento).
-- The orders' part is read from est_servido_pedido (what the reserving orders were served,
-- kept by the triggers as the lines and orders change): the sum of the product's rows is the
-- part, and a product with many rows has its counted rows folded into one per flag
-- (f_dobrar_servido; the saves' servings fold their products' too). The whole pass corrects
-- the kept rows of every product whose figure it finds wrong to what their lines sum. The rows not yet counted (esptransacao set) of the products recomputed are
-- cleared in the statement that sums them: f_reservar_diferenca, a save's cheaper last step,
-- adds only the rows no step has counted.
drop function if exists f_tratar_reserva(integer);
drop function if exists f_tratar_reserva(integer, integer);
drop function if exists f_tratar_reserva(integer, integer, integer);
create or replace function f_tratar_reserva(p_empparcod integer, p_pvcod integer default null, p_opcod integer default null,
                                            p_produtos integer[] default null)
returns void
language plpgsql volatile
-- planned once per session: the order's statements cost more to plan than to run
set plan_cache_mode = force_generic_plan
as $$
declare
    v_produtos integer[];
    v_ordens   integer[];
    v_marcas   bigint[];
    v_tudo     boolean;
    v_mapa     jsonb;
    v_refazer  integer[];
    v_dobrar   integer[];
begin
    if p_pvcod is not null or p_opcod is not null or p_produtos is not null then
        -- an order that reserves may now hold more than the servings saw: its reservation waits
        -- for the serving in course and keeps the next one out until the commit (the lock the
        -- servings take; an order invoiced or excluded only gives stock back)
        if p_pvcod is not null
           and exists (select 1 from pv p where p.pvcod = p_pvcod and p.pvempparcod = p_empparcod
                                          and coalesce(p.pvsit, '') <> 'DIGITANDO'
                                          and f_reserva_pedido_reserva(p.pvsta, p.pvopnfcod)) then
            perform f_travar_atendimento(p_empparcod);
        end if;
        v_produtos := array(select x.pviprocod from pvi x where x.pvipvcod = p_pvcod
                            union
                            select m.opimpprocod from opimp m where m.opimpopiopcod = p_opcod
                            union
                            select x.p from unnest(coalesce(p_produtos, '{}'::integer[])) as x (p)
                            order by 1);
    else
        if not pg_try_advisory_xact_lock(hashtext('reserva.empresa'), p_empparcod)
           and pg_current_xact_id_if_assigned() is null then
            if not pg_try_advisory_lock(hashtext('reserva.empresa.espera'), p_empparcod) then
                return;
            end if;
            begin
                perform pg_advisory_xact_lock(hashtext('reserva.empresa'), p_empparcod);
            exception when others then
                perform pg_advisory_unlock(hashtext('reserva.empresa.espera'), p_empparcod);
                raise;
            end;
            perform pg_advisory_unlock(hashtext('reserva.empresa.espera'), p_empparcod);
        end if;
        select array_agg(m.erpid), coalesce(bool_or(m.erpprocod is null), false),
               array_agg(distinct m.erpprocod order by m.erpprocod) filter (where m.erpprocod is not null)
          into v_marcas, v_tudo, v_produtos
          from (select r.erpid, r.erpprocod from est_reserva_pendente r
                 where r.erpempparcod = p_empparcod and r.erpprocod is not null
                union all
                select t.erpid, t.erpprocod
                  from (select r.erpid, r.erpprocod from est_reserva_pendente r
                         where r.erpempparcod = p_empparcod and r.erpprocod is null
                           for update skip locked) t) m;
        if v_marcas is null then
            return;
        end if;
        if v_tudo then
            -- the whole company's sums per product into one map, run as a one-off (EXECUTE):
            -- its plan is made for this company and, as a plain read, it may use parallel
            -- workers; the products whose figure differs join the marked ones
            execute 'select coalesce(jsonb_object_agg(t.procod::text, t.qtde), ''{}'') '
                    '  from (select r.procod, sum(r.qtde) as qtde '
                    '          from (select i.pviprocod as procod, sum(i.pviqtdeate * i.pviuvemult) as qtde '
                    '                  from pvi i join pv p on p.pvcod = i.pvipvcod '
                    '                 where p.pvempparcod = $1 and i.pvipvempparcod = $1 '
                    '                   and p.pvsta in (''AA'', ''AB'', ''MP'', ''MT'', ''FN'') '
                    '                   and not exists (select 1 from opnf o where o.opnfcod = p.pvopnfcod and o.opnfsta = ''C'') '
                    '                 group by i.pviprocod '
                    '                union all '
                    '                select m.opimpprocod, sum(m.opimpqtde * greatest(i.opiqtde - i.opiqtdeate - i.opiqtdeperda, 0)) '
                    '                  from op o '
                    '                  join opi i on i.opiopcod = o.opcod '
                    '                  join opimp m on m.opimpopiopcod = i.opiopcod and m.opimpopiprocod = i.opiprocod '
                    '                 where o.opempparcod = $1 and o.opsta in (''AA'', ''SP'') '
                    '                 group by m.opimpprocod) r '
                    '         group by r.procod) t'
               into v_mapa
              using p_empparcod;
            -- the products whose figure differs: their kept rows (est_servido_pedido) are
            -- rebuilt from their lines below, whatever made the figure wrong
            v_refazer := array(select e.estprocod from est e
                                where e.estempparcod = p_empparcod
                                  and e.estqtderes is distinct from coalesce((v_mapa ->> e.estprocod::text)::numeric, 0));
            v_produtos := array(select x.p from unnest(v_refazer) as x (p)
                                union
                                select x.p from unnest(coalesce(v_produtos, '{}'::integer[])) as x (p)
                                order by 1);
        end if;
    end if;
    if v_marcas is not null and not v_tudo then
        -- after a save's commit: the marked products whose stock row no save holds, in
        -- ascending product order; a row another save holds is left with its marks (taken
        -- here, so kept until this call ends) for a later call, so that this one never queues
        -- behind the saves of the hot products. So is a product of a cashier's invoice in
        -- course (the shared lock it holds per product, f_travar_estoque_portao, tried here),
        -- whose stock row that invoice is about to wait for; tried only for as many products
        -- as a few saves mark (each try is a lock held to the commit: a bulk change's
        -- thousands of products would fill the server's lock table)
        v_produtos := array(select e.estprocod from est e
                             where e.estempparcod = p_empparcod and e.estprocod = any (v_produtos)
                               and (cardinality(v_produtos) > 64
                                    or pg_try_advisory_xact_lock((p_empparcod::bigint << 32) | e.estprocod))
                             order by e.estprocod
                               for update skip locked);
        -- the marks of the products taken, and of products without a stock row; a mark another
        -- call is deleting (an invoice, before its stock rows) is left to it, never waited for
        delete from est_reserva_pendente r
         where r.erpid in (select x.erpid from est_reserva_pendente x
                            where x.erpid = any (v_marcas)
                              and (x.erpprocod = any (v_produtos)
                                   or not exists (select 1 from est e where e.estempparcod = p_empparcod and e.estprocod = x.erpprocod))
                              for update of x skip locked);
    else
        -- the stock rows in ascending product order, before anything is read
        perform 1 from est e
          where e.estempparcod = p_empparcod and e.estprocod = any (v_produtos)
          order by e.estprocod
            for update;
        if v_marcas is not null then
            -- by a join: a bulk change may have left many thousands of marks; one another call
            -- is deleting is left to it
            delete from est_reserva_pendente r
             where r.erpid in (select x.erpid from est_reserva_pendente x join unnest(v_marcas) as m (erpid) on m.erpid = x.erpid
                                  for update of x skip locked);
        else
            delete from est_reserva_pendente r
             where r.erpid in (select x.erpid from est_reserva_pendente x
                                where x.erpempparcod = p_empparcod and x.erpprocod = any (v_produtos)
                                  for update skip locked);
        end if;
    end if;
    if cardinality(v_produtos) = 0 then
        return;
    end if;
    if cardinality(v_refazer) > 0 then
        -- the kept rows of the products that differ made to sum what their lines sum, in one
        -- statement (one snapshot: a change not yet committed keeps its own rows and its lines
        -- out of it): a correcting row per product and flag, the lines' sum less the kept
        -- rows', so a fold or a count of the same rows meanwhile (each keeps the sum) never
        -- doubles what it moved
        insert into est_servido_pedido (espempparcod, espprocod, espdigitando, espqtde, esptransacao)
        select p_empparcod, t.procod, t.digitando, sum(t.qtde), null
          from (select i.pviprocod as procod, coalesce(p.pvsit, '') = 'DIGITANDO' as digitando, i.pviqtdeate * i.pviuvemult as qtde
                  from pvi i
                  join pv p on p.pvcod = i.pvipvcod
                 where i.pvipvempparcod = p_empparcod and i.pviprocod = any (v_refazer)
                   and p.pvempparcod = p_empparcod
                   and f_reserva_pedido_reserva(p.pvsta, p.pvopnfcod)
                union all
                select s.espprocod, s.espdigitando, -s.espqtde
                  from est_servido_pedido s
                 where s.espempparcod = p_empparcod and s.espprocod = any (v_refazer)) t
         where exists (select 1 from est e where e.estempparcod = p_empparcod and e.estprocod = t.procod)
         group by 2, 3
        having sum(t.qtde) <> 0;
    end if;
    -- each stock row by its key, in one statement: the orders' part is the sum of the
    -- products' kept rows, the materials come from the company's open production orders, read
    -- by their key: a product's materials of every order ever made are many more than those of
    -- the open ones, so the product is only checked on their rows ("+ 0": never the index on
    -- the product, which the plan made once per session may otherwise take)
    v_ordens := array(select o.opcod from op o where o.opempparcod = p_empparcod and o.opsta in ('AA', 'SP'));
    -- the rows not yet counted are counted here, and only those this statement clears are
    -- summed with the counted ones: a row a save's serving folded meanwhile (f_dobrar_servido)
    -- is carried by its fold's row, counted later, never twice
    with contadas as (
        update est_servido_pedido s set esptransacao = null
         where s.espempparcod = p_empparcod and s.espprocod = any (v_produtos) and s.esptransacao is not null
        returning s.espprocod, s.espqtde
    ), pedidos as materialized (
        select coalesce(jsonb_object_agg(t.espprocod::text, t.qtde), '{}') as mapa,
               coalesce(array_agg(t.espprocod) filter (where t.linhas > 64), '{}') as dobrar
          from (select u.espprocod, sum(u.espqtde) as qtde, count(*) as linhas
                  from (select s.espprocod, s.espqtde
                          from est_servido_pedido s
                         where s.espempparcod = p_empparcod and s.espprocod = any (v_produtos) and s.esptransacao is null
                        union all
                        select c.espprocod, c.espqtde from contadas c) u
                 group by u.espprocod) t
    ), materiais as materialized (
        select coalesce(jsonb_object_agg(t.procod::text, t.qtde), '{}') as mapa
          from (select m.opimpprocod as procod, sum(m.opimpqtde * greatest(i.opiqtde - i.opiqtdeate - i.opiqtdeperda, 0)) as qtde
                  from opimp m
                  join opi i on i.opiopcod = m.opimpopiopcod and i.opiprocod = m.opimpopiprocod
                 where m.opimpopiopcod = any (v_ordens) and i.opiopcod = any (v_ordens)
                   and m.opimpprocod + 0 = any (v_produtos)
                 group by m.opimpprocod) t
    ), gravado as (
        update est e
           set estqtderes = coalesce((p.mapa ->> e.estprocod::text)::numeric, 0) + coalesce((r.mapa ->> e.estprocod::text)::numeric, 0)
          from pedidos p, materiais r
         where e.estempparcod = p_empparcod
           and e.estprocod = any (v_produtos)
           and e.estqtderes is distinct from coalesce((p.mapa ->> e.estprocod::text)::numeric, 0) + coalesce((r.mapa ->> e.estprocod::text)::numeric, 0)
    )
    select p.dobrar into v_dobrar from pedidos p;
    -- a product with many kept rows has them folded into one per flag, the deleted rows being
    -- the ones summed
    if cardinality(v_dobrar) > 0 then
        perform f_dobrar_servido(p_empparcod, v_dobrar);
    end if;
end;
$$;
