-- Charges of a late receivable for the receivables view (sd.vw_creceb): interest ('J') or the
-- value brought up to date ('M'), as f_calc_juros_total gives them. The view's migration
-- created a first form so the view could be built before the server functions are installed;
-- this file is the function's body from then on.
create or replace function f_creceb_juros(p_emp integer, p_dvenc timestamp, p_valor numeric, p_tipo text, p_dpag timestamp)
returns numeric
language plpgsql stable
as $$
begin
    return f_calc_juros_total(p_emp, p_dvenc, p_valor, p_tipo, p_dpag);
end;
$$;
