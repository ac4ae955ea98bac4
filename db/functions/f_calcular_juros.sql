-- The anticipation fee of a receivable: the value at a monthly rate (percent) over the days
-- from the anticipation date to the due date. "C" compound: value * ((1 + rate/100)^(days/30) - 1);
-- "S" (or anything else) simple: value * rate/100 * days/30. Days are calendar days between the
-- two dates (times ignored); a due date on or before the anticipation date gives 0 days and no
-- fee. The fee is rounded to cents, half away from zero. Null value or rate count as 0.
--
-- Split in two so that a list of many titles computes the compound factor once per due date:
-- f_fator_juros depends on the rate, the dates and the kind only (the days and, compound, the
-- factor (1 + rate/100)^(days/30) - 1); f_juros_pelo_fator turns it into the fee of a value.
-- f_calcular_juros is the two together.
create or replace function f_fator_juros(p_taxa numeric, p_dantecip date, p_dvenc date, p_tipo text)
returns table (fatorjurosnumdias integer, fatorjuros numeric)
language sql immutable
as $$
    select d.dias,
           case when d.dias > 0 and coalesce(p_taxa, 0) <> 0 and upper(coalesce(p_tipo, 'C')) = 'C'
                then power(1 + coalesce(p_taxa, 0) / 100.0, d.dias / 30.0) - 1
           end
      from (select greatest(coalesce(p_dvenc - p_dantecip, 0), 0) as dias) as d
$$;

create or replace function f_juros_pelo_fator(p_valor numeric, p_taxa numeric, p_dias integer, p_fator numeric, p_tipo text)
returns numeric
language sql immutable
as $$
    select case when p_dias <= 0 or coalesce(p_taxa, 0) = 0 or coalesce(p_valor, 0) = 0 then 0::numeric
                when upper(coalesce(p_tipo, 'C')) = 'C' then round(coalesce(p_valor, 0) * p_fator, 2)
                else round(coalesce(p_valor, 0) * coalesce(p_taxa, 0) / 100.0 * p_dias / 30.0, 2)
           end
$$;

create or replace function f_calcular_juros(p_valor numeric, p_taxa numeric, p_dantecip date, p_dvenc date, p_tipo text)
returns table (fcalcjurosnumdias integer, fcalcjurosvljuros numeric)
language sql immutable
as $$
    select f.fatorjurosnumdias, f_juros_pelo_fator(p_valor, p_taxa, f.fatorjurosnumdias, f.fatorjuros, p_tipo)
      from f_fator_juros(p_taxa, p_dantecip, p_dvenc, p_tipo) as f
$$;
