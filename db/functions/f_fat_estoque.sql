-- Invoicing of an order, step 6: the stock movement of every item out of the company's stock,
-- unless the operation moves no stock; in product order, the order every writer of est takes
-- the stock rows in. The caller holds the stock rows already (f_realizar_faturamento). When
-- every item's product has its stock row and a movement of at most four decimal places, as
-- almost always, the movements are one statement: each product's row moved once by its items'
-- sum and one movement row per item with the balance before it, as f_estmv_lancar writes them
-- one by one (the stock rows are held for less than half the time); otherwise each item goes
-- through f_insert_estmv.
create or replace function f_fat_estoque(p_nfcod integer)
returns void
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    h record;
    v_sta text;
begin
    select nf.*, coalesce(o.opnf_nao_mov_est, 'S') as naomove, o.opnfsta
      into h from nf left join opnf o on o.opnfcod = nf.nfopnfcod where nf.nfcod = p_nfcod;
    if h.naomove = 'S' then
        return;
    end if;
    v_sta := coalesce(nullif(upper(trim(h.opnfsta)), ''), 'GC');
    if v_sta in ('G', 'C', 'GC')
       and not exists (select 1 from nfi i
                         left join est e on e.estempparcod = h.nfempparcod and e.estprocod = i.nfiprocod
                        where i.nfinfcod = p_nfcod
                          and (i.nfiqtde is null or i.nfiqtde <= 0 or e.estprocod is null
                               or i.nfiqtde * coalesce(nullif(i.nfiuvemult, 0), 1)
                                  <> round(i.nfiqtde * coalesce(nullif(i.nfiuvemult, 0), 1), 4))) then
        with itens as (
            select i.nfiprocod as produto, i.nfiseq, i.nfiqtde as qtde, coalesce(nullif(i.nfiuvemult, 0), 1) as mult,
                   i.nfiuvecod, i.nfiuvedes, i.nfiuveun,
                   i.nfiqtde * coalesce(nullif(i.nfiuvemult, 0), 1) as base,
                   -- what the product's items from this one on take out: the balance before
                   -- this item is the balance after all of them plus that
                   sum(i.nfiqtde * coalesce(nullif(i.nfiuvemult, 0), 1))
                       over (partition by i.nfiprocod order by i.nfiseq desc rows between unbounded preceding and current row) as daqui
              from nfi i
             where i.nfinfcod = p_nfcod
        ), total as (
            select t.produto, sum(t.base) as base from itens t group by t.produto
        ), gravado as (
            update est e
               set estqtde = e.estqtde - case when v_sta in ('G', 'GC') then t.base else 0 end,
                   estqtdecont = coalesce(e.estqtdecont, 0) - case when v_sta in ('C', 'GC') then t.base else 0 end
              from total t
             where e.estempparcod = h.nfempparcod and e.estprocod = t.produto
            returning e.estprocod, case when v_sta = 'C' then coalesce(e.estqtdecont, 0) else e.estqtde end as depois
        )
        insert into estmv (estmvprocod, estmvempparcod, estmvnatcod, estmvqtde, estmvuvemult, estmvestqtde, estmvesp,
                           estmvtipo, estmvhistorico, estmvrotina, estmvdoccod, estmvopnfcod, estmvcadusuparcod,
                           estmvcadhorario, estmvuvedes, estmvuveun, estmvuvecod, estmvparcod)
        select i.produto, h.nfempparcod, 'S', i.qtde, i.mult, round(g.depois + i.daqui, 4), v_sta, 'NF',
               left(format('NF %s/%s - PEDIDO %s', h.nfnum, h.nfserie, h.nfpvcod), 254), 'FATURAMENTO', p_nfcod,
               h.nfopnfcod, h.nfcadusuparcod, localtimestamp, left(i.nfiuvedes, 60), left(i.nfiuveun, 2), i.nfiuvecod,
               h.nfparcod
          from itens i
          join gravado g on g.estprocod = i.produto
         order by i.produto, i.nfiseq;
        return;
    end if;
    perform f_insert_estmv(h.nfempparcod, i.nfiprocod, i.nfiuvecod, i.nfiuvedes, i.nfiuveun, i.nfiuvemult, 'S',
                           h.opnfsta, i.nfiqtde, 'FATURAMENTO', format('NF %s/%s - PEDIDO %s', h.nfnum, h.nfserie, h.nfpvcod),
                           p_nfcod, h.nfcadusuparcod, h.nfparcod, h.nfopnfcod, 'NF')
      from nfi i where i.nfinfcod = p_nfcod order by i.nfiprocod, i.nfiseq;
end;
$$;
