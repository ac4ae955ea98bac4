-- Serves the items of a counter order from what the saved orders leave (the kept sum of the
-- reserving orders out of typing, est_servido_pedido), inside the caller's
-- transaction (the caller holds the order's row). The company's serving lock is taken first
-- (f_travar_atendimento) and only then is the free stock read, so a second save of the same
-- products waits and then sees this one's served quantities. An order still in
-- typing ("DIGITANDO") holds nothing; this order's own earlier quantities are free to it.
-- Per item in sequence order: all it asks when the free stock covers it; else the whole units
-- left (none below 0); with the stock already negative, nothing when p_trava, else all of it.
-- Then the sales restriction (f_restricao_venda_pedido, the sales-order save's rule too) cuts
-- what the customer ordered within its window beyond the limit, and what it cut goes back to
-- the free stock.
-- Without p_travar nothing is locked: the items are served from what the committed saves
-- leave, a first serving the counter's save confirms under the serving lock at its end.
-- The items of one product are served one after the other (a recursive walk per product in
-- sequence order, carrying what is left); pviqtdeate, pviqtdeatecar and pvivltotal of the
-- items that changed are written by the same statement, which returns the flags, the cut
-- sequences and the ordered and served values (each line rounded).
drop function if exists f_atender_pedido_balcao(integer, integer, integer, boolean, boolean);
create or replace function f_atender_pedido_balcao(p_empresa integer, p_pedido integer, p_cliente integer,
                                                   p_contabil boolean, p_trava boolean, p_travar boolean default true,
                                                   out cortados boolean, out restricao boolean, out linhas integer[],
                                                   out vl_pedido numeric, out vl_atendido numeric)
language plpgsql volatile
-- the serving statement costs far more to plan than to run: planned once per session
set plan_cache_mode = force_generic_plan
as $$
declare
    v_produtos integer[];
    v_restricao boolean;
    v_proprio   boolean;
begin
    v_proprio := exists (select 1 from pv p where p.pvcod = p_pedido and p.pvempparcod = p_empresa
                                              and coalesce(p.pvsit, '') <> 'DIGITANDO'
                                              and f_reserva_pedido_reserva(p.pvsta, p.pvopnfcod));
    -- the sales restriction is asked only where the company limits some product: most never
    -- do, and asking costs as much as serving the whole order
    v_restricao := exists (select 1 from restrvenda r where r.restrvendaempparcod = p_empresa and r.restrvendaqtde > 0);
    -- the order's products once, as an array: the steps below reach the items and stock rows
    -- of those products by their keys
    -- (= any of the array), never by a join of two lists
    v_produtos := array(select distinct pviprocod from pvi where pvipvcod = p_pedido and pvipvempparcod = p_empresa);
    if p_travar then
        perform f_travar_atendimento(p_empresa);
    end if;
    -- what this serving sums of each product kept to a few rows: the counted ones folded
    -- first (what one product's serving reads no longer grows with its open orders)
    if not p_contabil then
        perform f_dobrar_servido(p_empresa, v_produtos);
    end if;
    -- read after the lock (a statement of its own): a save that held it has committed.
    -- Every step below is read once (materialized), never again per item or per product. What
    -- one step hands the next per product or per item travels as one map (jsonb, keyed by the
    -- code), read by key: no step joins two lists, whose cost would grow with their product.
    with recursive servida as materialized (
        -- the kept sum of the saved reserving orders (est_servido_pedido, out of typing), less
        -- this order's own part when it is one of them
        select coalesce(jsonb_object_agg(s.procod::text, s.servida), '{}') as mapa
          from (select t.procod, sum(t.qtde) as servida
                  from (select k.espprocod as procod, k.espqtde as qtde
                          from est_servido_pedido k
                         where not p_contabil and k.espempparcod = p_empresa and k.espprocod = any (v_produtos)
                           and not k.espdigitando
                        union all
                        select i.pviprocod, -(i.pviqtdeate * i.pviuvemult)
                          from pvi i
                         where not p_contabil and v_proprio and i.pvipvcod = p_pedido and i.pvipvempparcod = p_empresa) t
                 group by t.procod) s
    ), livre as materialized (
        select coalesce(jsonb_object_agg(e.estprocod::text,
                   case when p_contabil then coalesce(e.estqtdecont, 0)
                        else coalesce(e.estqtde, 0) - coalesce(e.estqtdebloq, 0) - coalesce(e.estqtdepend, 0)
                             - coalesce(e.estqtdediverg, 0) - coalesce((o.mapa ->> e.estprocod::text)::numeric, 0) end), '{}') as mapa
          from est e
          cross join servida o
         where e.estempparcod = p_empresa and e.estprocod = any (v_produtos)
    ), restr as materialized (
        select coalesce(jsonb_object_agg(r.pviseq::text, r.excedente), '{}') as mapa
          from f_restricao_venda_pedido(p_empresa, p_pedido, p_cliente) r
         where v_restricao
    ), itens as materialized (
        select i.pviseq, i.pviprocod, i.pviqtde as pedida, i.pvivlven as venda,
               coalesce(nullif(i.pviuvemult, 0), nullif(u.uvemult, 0), 1) as mult,
               coalesce((l.mapa ->> i.pviprocod::text)::numeric, 0) as livre,
               -- the sales restriction in force: what the customer ordered within its window
               (r.mapa ->> i.pviseq::text)::numeric as excedente,
               row_number() over (partition by i.pviprocod order by i.pviseq) as ordem
          from pvi i
          left join uve u on u.uvecod = i.pviuvecod
          cross join livre l
          cross join restr r
         where i.pvipvcod = p_pedido and i.pvipvempparcod = p_empresa
    ), servido (pviprocod, ordem, pviseq, pedida, venda, atendida, final, resto) as (
        select x.pviprocod, x.ordem, x.pviseq, x.pedida, x.venda, a.q, f.q, x.livre - f.q * x.mult
          from itens x
          cross join lateral (select case when trunc(x.livre / x.mult) >= x.pedida then x.pedida
                                          when x.livre >= 0 then greatest(trunc(x.livre / x.mult), 0)
                                          when p_trava then 0 else x.pedida end as q) a
          cross join lateral (select case when x.excedente is null then a.q else greatest(a.q - x.excedente, 0) end as q) f
         where x.ordem = 1
        union all
        select x.pviprocod, x.ordem, x.pviseq, x.pedida, x.venda, a.q, f.q, s.resto - f.q * x.mult
          from servido s
          join itens x on x.pviprocod = s.pviprocod and x.ordem = s.ordem + 1
          cross join lateral (select case when trunc(s.resto / x.mult) >= x.pedida then x.pedida
                                          when s.resto >= 0 then greatest(trunc(s.resto / x.mult), 0)
                                          when p_trava then 0 else x.pedida end as q) a
          cross join lateral (select case when x.excedente is null then a.q else greatest(a.q - x.excedente, 0) end as q) f
    ), gravado as (
        update pvi set pviqtdeate = s.final, pviqtdeatecar = s.final, pvivltotal = round(s.final * pvivlven, 2)
          from servido s
         where pvipvcod = p_pedido and pvipvempparcod = p_empresa and pvi.pviseq = s.pviseq
           and (pviqtdeate is distinct from s.final or pviqtdeatecar is distinct from s.final
                or pvivltotal is distinct from round(s.final * pvivlven, 2))
    )
    select coalesce(bool_or(s.atendida < s.pedida), false), coalesce(bool_or(s.final < s.atendida), false),
           coalesce(array_agg(s.pviseq order by s.pviseq) filter (where s.atendida < s.pedida), '{}'),
           coalesce(sum(round(s.pedida * s.venda, 2)), 0), coalesce(sum(round(s.final * s.venda, 2)), 0)
      into cortados, restricao, linhas, vl_pedido, vl_atendido
      from servido s;
end;
$$;
