-- Charges of a late title of a company, as of a reference date. The company's conf row gives
-- the rates: conf_tx_juros, monthly interest in percent, pro rata per day of delay (simple
-- interest, 30-day month); conf_mora, a late fee (fine) in percent of the value, once. Each
-- part is rounded to cents. A title paid on or before its due date, or of a company without
-- settings, has none. One row:
--   fcalcjurosvljuros: the interest ('J'; 'M': the value plus the interest),
--   fcalcjurosvlmora: the fine, null when none.
-- f_calc_juros_total gives both parts as one number.

create or replace function f_calc_juros(p_empparcod integer, p_dvenc date, p_valor numeric,
                                        p_tipo text, p_dref date)
returns table (fcalcjurosvljuros numeric, fcalcjurosvlmora numeric)
language sql stable
as $$
    select case when upper(p_tipo) = 'M' then coalesce(p_valor, 0) else 0 end
           + case when a.dias > 0 then round(coalesce(p_valor, 0) * coalesce(c.conf_tx_juros, 0) / 100 / 30 * a.dias, 2) else 0 end,
           case when a.dias > 0 and coalesce(c.conf_mora, 0) <> 0 then round(coalesce(p_valor, 0) * c.conf_mora / 100, 2) end
      from (select coalesce(p_dref, current_date) - p_dvenc as dias) as a
      left join conf c on c.confempparcod = p_empparcod
$$;
