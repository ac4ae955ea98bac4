-- Quantity of a product available in a company, in units of one of its packagings (named by
-- its code or, for the order rules, by its segment in that company), truncated. Under an
-- operation of status 'C' (fiscal only) the accounting stock counts; otherwise the physical
-- stock less reserved, blocked, pending and divergent quantities and, for a product kept in
-- batches (estusacontrolelote 'S'), less the stock of its expired batches, which invoicing
-- never draws (f_apontar_lote). The purpose argument (such as 'VE') does not change the figure.
create or replace function f_qtdedisp(p_procod integer, p_ssegcod integer, p_empparcod integer, p_tipo text, p_finalidade text)
returns numeric
language sql stable
as $$
    select coalesce(
        (select trunc(case when p_tipo = 'C' then e.estqtdecont
                           else e.estqtde - e.estqtderes - e.estqtdebloq - e.estqtdepend - e.estqtdediverg
                                - case when e.estusacontrolelote = 'S' then
                                      coalesce((select sum(greatest(l.estloteqtde, 0))
                                                  from estlote l join lote v on v.lotecod = l.estlotelotecod
                                                 where l.estloteempparcod = e.estempparcod and l.estloteprocod = e.estprocod
                                                   and v.lotedtvenc < current_date), 0)
                                  else 0 end end
                      / coalesce((select nullif(u.uvemult, 0) from uve u
                                  where u.uveprocod = e.estprocod
                                    and (u.uvecod = p_ssegcod
                                         or (u.uvessegcod = p_ssegcod and coalesce(u.uveestempparcod, e.estempparcod) = e.estempparcod))
                                  order by (u.uvecod = p_ssegcod) desc
                                  limit 1), 1), 0)
         from est e
         where e.estprocod = p_procod and e.estempparcod = p_empparcod),
        0);
$$;
