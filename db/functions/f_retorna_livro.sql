-- Price book of an order from its sales representative, customer and company, 0 when none:
-- the representative's special book (rca.rcalpcod) when it is active and belongs to that
-- company or to none, else the customer's book (f_livro_do_cliente). Without a company: the
-- representative's sales-force company, and for a representative without one the customer's
-- book without company. The order's price explanation names the book by the same rule.
drop function if exists f_retorna_livro(integer, integer);
create or replace function f_retorna_livro(p_rca integer, p_cli integer, p_emp integer default null)
returns integer
language sql stable as $$
    with e as (
        select coalesce(p_emp, (select r.rca_fv_empparcod from rca r where r.rcaparcod = p_rca and coalesce(r.rca_fv_empparcod, 0) > 0)) as emp
    )
    select coalesce(
        (select l.lpcod from rca r join lp l on l.lpcod = r.rcalpcod, e
          where r.rcaparcod = p_rca and l.lpsta = 'A' and (e.emp is null or coalesce(l.lpempparcod, e.emp) = e.emp)),
        (select f_livro_do_cliente(p_cli, e.emp) from e),
        0)
$$;
