-- Days late of a finance document: (settlement date, due date, payment date). Open (no
-- settlement date): today minus the due date; settled: the payment date (the settlement
-- date when none) minus the due date; never below 0, 0 without a due date.
create or replace function f_atraso(p_dbai timestamp, p_dvenc timestamp, p_dpag timestamp)
returns integer
language sql stable
as $$
    select case
               when p_dvenc is null then 0
               when p_dbai is null then greatest(current_date - p_dvenc::date, 0)
               else greatest(coalesce(p_dpag, p_dbai)::date - p_dvenc::date, 0)
           end
$$;
