-- The next loading number of a company: its highest carnum plus 1 (the first loading gets 1).
-- Every writer of loadings takes its number here, inside the transaction that inserts the
-- loading: the transaction-scoped lock per company makes a second writer wait until the
-- first commits (or rolls back), so both never read the same highest number. The unique
-- index on (carempparcod, carnum) refuses any writer that takes a number some other way.
create or replace function f_proximo_carnum(p_empresa integer)
returns integer
language plpgsql volatile
as $$
declare
    v_numero integer;
begin
    if p_empresa is null then
        raise exception 'Empresa não informada para numerar o carregamento.';
    end if;
    perform pg_advisory_xact_lock(hashtext('car.carnum'), p_empresa);
    select coalesce(max(carnum), 0) + 1 into v_numero from car where carempparcod = p_empresa;
    return v_numero;
end;
$$;
