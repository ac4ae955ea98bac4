-- Blocked stock of a company: est.estqtdebloq of each product that keeps batches there
-- becomes the stock of its expired batches (validity before today), which may not be sold.
-- Products without batches keep what other writers put there. Run after a save that moved
-- stock; calls for one company queue on the reservation lock.
create or replace function f_tratar_bloqueada(p_empresa integer)
returns void
language plpgsql volatile as $$
begin
    perform pg_advisory_xact_lock(17104, p_empresa);
    with bloqueado as (
        select e.estloteprocod as procod,
               sum(case when l.lotedtvenc < current_date then greatest(e.estloteqtde, 0) else 0 end) as qtde
          from estlote e
          join lote l on l.lotecod = e.estlotelotecod
         where e.estloteempparcod = p_empresa
         group by e.estloteprocod
    )
    update est s set estqtdebloq = b.qtde
      from bloqueado b
     where s.estempparcod = p_empresa and s.estprocod = b.procod and s.estqtdebloq is distinct from b.qtde;
end;
$$;
