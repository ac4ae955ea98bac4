-- Available credit of a party in a company: its credit limit less what it owes on open
-- receivable titles of that company and the value of its orders not yet invoiced there.
-- A party without a customer row has no limit (0). Never negative-free: a customer over its
-- limit gets a negative figure, which the windows show as it is.
create or replace function f_calc_clilimdisp(p_emp integer, p_parcod integer)
returns numeric
language sql stable
as $$
    select coalesce((select c.clilim from cli c where c.cliparcod = p_parcod), 0)
         - coalesce((select sum(d.docv) from doc d
                      where d.docdevparcod = p_parcod
                        and d.docempparcod = p_emp
                        and d.doctipo in ('CRC', 'CRO')
                        and d.docsta not in ('EX', 'RN', 'BA')
                        and d.docdbai is null), 0)
         - coalesce((select sum(p.pvvltotal) from pv p
                      where p.pvcliparcod = p_parcod
                        and p.pvempparcod = p_emp
                        and p.pvsta not in ('FT', 'EX', 'RJ', 'RE')), 0);
$$;
