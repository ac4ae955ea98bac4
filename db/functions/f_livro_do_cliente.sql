-- Price book of a customer in a company, 0 when none: the customer's book for that company
-- (clilp), else its own book (cli.clilpcod), else the book of its locality (loc.loclpcod);
-- a book counts only when it is active and belongs to that company or to none.
-- The one-argument form, for windows without a company at hand: the customer's own book,
-- else its locality's, else its book of the lowest company code.
create or replace function f_livro_do_cliente(p_cli integer, p_emp integer)
returns integer
language sql stable as $$
    select coalesce(
        (select l.lpcod from clilp c join lp l on l.lpcod = c.clilplpcod
          where c.clilpcliparcod = p_cli and c.clilpempparcod = p_emp
            and l.lpsta = 'A' and coalesce(l.lpempparcod, p_emp) = p_emp),
        (select l.lpcod from cli c join lp l on l.lpcod = c.clilpcod
          where c.cliparcod = p_cli and l.lpsta = 'A' and coalesce(l.lpempparcod, p_emp) = p_emp),
        (select l.lpcod from cli c join loc o on o.loccod = c.cliloccod join lp l on l.lpcod = o.loclpcod
          where c.cliparcod = p_cli and l.lpsta = 'A' and coalesce(l.lpempparcod, p_emp) = p_emp),
        0)
$$;

create or replace function f_livro_do_cliente(p_cli integer)
returns integer
language sql stable as $$
    select coalesce(
        (select l.lpcod from cli c join lp l on l.lpcod = c.clilpcod where c.cliparcod = p_cli and l.lpsta = 'A'),
        (select l.lpcod from cli c join loc o on o.loccod = c.cliloccod join lp l on l.lpcod = o.loclpcod
          where c.cliparcod = p_cli and l.lpsta = 'A'),
        (select l.lpcod from clilp c join lp l on l.lpcod = c.clilplpcod
          where c.clilpcliparcod = p_cli and l.lpsta = 'A' order by c.clilpempparcod limit 1),
        0)
$$;
