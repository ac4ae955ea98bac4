-- Invoicing of an order, step 3: the batches of every item, each with its batch stock
-- movement: the batches the order item was loaded from (pvilote, their loaded quantities), else
-- earliest validity first (f_apontar_lote); the item keeps its batch numbers as text. A
-- product whose stock is kept by batch (estusacontrolelote "S") must be served whole by its
-- batches (SQLSTATE ZV201 otherwise). An operation that moves no stock draws no batch.
-- Whether an invoice draws any batch: a product of its items kept by batch, or with a batch in
-- stock, or an order item loaded from batches. The cashier's invoice asks it before it takes
-- its stock rows.
create or replace function f_fat_ha_lotes(p_nfcod integer)
returns boolean
language plpgsql stable
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
begin
    return exists (select 1 from nfi n
                     join est e on e.estempparcod = n.nfinfempparcod and e.estprocod = n.nfiprocod
                    where n.nfinfcod = p_nfcod and e.estusacontrolelote = 'S')
        or exists (select 1 from nfi n
                     join estlote b on b.estloteempparcod = n.nfinfempparcod and b.estloteprocod = n.nfiprocod
                    where n.nfinfcod = p_nfcod and (b.estloteqtde > 0 or b.estloteqtde - coalesce(b.estloteqtdepend, 0) > 0))
        or exists (select 1 from nf h
                     join pvilote p on p.pvilotepvipvcod = h.nfpvcod and p.pvilotepvempparcod = h.nfempparcod
                    where h.nfcod = p_nfcod and p.pviloteqtdeatecar > 0);
end;
$$;
create or replace function f_fat_lotes(p_nfcod integer)
returns void
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    h record;
    i record;
    l record;
    v_falta numeric;
    v_lotes text;
begin
    -- most invoices have no product kept by batch nor any batch to draw: one look at the
    -- items, and nothing more
    if not f_fat_ha_lotes(p_nfcod) then
        return;
    end if;
    select nf.*, coalesce(o.opnf_nao_mov_est, 'S') as naomove, o.opnfsta
      into h from nf left join opnf o on o.opnfcod = nf.nfopnfcod where nf.nfcod = p_nfcod;
    if h.naomove = 'S' then
        return;
    end if;
    for i in select n.*, coalesce(e.estusacontrolelote, 'N') as controla,
                    -- whether the product has any batch with stock (else there is nothing to draw)
                    exists (select 1 from estlote b where b.estloteempparcod = h.nfempparcod and b.estloteprocod = n.nfiprocod
                               and (b.estloteqtde > 0 or b.estloteqtde - coalesce(b.estloteqtdepend, 0) > 0)) as tem_lote,
                    -- whether the order item was loaded from batches of its own (then those are drawn)
                    exists (select 1 from pvilote p where p.pvilotepvipvcod = h.nfpvcod and p.pvilotepvempparcod = h.nfempparcod
                               and p.pviloteprocod = n.nfiprocod and p.pviloteuvecod = n.nfiuvecod
                               and p.pviloteqtdeatecar > 0) as carregado
               from nfi n
               left join est e on e.estempparcod = h.nfempparcod and e.estprocod = n.nfiprocod
              where n.nfinfcod = p_nfcod order by n.nfiseq loop
        v_falta := i.nfipqtde;
        v_lotes := null;
        for l in select p.pvilotelotecod as faplotecod, coalesce(b.lotepartida, p.pvilotelotecod::text)::varchar as faplotepartida,
                        p.pviloteqtdeatecar * coalesce(nullif(i.nfiuvemult, 0), 1) as faploteqtdeate
                   from pvilote p left join lote b on b.lotecod = p.pvilotelotecod
                  where i.carregado
                    and p.pvilotepvipvcod = h.nfpvcod and p.pvilotepvempparcod = h.nfempparcod
                    and p.pviloteprocod = i.nfiprocod and p.pviloteuvecod = i.nfiuvecod and p.pviloteqtdeatecar > 0
                 union all
                 select a.faplotecod, a.faplotepartida, a.faploteqtdeate
                   from f_apontar_lote(h.nfempparcod, i.nfiprocod, i.nfipqtde) a
                  where not i.carregado and i.tem_lote and a.faploteqtdeate > 0 loop
            insert into nfilote (nfilotenfcod, nfilotenfempparcod, nfilotenfparcod, nfilotenfnum, nfilotenfserie,
                                 nfiloteprocod, nfiloteuvecod, nfiloteuvedes, nfiloteuveun, nfiloteuvemult,
                                 nfilotelotecod, nfiloteqtde, nfilotepuvecod, nfilotepqtde, nfiltuvessegcod,
                                 nfiltuvemult, nfilotecadusuparcod, nfilotecadhorario)
            values (p_nfcod, h.nfempparcod, h.nfparcod, h.nfnum, h.nfserie, i.nfiprocod, i.nfiuvecod, i.nfiuvedes,
                    i.nfiuveun, i.nfiuvemult, l.faplotecod, l.faploteqtdeate / coalesce(nullif(i.nfiuvemult, 0), 1),
                    i.nfipuvecod, l.faploteqtdeate, i.nfipuvessegcod, 1, h.nfcadusuparcod, h.nfcadhorario);
            perform f_insert_estlotemv(h.nfempparcod, i.nfiprocod, i.nfipuvecod, i.nfipuvedes, i.nfipuveun, 1,
                                       l.faplotecod, 'S', h.opnfsta, l.faploteqtdeate, 'FATURAMENTO',
                                       format('NF %s/%s - PEDIDO %s', h.nfnum, h.nfserie, h.nfpvcod), p_nfcod,
                                       h.nfcadusuparcod);
            v_falta := v_falta - l.faploteqtdeate;
            v_lotes := coalesce(v_lotes || ', ', '') || l.faplotepartida;
        end loop;
        if i.controla = 'S' and v_falta > 0 then
            -- its own code, ZV201: the counter's cashier tells the clerk the stock is short
            raise exception using errcode = 'ZV201',
                message = format('Produto %s sem lotes suficientes na empresa %s: faltam %s unidades.', i.nfiprocod, h.nfempparcod, v_falta);
        end if;
        if v_lotes is not null then
            update nfi set nfi_lote = left(v_lotes, 254)
             where nfinfcod = p_nfcod and nfiseq = i.nfiseq;
        end if;
    end loop;
end;
$$;
