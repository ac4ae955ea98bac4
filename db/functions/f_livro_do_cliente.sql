-- Price book of a customer in a company, 0 when none: the customer's book for that company
-- (clilp), else its own book (cli.clilpcod), else the book of its locality (loc.loclpcod);
-- a book counts only when it is active and belongs to that company or to none.
-- Without a company (windows that have none at hand): the customer's own book, else its
-- locality's, else its book of the lowest company code.
-- The book and the step of the rule that chose it (1 the customer's book for the company, 2 its
-- own book, 3 its locality's, 4 its book of the lowest company code); no row when none. The
-- price explanation of the order windows names the step, so book and explanation agree.
create or replace function f_livro_do_cliente_origem(p_cli integer, p_emp integer default null)
returns table (livro integer, passo integer)
language sql stable as $$
    select x.livro, x.passo from (
        select l.lpcod as livro, 1 as passo from clilp c join lp l on l.lpcod = c.clilplpcod
         where p_emp is not null and c.clilpcliparcod = p_cli and c.clilpempparcod = p_emp
           and l.lpsta = 'A' and coalesce(l.lpempparcod, p_emp) = p_emp
        union all
        select l.lpcod, 2 from cli c join lp l on l.lpcod = c.clilpcod
         where c.cliparcod = p_cli and l.lpsta = 'A' and (p_emp is null or coalesce(l.lpempparcod, p_emp) = p_emp)
        union all
        select l.lpcod, 3 from cli c join loc o on o.loccod = c.cliloccod join lp l on l.lpcod = o.loclpcod
         where c.cliparcod = p_cli and l.lpsta = 'A' and (p_emp is null or coalesce(l.lpempparcod, p_emp) = p_emp)
        union all
        (select l.lpcod, 4 from clilp c join lp l on l.lpcod = c.clilplpcod
          where p_emp is null and c.clilpcliparcod = p_cli and l.lpsta = 'A' order by c.clilpempparcod limit 1)
    ) x order by x.passo limit 1
$$;

drop function if exists f_livro_do_cliente(integer);
create or replace function f_livro_do_cliente(p_cli integer, p_emp integer default null)
returns integer
language plpgsql stable as $$
begin
    return coalesce((select o.livro from f_livro_do_cliente_origem(p_cli, p_emp) o), 0);
end;
$$;
