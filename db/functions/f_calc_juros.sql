-- Charges of a late title of a company: p_tipo 'J' gives the interest, 'M' the value plus
-- the interest, as of the payment date (today when none). The company's conf row gives the
-- rates: conf_tx_juros, monthly interest in percent, pro rata per day of delay (simple
-- interest, 30-day month); conf_mora, a late fee in percent of the value, once. A title
-- paid on or before its due date, or of a company without settings, has no interest.
create or replace function f_calc_juros(p_empparcod integer, p_dvenc timestamp, p_valor numeric,
                                        p_tipo text, p_dpag timestamp default null)
returns numeric
language plpgsql stable
as $$
declare
    v_dias  integer;
    v_taxa  numeric := 0;
    v_mora  numeric := 0;
    v_juros numeric := 0;
begin
    if p_valor is null then
        return 0;
    end if;
    if p_dvenc is not null then
        v_dias := coalesce(p_dpag::date, current_date) - p_dvenc::date;
        if v_dias > 0 then
            select coalesce(conf_tx_juros, 0), coalesce(conf_mora, 0)
              into v_taxa, v_mora
              from conf
             where confempparcod = p_empparcod;
            v_juros := round(p_valor * coalesce(v_taxa, 0) / 100 / 30 * v_dias
                             + p_valor * coalesce(v_mora, 0) / 100, 2);
        end if;
    end if;
    if upper(p_tipo) = 'M' then
        return p_valor + v_juros;
    end if;
    return v_juros;
end;
$$;
