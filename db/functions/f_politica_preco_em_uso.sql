-- The in-use probes of the pricing registers: the first order not excluded (of any company)
-- whose item points to a quantity-discount policy (f_descqtde_em_uso) or to a promotion
-- (f_promocao_em_uso). The statement is planned for the code at each call (dynamic SQL), so
-- it always walks the partial index of the reference, however many items the most used codes
-- have; a code of 0 or less is never in use.
create or replace function f_descqtde_em_uso(p_dqcod integer)
returns table (pvcod integer, pvcliparcod integer, pardes varchar, procod integer, prodes varchar)
language plpgsql stable as $$
begin
    if coalesce(p_dqcod, 0) <= 0 then
        return;
    end if;
    return query execute
        'select pv.pvcod, pv.pvcliparcod, par.pardes::varchar, pro.procod, pro.prodes::varchar
           from pvi join pv on pv.pvcod = pvi.pvipvcod and pv.pvempparcod = pvi.pvipvempparcod
           join par on par.parcod = pv.pvcliparcod
           join pro on pro.procod = pvi.pviprocod
          where pvi.pvidescqtdecod = $1 and pvi.pvidescqtdecod > 0 and pv.pvsta <> ''EX''
          limit 1'
        using p_dqcod;
end;
$$;

create or replace function f_promocao_em_uso(p_promcod integer)
returns integer
language plpgsql stable as $$
declare
    v_pv integer;
begin
    if coalesce(p_promcod, 0) <= 0 then
        return null;
    end if;
    execute 'select pvipvcod from pv join pvi on pvcod = pvipvcod and pvempparcod = pvipvempparcod and pvsta <> ''EX''
              where pvipromcod = $1 and pvipromcod > 0 limit 1'
       into v_pv using p_promcod;
    return v_pv;
end;
$$;
