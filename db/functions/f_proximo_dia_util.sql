-- The date itself when it is a business day (Monday to Friday and, with p_feriados, not a
-- holiday: fixed by day and month, of that year only, the second Sunday "2D", or a movable
-- feast of feriadosmv), else the first business day after it. Same rule as the program's
-- ProximoDiaUtil.
create or replace function f_proximo_dia_util(p_data date, p_feriados boolean)
returns date
language plpgsql stable as $$
declare
    d date := p_data;
begin
    loop
        if extract(isodow from d) < 6 and not (p_feriados and (
               exists (select 1 from feriados f
                        where f.fer_mes = extract(month from d)::integer::text
                          and (f.fer_ano is null or f.fer_ano = extract(year from d)::integer::text)
                          and (f.fer_dia = extract(day from d)::integer::text
                               or (f.fer_dia = '2D' and extract(day from d)::integer
                                   = 15 - extract(isodow from date_trunc('month', d))::integer)))
               or exists (select 1 from feriadosmv m where m.fermv_data::date = d))) then
            return d;
        end if;
        d := d + 1;
    end loop;
end;
$$;
