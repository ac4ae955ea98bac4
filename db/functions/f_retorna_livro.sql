-- Price book of an order from its sales representative, customer and company, 0 when none:
-- the representative's special book (rca.rcalpcod) when it is active and belongs to that
-- company or to none, else the customer's book (f_livro_do_cliente). Without a company: the
-- representative's sales-force company, and for a representative without one the customer's
-- book without company. The order's price explanation names the book by the same rule: the
-- book and its step (0 the representative's, else the step of f_livro_do_cliente_origem).
create or replace function f_retorna_livro_origem(p_rca integer, p_cli integer, p_emp integer default null)
returns table (livro integer, passo integer)
language sql stable as $$
    with e as (
        select coalesce(p_emp, (select r.rca_fv_empparcod from rca r where r.rcaparcod = p_rca and coalesce(r.rca_fv_empparcod, 0) > 0)) as emp
    )
    select x.livro, x.passo from (
        select l.lpcod as livro, 0 as passo from rca r join lp l on l.lpcod = r.rcalpcod, e
         where r.rcaparcod = p_rca and l.lpsta = 'A' and (e.emp is null or coalesce(l.lpempparcod, e.emp) = e.emp)
        union all
        select o.livro, o.passo from e, f_livro_do_cliente_origem(p_cli, e.emp) o
    ) x order by x.passo limit 1
$$;

-- The book alone. PL/pgSQL keeps the plan of its statement for the session: as a SQL function
-- (never inlined, its body holds a subquery) it planned the whole rule again at every call, the
-- better part of a millisecond for each order read, item priced and approval recorded.
drop function if exists f_retorna_livro(integer, integer);
create or replace function f_retorna_livro(p_rca integer, p_cli integer, p_emp integer default null)
returns integer
language plpgsql stable as $$
begin
    return coalesce((select o.livro from f_retorna_livro_origem(p_rca, p_cli, p_emp) o), 0);
end
$$;
