-- Price book of a customer in a company, 0 when none: the customer's book for that company
-- (clilp), else its own book (cli.clilpcod), else the book of its locality (loc.loclpcod);
-- a book counts only when it is active and belongs to that company or to none.
-- Without a company (windows that have none at hand): the customer's own book, else its
-- locality's, else its book of the lowest company code.
drop function if exists f_livro_do_cliente(integer);
create or replace function f_livro_do_cliente(p_cli integer, p_emp integer default null)
returns integer
language sql stable as $$
    select coalesce(
        case when p_emp is not null then
            (select l.lpcod from clilp c join lp l on l.lpcod = c.clilplpcod
              where c.clilpcliparcod = p_cli and c.clilpempparcod = p_emp
                and l.lpsta = 'A' and coalesce(l.lpempparcod, p_emp) = p_emp)
        end,
        (select l.lpcod from cli c join lp l on l.lpcod = c.clilpcod
          where c.cliparcod = p_cli and l.lpsta = 'A' and (p_emp is null or coalesce(l.lpempparcod, p_emp) = p_emp)),
        (select l.lpcod from cli c join loc o on o.loccod = c.cliloccod join lp l on l.lpcod = o.loclpcod
          where c.cliparcod = p_cli and l.lpsta = 'A' and (p_emp is null or coalesce(l.lpempparcod, p_emp) = p_emp)),
        case when p_emp is null then
            (select l.lpcod from clilp c join lp l on l.lpcod = c.clilplpcod
              where c.clilpcliparcod = p_cli and l.lpsta = 'A' order by c.clilpempparcod limit 1)
        end,
        0)
$$;
