-- A value rounded to n decimals with halves going to the even digit (12.345 -> 12.34,
-- 12.355 -> 12.36).
create or replace function f_arredondar_par(p_valor numeric, p_casas integer)
returns numeric
language sql immutable as $$
    select case
        when abs(p_valor * 10 ^ p_casas - trunc(p_valor * 10 ^ p_casas)) = 0.5
        then (trunc(p_valor * 10 ^ p_casas) + case when trunc(p_valor * 10 ^ p_casas)::numeric % 2 = 0 then 0
                                                   else sign(p_valor) end) / 10 ^ p_casas
        else round(p_valor, p_casas)
    end::numeric
$$;
