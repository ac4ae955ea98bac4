-- Invoicing of an order, step 6: the stock movement of every item out of the company's stock,
-- unless the operation moves no stock; in product order, the order every writer of est takes
-- the stock rows in. The caller holds the stock rows already (f_realizar_faturamento). When
-- every item's product has its stock row and a movement of at most four decimal places, as
-- almost always (f_fat_estoque_simples), the movements are one statement (f_fat_estoque_lancar):
-- each product's row moved once by its items' sum and one movement row per item with the
-- balance before it, as f_estmv_lancar writes them one by one (the stock rows are held for
-- less than half the time); otherwise each item goes through f_insert_estmv.
-- Whether an invoice's movements go in one statement (f_fat_estoque_lancar): its operation
-- moves the physical or fiscal stock, and every item has a quantity, its product's stock row
-- and a movement of at most four decimal places. Asked before the stock rows are taken: a row
-- that went missing meanwhile is caught by the statement itself.
create or replace function f_fat_estoque_simples(p_nfcod integer)
returns boolean
language plpgsql stable
-- kept plan: a SQL function of a FROM is planned again at every call
set plan_cache_mode = force_generic_plan
as $$
begin
    return (select coalesce(o.opnf_nao_mov_est, 'S') <> 'S'
           and coalesce(nullif(upper(trim(o.opnfsta)), ''), 'GC') in ('G', 'C', 'GC')
           and not exists (select 1 from nfi i
                             left join est e on e.estempparcod = nf.nfempparcod and e.estprocod = i.nfiprocod
                            where i.nfinfcod = nf.nfcod
                              and (i.nfiqtde is null or i.nfiqtde <= 0 or e.estprocod is null
                                   or i.nfiqtde * coalesce(nullif(i.nfiuvemult, 0), 1)
                                      <> round(i.nfiqtde * coalesce(nullif(i.nfiuvemult, 0), 1), 4)))
      from nf left join opnf o on o.opnfcod = nf.nfopnfcod
     where nf.nfcod = p_nfcod);
end;
$$;

-- The movements of an invoice that f_fat_estoque_simples accepts, in one statement, its stock
-- rows held by the caller. With p_reserva (the order's products, whose marks
-- f_reservar_diferenca_cabe found none to stop it) the same update of each stock row also
-- moves its reserved stock by the reserving orders' change not yet counted, as
-- f_reservar_diferenca does: each busy row is written once for both. A movement short of its
-- items (a stock row deleted meanwhile) raises, and the invoice with it.
create or replace function f_fat_estoque_lancar(p_nfcod integer, p_reserva integer[] default null)
returns void
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    h record;
    v_sta text;
    v_itens integer;
    v_lancados integer;
begin
    select nf.nfempparcod, nf.nfnum, nf.nfserie, nf.nfpvcod, nf.nfopnfcod, nf.nfcadusuparcod, nf.nfparcod, o.opnfsta
      into h from nf left join opnf o on o.opnfcod = nf.nfopnfcod where nf.nfcod = p_nfcod;
    v_sta := coalesce(nullif(upper(trim(h.opnfsta)), ''), 'GC');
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
    ), contadas as (
        -- the reserving orders' change not yet counted (f_reservar_diferenca)
        update est_servido_pedido s set esptransacao = null
         where p_reserva is not null and s.espempparcod = h.nfempparcod and s.espprocod = any (p_reserva)
           and s.esptransacao is not null
        returning s.espprocod, s.espqtde
    ), mudanca as (
        select coalesce(t.produto, d.produto) as produto, coalesce(t.base, 0) as base, coalesce(d.qtde, 0) as reserva
          from (select t.produto, sum(t.base) as base from itens t group by t.produto) t
          full join (select c.espprocod as produto, sum(c.espqtde) as qtde from contadas c group by c.espprocod) d
            on d.produto = t.produto
    ), gravado as (
        update est e
           set estqtde = e.estqtde - case when v_sta in ('G', 'GC') then m.base else 0 end,
               estqtdecont = coalesce(e.estqtdecont, 0) - case when v_sta in ('C', 'GC') then m.base else 0 end,
               estqtderes = case when m.reserva <> 0 then coalesce(e.estqtderes, 0) + m.reserva else e.estqtderes end
          from mudanca m
         where e.estempparcod = h.nfempparcod and e.estprocod = m.produto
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
    get diagnostics v_lancados = row_count;
    select count(*) into v_itens from nfi i where i.nfinfcod = p_nfcod;
    if v_lancados <> v_itens then
        raise exception 'Estoque da empresa %: a nota % tem % itens e só % movimentos.', h.nfempparcod, p_nfcod, v_itens, v_lancados;
    end if;
end;
$$;

create or replace function f_fat_estoque(p_nfcod integer)
returns void
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    h record;
begin
    if f_fat_estoque_simples(p_nfcod) then
        perform f_fat_estoque_lancar(p_nfcod);
        return;
    end if;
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
