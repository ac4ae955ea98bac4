-- Serves every line of an order from the stock the company's other reserving orders leave
-- (their served quantities in base units out of what is free; under a fiscal-only operation,
-- p_contabil, the fiscal stock estqtdecont less what the company's other open orders under
-- fiscal operations, "C" or "GC", were served), product by product in line order, whole
-- packagings only. A line is never served more than it ordered; with nothing left it gets 0
-- under the lock on selling without stock (p_trava), else what it ordered. The sales
-- restriction then takes the excess of a restricted line (not below 0). The caller holds the
-- stock rows of the order's products. Only lines whose served quantities change are written.
-- Returns whether the restriction cut any line.
create or replace function f_atender_itens_pedido(p_empparcod integer, p_pvcod integer, p_cliparcod integer,
                                                  p_contabil boolean, p_trava boolean)
returns boolean
language plpgsql volatile
-- planned once per session: the one-product statement, run once per product, cost far more
-- to plan each time (a custom plan per call, since its generic one looked dearer) than to run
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
begin
    -- simple statements on indexed keys, so that the plans this function keeps stay good
    select coalesce(array_agg(rv.pviseq), '{}'), coalesce(array_agg(rv.excedente), '{}')
      into v_restritas, v_excessos
      from f_restricao_venda_pedido(p_empparcod, p_pvcod, p_cliparcod) rv;
    for r in
        select i.pviseq, i.pviprocod, i.pviqtde, coalesce(nullif(i.pviuvemult, 0), nullif(u.uvemult, 0), 1) as mult
          from pvi i
          left join uve u on u.uvecod = i.pviuvecod
         where i.pvipvcod = p_pvcod and i.pvipvempparcod = p_empparcod
         order by i.pviprocod, i.pviseq
    loop
        if v_produto is distinct from r.pviprocod then
            v_produto := r.pviprocod;
            select case when p_contabil then coalesce(e.estqtdecont, 0)
                             - coalesce((select sum(o.pviqtdeate * coalesce(nullif(o.pviuvemult, 0), 1))
                                           from pvi o
                                           join pv p on p.pvcod = o.pvipvcod
                                           join opnf op on op.opnfcod = p.pvopnfcod
                                          where o.pvipvempparcod = p_empparcod and o.pviprocod = r.pviprocod
                                            and p.pvempparcod = p_empparcod
                                            and p.pvcod <> p_pvcod and p.pvsta in ('AA', 'AB', 'MP', 'MT', 'FN')
                                            and trim(coalesce(op.opnfsta, '')) in ('C', 'GC')), 0)
                        else e.estqtde - coalesce(e.estqtdebloq, 0) - coalesce(e.estqtdepend, 0) - coalesce(e.estqtdediverg, 0)
                             - coalesce((select sum(o.pviqtdeate * coalesce(nullif(o.pviuvemult, 0), 1))
                                           from pvi o
                                           join pv p on p.pvcod = o.pvipvcod
                                           left join opnf op on op.opnfcod = p.pvopnfcod
                                          where o.pvipvempparcod = p_empparcod and o.pviprocod = r.pviprocod
                                            and p.pvcod <> p_pvcod and p.pvsta in ('AA', 'AB', 'MP', 'MT', 'FN')
                                            and coalesce(op.opnfsta, '') <> 'C'), 0) end
              into v_estoque
              from est e
             where e.estempparcod = p_empparcod and e.estprocod = r.pviprocod;
            v_estoque := coalesce(v_estoque, 0);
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
