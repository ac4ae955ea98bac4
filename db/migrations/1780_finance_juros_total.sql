-- The charges of a late title as one number have their own name, f_calc_juros_total; the
-- form of f_calc_juros told apart only by its timestamp dates goes. The receivables view's
-- wrapper calls the new name (resolved when called, so the function file may come later).
create or replace function f_creceb_juros(p_emp integer, p_dvenc timestamp, p_valor numeric, p_tipo text, p_dpag timestamp)
returns numeric
language plpgsql stable
as $$
begin
    return f_calc_juros_total(p_emp, p_dvenc, p_valor, p_tipo, p_dpag);
end;
$$;
drop function if exists f_calc_juros(integer, timestamp, numeric, text, timestamp);
