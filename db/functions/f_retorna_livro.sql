-- Price book of an order from its sales representative and customer, 0 when none: the
-- customer's book (f_livro_do_cliente) in the representative's sales-force company, or, for a
-- representative without one, the customer's book without company.
create or replace function f_retorna_livro(p_rca integer, p_cli integer)
returns integer
language sql stable as $$
    select f_livro_do_cliente(p_cli, (select r.rca_fv_empparcod from rca r where r.rcaparcod = p_rca and coalesce(r.rca_fv_empparcod, 0) > 0))
$$;
