-- Blocked stock of a company: est.estqtdebloq of every product becomes the base quantity
-- received on the company's entry invoices still awaiting the entry update ("NA") whose
-- operation blocks stock (opnfbloqest "S"); a product with none gets 0. A transfer passes the
-- receiving branch. Run after a save that changes entry invoices; calls for one company queue
-- on the company's advisory lock (17104), taken before any stock row.
-- The sums per product go into one map first, then each stock row of the company is read once,
-- by its key, and written only when its figure changes: a join of the company's stock rows with
-- themselves was planned as a loop over the rows for every row (a branch of a few hundred
-- products read some 700 000 pages for one transfer).
create or replace function f_tratar_bloqueada(p_empresa integer)
returns void
language plpgsql volatile as $$
declare
    v_mapa jsonb;
begin
    perform pg_advisory_xact_lock(17104, p_empresa);
    select coalesce(jsonb_object_agg(b.procod::text, b.qtde), '{}')
      into v_mapa
      from (select i.nfiprocod as procod, sum(i.nfiqtde * coalesce(nullif(i.nfiuvemult, 0), 1)) as qtde
              from nf n
              join opnf o on o.opnfcod = n.nfopnfcod
              join nfi i on i.nfinfcod = n.nfcod
             where n.nfempparcod = p_empresa and n.nfsta = 'NA' and o.opnfnat = 'E' and o.opnfbloqest = 'S'
               and i.nfiprocod is not null
             group by i.nfiprocod) b;
    -- the rows that change, locked in ascending product order (the lock order of every writer
    -- of est) before they are written
    perform 1 from est e
      where e.estempparcod = p_empresa
        and e.estqtdebloq is distinct from coalesce((v_mapa ->> e.estprocod::text)::numeric, 0)
      order by e.estprocod
        for update;
    update est e
       set estqtdebloq = coalesce((v_mapa ->> e.estprocod::text)::numeric, 0)
     where e.estempparcod = p_empresa
       and e.estqtdebloq is distinct from coalesce((v_mapa ->> e.estprocod::text)::numeric, 0);
end;
$$;
