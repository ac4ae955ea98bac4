-- The first and last day of the month of a date.
create or replace function f_data(p_data date)
returns table (fdtprimeirodiames date, fdtultimodiames date)
language sql immutable
as $$
    select cast(date_trunc('month', p_data) as date),
           cast(date_trunc('month', p_data) + interval '1 month' - interval '1 day' as date)
$$;
