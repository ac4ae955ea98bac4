-- two functions in one file: the first writes the stock, the second only reads it
create or replace function f_baixar(p_emp integer, p_pro integer, p_qtde numeric) returns void
language sql as $$
    update est set estqtde = estqtde - p_qtde where estempparcod = p_emp and estprocod = p_pro;
$$;

create or replace function f_saldo(p_emp integer, p_pro integer) returns numeric
language plpgsql as $f$
begin
    perform f_reservar(p_emp, p_pro, 0);
    return (select estqtde from est where estempparcod = p_emp and estprocod = p_pro);
end
$f$;
