-- Blocked stock of a company: est.estqtdebloq of every product becomes the base quantity
-- received on the company's entry invoices still awaiting the entry update ("NA") whose
-- operation blocks stock (opnfbloqest "S"); a product with none gets 0. A transfer passes the
-- receiving branch. Run after a save that changes entry invoices; calls for one company queue
-- on the reservation lock.
create or replace function f_tratar_bloqueada(p_empresa integer)
returns void
language plpgsql volatile as $$
begin
    perform pg_advisory_xact_lock(17104, p_empresa);
    with bloqueado as (
        select i.nfiprocod as procod, sum(i.nfiqtde * coalesce(nullif(i.nfiuvemult, 0), 1)) as qtde
          from nf n
          join opnf o on o.opnfcod = n.nfopnfcod
          join nfi i on i.nfinfcod = n.nfcod
         where n.nfempparcod = p_empresa and n.nfsta = 'NA' and o.opnfnat = 'E' and o.opnfbloqest = 'S'
         group by i.nfiprocod
    )
    update est s set estqtdebloq = coalesce(b.qtde, 0)
      from est e
      left join bloqueado b on b.procod = e.estprocod
     where e.estempparcod = p_empresa and s.estempparcod = e.estempparcod and s.estprocod = e.estprocod
       and s.estqtdebloq is distinct from coalesce(b.qtde, 0);
end;
$$;
