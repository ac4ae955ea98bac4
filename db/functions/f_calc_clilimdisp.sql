-- Available credit of a party in a company: its credit limit less what it owes and what its
-- open orders hold there.
--   a customer: cli.clilim less its open receivable titles of the company and its orders not
--   yet invoiced there;
--   a sales representative standing as guarantor (a party with an rca row and no customer
--   row): rca.rcalim less the orders it guarantees (pvavalparcod) not yet invoiced there.
-- A party with neither row has no limit (0). A party over its limit gets a negative figure,
-- which the windows show as it is.
create or replace function f_calc_clilimdisp(p_emp integer, p_parcod integer)
returns numeric
language sql stable
as $$
    select case
           when exists (select 1 from cli c where c.cliparcod = p_parcod) then
               coalesce((select c.clilim from cli c where c.cliparcod = p_parcod), 0)
             - coalesce((select sum(d.docv) from doc d
                          where d.docdevparcod = p_parcod
                            and d.docempparcod = p_emp
                            and d.doctipo in ('CRC', 'CRO')
                            and d.docsta not in ('EX', 'RN', 'BA')
                            and d.docdbai is null), 0)
             - coalesce((select sum(p.pvvltotal) from pv p
                          where p.pvcliparcod = p_parcod
                            and p.pvempparcod = p_emp
                            and p.pvsta not in ('FT', 'EX', 'RJ', 'RE')), 0)
           when exists (select 1 from rca r where r.rcaparcod = p_parcod) then
               coalesce((select r.rcalim from rca r where r.rcaparcod = p_parcod), 0)
             - coalesce((select sum(p.pvvltotal) from pv p
                          where p.pvavalparcod = p_parcod
                            and p.pvempparcod = p_emp
                            and p.pvsta not in ('FT', 'EX', 'RJ', 'RE')), 0)
           else 0
           end;
$$;
