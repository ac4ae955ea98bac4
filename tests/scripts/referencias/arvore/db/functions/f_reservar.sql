-- the reservation of a product
create or replace function f_reservar(p_emp integer, p_pro integer, p_qtde numeric) returns void
language sql as $$
    update est set estqtderes = estqtderes + p_qtde where estempparcod = p_emp and estprocod = p_pro;
    delete from est_pendente where estprocod = p_pro;
$$;
