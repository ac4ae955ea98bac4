-- The anticipation fee of a receivable: the value at a monthly rate (percent) over the days
-- from the anticipation date to the due date. "C" compound: value * ((1 + rate/100)^(days/30) - 1);
-- "S" (or anything else) simple: value * rate/100 * days/30. Days are calendar days between the
-- two dates (times ignored); a due date on or before the anticipation date gives 0 days and no
-- fee. The fee is rounded to cents, half away from zero. Null value or rate count as 0.
create or replace function f_calcular_juros(p_valor numeric, p_taxa numeric, p_dantecip date, p_dvenc date, p_tipo text)
returns table (fcalcjurosnumdias integer, fcalcjurosvljuros numeric)
language sql immutable
as $$
    select d.dias,
           case when d.dias <= 0 or coalesce(p_taxa, 0) = 0 or coalesce(p_valor, 0) = 0 then 0::numeric
                when upper(coalesce(p_tipo, 'C')) = 'C'
                    then round(coalesce(p_valor, 0) * (power(1 + coalesce(p_taxa, 0) / 100.0, d.dias / 30.0) - 1), 2)
                else round(coalesce(p_valor, 0) * coalesce(p_taxa, 0) / 100.0 * d.dias / 30.0, 2)
           end
      from (select greatest(coalesce(p_dvenc - p_dantecip, 0), 0) as dias) as d
$$;
