-- Serves every line of an order from the stock the company's other reserving orders leave
-- (their served quantities in base units out of what is free; under a fiscal-only operation,
-- p_contabil, the fiscal stock estqtdecont less what the company's other open orders under
-- fiscal operations, "C" or "GC", were served), product by product in line order, whole
-- packagings only. A line is never served more than it ordered; with nothing left it gets 0
-- under the lock on selling without stock (p_trava), else what it ordered. The sales
-- restriction then takes the excess of a restricted line (not below 0). The company's serving
-- lock is taken first (f_travar_atendimento, held to the commit), and the free stock read
-- after the lock. Only lines whose served quantities change are written. Without p_travar
-- nothing is locked: the lines are served from what the committed saves leave, a first
-- serving the save confirms under the serving lock at its end (f_confirmar_atendimento_pedido),
-- so that everything else it writes is done before it takes it.
-- Returns whether the restriction cut any line.
--
-- The free stock of every product of the order is read by one statement with the lines (each
-- product's stock row and what the other orders were served of it, looked up once per
-- product: the kept sum of the reserving orders, est_servido_pedido, less this order's own
-- part; the fiscal-only sum from the lines); the loop only shares it out over the lines in
-- memory.
drop function if exists f_atender_itens_pedido(integer, integer, integer, boolean, boolean);
create or replace function f_atender_itens_pedido(p_empparcod integer, p_pvcod integer, p_cliparcod integer,
                                                  p_contabil boolean, p_trava boolean, p_travar boolean default true)
returns boolean
language plpgsql volatile
-- planned once per session: the statements are the same for every call, so a kept plan
-- (product lookups by their keys) saves planning them on each save
set plan_cache_mode = force_generic_plan
as $$
declare
    r           record;
    v_produto   integer;
    v_estoque   numeric := 0;
    v_livre     numeric;
    v_atendida  numeric;
    v_cortados  boolean := false;
    v_seqs      integer[] := '{}';
    v_qtdes     numeric[] := '{}';
    v_restritas integer[];
    v_excessos  numeric[];
    v_i         integer;
    v_proprio   integer;
begin
    -- what this order was served is in the kept sum of the reserving orders when it reserves
    -- itself (est_servido_pedido): taken out of it
    v_proprio := case when exists (select 1 from pv p where p.pvcod = p_pvcod and p.pvempparcod = p_empparcod
                                                        and f_reserva_pedido_reserva(p.pvsta, p.pvopnfcod)) then 1 else 0 end;
    select coalesce(array_agg(rv.pviseq), '{}'), coalesce(array_agg(rv.excedente), '{}')
      into v_restritas, v_excessos
      from f_restricao_venda_pedido(p_empparcod, p_pvcod, p_cliparcod) rv;
    if p_travar then
        perform f_travar_atendimento(p_empparcod);
    end if;
    -- what this serving sums of each product kept to a few rows: the counted ones folded
    -- first (what one product's serving reads no longer grows with its open orders)
    if not p_contabil then
        perform f_dobrar_servido(p_empparcod, array(select distinct i.pviprocod from pvi i
                                                     where i.pvipvcod = p_pvcod and i.pvipvempparcod = p_empparcod));
    end if;
    for r in
        with linhas as (
            select i.pviseq, i.pviprocod, i.pviqtde, coalesce(nullif(i.pviuvemult, 0), nullif(u.uvemult, 0), 1) as mult
              from pvi i
              left join uve u on u.uvecod = i.pviuvecod
             where i.pvipvcod = p_pvcod and i.pvipvempparcod = p_empparcod
        ), livres as (
            -- per product: its stock row (none gives 0) less what the other orders were served
            select x.procod,
                   case when e.estprocod is null then 0
                        when p_contabil then coalesce(e.estqtdecont, 0) - o.servido
                        else coalesce(e.estqtde - coalesce(e.estqtdebloq, 0) - coalesce(e.estqtdepend, 0)
                                      - coalesce(e.estqtdediverg, 0) - o.servido, 0) end as estoque
              from (select distinct pviprocod as procod from linhas) x
              left join est e on e.estempparcod = p_empparcod and e.estprocod = x.procod
              cross join lateral (
                  select case when p_contabil then c.servido else s.servido - v_proprio * m.servido end as servido
                    from (select coalesce(sum(o.pviqtdeate * coalesce(nullif(o.pviuvemult, 0), 1)), 0) as servido
                            from pvi o
                            join pv p on p.pvcod = o.pvipvcod
                            left join opnf op on op.opnfcod = p.pvopnfcod
                           where p_contabil and o.pvipvempparcod = p_empparcod and o.pviprocod = x.procod
                             and p.pvcod <> p_pvcod and p.pvsta in ('AA', 'AB', 'MP', 'MT', 'FN')
                             and p.pvempparcod = p_empparcod and trim(coalesce(op.opnfsta, '')) in ('C', 'GC')) c,
                         (select coalesce(sum(k.espqtde), 0) as servido
                            from est_servido_pedido k
                           where not p_contabil and k.espempparcod = p_empparcod and k.espprocod = x.procod) s,
                         (select coalesce(sum(l.pviqtdeate * l.pviuvemult), 0) as servido
                            from pvi l
                           where not p_contabil and l.pvipvcod = p_pvcod and l.pvipvempparcod = p_empparcod
                             and l.pviprocod = x.procod) m) o
        )
        select l.pviseq, l.pviprocod, l.pviqtde, l.mult, f.estoque
          from linhas l
          join livres f on f.procod = l.pviprocod
         order by l.pviprocod, l.pviseq
    loop
        if v_produto is distinct from r.pviprocod then
            v_produto := r.pviprocod;
            v_estoque := r.estoque;
        end if;
        -- whole packagings of what is still free
        v_livre := round(v_estoque / r.mult, 0);
        if v_livre * r.mult > v_estoque then
            v_livre := v_livre - 1;
        end if;
        if v_livre >= r.pviqtde then
            v_atendida := r.pviqtde;
        elsif v_livre > 0 then
            v_atendida := v_livre;
        elsif p_trava then
            v_atendida := 0;
        else
            v_atendida := r.pviqtde;
        end if;
        v_estoque := v_estoque - v_atendida * r.mult;
        v_i := array_position(v_restritas, r.pviseq);
        if v_i is not null then
            v_atendida := greatest(0, v_atendida - v_excessos[v_i]);
            v_cortados := true;
        end if;
        v_seqs := v_seqs || r.pviseq;
        v_qtdes := v_qtdes || v_atendida;
    end loop;
    update pvi
       set pviqtdeate = v.q, pviqtdeatecar = v.q
      from unnest(v_seqs, v_qtdes) as v(seq, q)
     where pvipvcod = p_pvcod and pvipvempparcod = p_empparcod and pviseq = v.seq
       and (pviqtdeate is distinct from v.q or pviqtdeatecar is distinct from v.q);
    return v_cortados;
end;
$$;
