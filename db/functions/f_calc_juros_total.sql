-- A late title's charges as one number, from f_calc_juros: 'J' the interest plus the fine,
-- 'M' the value plus both; as of the payment date, today when none is given.
create or replace function f_calc_juros_total(p_empparcod integer, p_dvenc timestamp, p_valor numeric,
                                              p_tipo text, p_dpag timestamp default null)
returns numeric
language sql stable
as $$
    select case when upper(p_tipo) = 'M' then coalesce(p_valor, 0) else 0 end
           + coalesce(j.fcalcjurosvljuros, 0) + coalesce(j.fcalcjurosvlmora, 0)
      from f_calc_juros(p_empparcod, p_dvenc::date, p_valor, 'J', coalesce(p_dpag::date, current_date)) as j
$$;
