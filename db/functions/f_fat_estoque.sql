-- Invoicing of an order, step 6: the stock movement of every item out of the company's stock
-- (f_insert_estmv), unless the operation moves no stock; in product order, the order every
-- writer of est takes the stock rows in.
create or replace function f_fat_estoque(p_nfcod integer)
returns void
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    h record;
begin
    select nf.*, coalesce(o.opnf_nao_mov_est, 'S') as naomove, o.opnfsta
      into h from nf left join opnf o on o.opnfcod = nf.nfopnfcod where nf.nfcod = p_nfcod;
    if h.naomove = 'S' then
        return;
    end if;
    perform f_insert_estmv(h.nfempparcod, i.nfiprocod, i.nfiuvecod, i.nfiuvedes, i.nfiuveun, i.nfiuvemult, 'S',
                           h.opnfsta, i.nfiqtde, 'FATURAMENTO', format('NF %s/%s - PEDIDO %s', h.nfnum, h.nfserie, h.nfpvcod),
                           p_nfcod, h.nfcadusuparcod, h.nfparcod, h.nfopnfcod, 'NF')
      from nfi i where i.nfinfcod = p_nfcod order by i.nfiprocod, i.nfiseq;
end;
$$;
