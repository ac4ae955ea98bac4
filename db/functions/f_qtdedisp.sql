-- Quantity of a product available for sale in a company, in units of one of its packagings:
-- stock less reserved and blocked, divided by the packaging's multiple. The kind of stock
-- and the purpose (such as 'GC', 'VE') do not change the figure yet.
create or replace function f_qtdedisp(p_procod integer, p_ssegcod integer, p_empparcod integer, p_tipo text, p_finalidade text)
returns numeric
language sql stable
as $$
    select coalesce(
        (select trunc((e.estqtde - e.estqtderes - e.estqtdebloq)
                      / coalesce((select nullif(u.uvemult, 0) from uve u
                                  where u.uveestprocod = e.estprocod and u.uveestempparcod = e.estempparcod
                                    and u.uvessegcod = p_ssegcod
                                  limit 1), 1), 4)
         from est e
         where e.estprocod = p_procod and e.estempparcod = p_empparcod),
        0);
$$;
