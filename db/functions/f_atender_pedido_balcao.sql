-- Serves the items of a counter order from what the saved orders leave, inside the caller's
-- transaction (the caller holds the order's row). The stock rows of the order's products are
-- locked first, in product order, and only then is the free stock read, so a second save of
-- the same products waits and then sees this one's served quantities. An order still in
-- typing ("DIGITANDO") holds nothing; this order's own earlier quantities are free to it.
-- Per item in sequence order: all it asks when the free stock covers it; else the whole units
-- left (none below 0); with the stock already negative, nothing when p_trava, else all of it.
-- Then the sales restriction of the product and packaging cuts what the customer ordered
-- within its window beyond the limit, and what it cut goes back to the free stock.
-- Writes pviqtdeate, pviqtdeatecar and pvivltotal of every item in one statement and returns
-- the flags, the cut sequences and the ordered and served values (each line rounded).
create or replace function f_atender_pedido_balcao(p_empresa integer, p_pedido integer, p_cliente integer,
                                                   p_contabil boolean, p_trava boolean,
                                                   out cortados boolean, out restricao boolean, out linhas integer[],
                                                   out vl_pedido numeric, out vl_atendido numeric)
language plpgsql volatile as $$
declare
    r record;
    v_livre jsonb := '{}'::jsonb;
    v_estoque numeric;
    v_disponivel numeric;
    v_atendida numeric;
    v_cortada numeric;
    v_seqs integer[] := '{}';
    v_qtdes numeric[] := '{}';
begin
    cortados := false;
    restricao := false;
    linhas := '{}';
    vl_pedido := 0;
    vl_atendido := 0;
    perform 1 from est
      where estempparcod = p_empresa
        and estprocod in (select pviprocod from pvi where pvipvcod = p_pedido and pvipvempparcod = p_empresa)
      order by estprocod for update;
    -- read after the lock: a save that held these rows has committed its quantities
    select coalesce(jsonb_object_agg(l.estprocod::text, l.livre), '{}'::jsonb) into v_livre
      from (select e.estprocod,
                   case when p_contabil then coalesce(e.estqtdecont, 0)
                        else coalesce(e.estqtde, 0) - coalesce(e.estqtdebloq, 0) - coalesce(e.estqtdepend, 0)
                             - coalesce(e.estqtdediverg, 0) - coalesce(o.servida, 0) end as livre
              from est e
              left join (select i.pviprocod, sum(i.pviqtdeate * coalesce(nullif(i.pviuvemult, 0), 1)) as servida
                           from pvi i
                           join pv p on p.pvcod = i.pvipvcod and p.pvempparcod = i.pvipvempparcod
                           left join opnf op on op.opnfcod = p.pvopnfcod
                          where i.pvipvempparcod = p_empresa and p.pvcod <> p_pedido
                            and i.pviprocod in (select pviprocod from pvi where pvipvcod = p_pedido and pvipvempparcod = p_empresa)
                            and p.pvsta in ('AA', 'AB', 'MP', 'MT', 'FN') and coalesce(p.pvsit, '') <> 'DIGITANDO'
                            and coalesce(op.opnfsta, '') <> 'C'
                          group by i.pviprocod) o on o.pviprocod = e.estprocod
             where e.estempparcod = p_empresa
               and e.estprocod in (select pviprocod from pvi where pvipvcod = p_pedido and pvipvempparcod = p_empresa)) l;
    for r in
        select i.pviseq, i.pviprocod, i.pviqtde, i.pvivlven, coalesce(nullif(i.pviuvemult, 0), nullif(u.uvemult, 0), 1) as mult,
               coalesce(rv.restrvendaqtde, 0) as limite, coalesce(rv.restrvendadias, 0) as dias,
               coalesce(h.soma, 0) as soma, coalesce(h.decorridos, 0) as decorridos
          from pvi i
          left join uve u on u.uvecod = i.pviuvecod
          left join restrvenda rv on rv.restrvendaempparcod = i.pvipvempparcod and rv.restrvendaprocod = i.pviprocod
                                 and rv.restrvendauvecod = i.pviuvecod and coalesce(rv.restrvendaqtde, 0) > 0
          left join lateral (select sum(x.pviqtde) as soma, current_date - min(p.pvcadhorario::date) as decorridos
                               from pvi x
                               join pv p on p.pvcod = x.pvipvcod and p.pvempparcod = x.pvipvempparcod
                              where rv.restrvendaqtde is not null and p.pvempparcod = i.pvipvempparcod and p.pvcliparcod = p_cliente
                                and x.pviprocod = i.pviprocod and x.pviuvecod = i.pviuvecod
                                and (p.pvsta not in ('EX', 'AP') or p.pvcod = i.pvipvcod)
                                and p.pvcadhorario::date between current_date - rv.restrvendadias and current_date) h on true
         where i.pvipvcod = p_pedido and i.pvipvempparcod = p_empresa
         order by i.pviseq
    loop
        v_estoque := coalesce((v_livre ->> r.pviprocod::text)::numeric, 0);
        v_disponivel := trunc(v_estoque / r.mult);
        if v_disponivel >= r.pviqtde then
            v_atendida := r.pviqtde;
        elsif v_estoque >= 0 then
            v_atendida := greatest(v_disponivel, 0);
        elsif p_trava then
            v_atendida := 0;
        else
            v_atendida := r.pviqtde;
        end if;
        if v_atendida < r.pviqtde then
            cortados := true;
            linhas := linhas || r.pviseq;
        end if;
        v_estoque := v_estoque - v_atendida * r.mult;
        if r.limite > 0 and r.decorridos <= r.dias and r.soma >= r.limite then
            v_cortada := greatest(v_atendida - (r.soma - r.limite), 0);
            if v_cortada < v_atendida then
                restricao := true;
            end if;
            v_estoque := v_estoque + (v_atendida - v_cortada) * r.mult;
            v_atendida := v_cortada;
        end if;
        v_livre := jsonb_set(v_livre, array[r.pviprocod::text], to_jsonb(v_estoque));
        v_seqs := v_seqs || r.pviseq;
        v_qtdes := v_qtdes || v_atendida;
        vl_pedido := vl_pedido + round(r.pviqtde * r.pvivlven, 2);
        vl_atendido := vl_atendido + round(v_atendida * r.pvivlven, 2);
    end loop;
    update pvi set pviqtdeate = v.q, pviqtdeatecar = v.q, pvivltotal = round(v.q * pvivlven, 2)
      from unnest(v_seqs, v_qtdes) as v(seq, q)
     where pvipvcod = p_pedido and pvipvempparcod = p_empresa and pviseq = v.seq
       and (pviqtdeate is distinct from v.q or pviqtdeatecar is distinct from v.q
            or pvivltotal is distinct from round(v.q * pvivlven, 2));
end;
$$;
