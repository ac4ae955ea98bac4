-- The batches that serve a quantity (base units) of a product in a company: every batch with
-- stock there that has not expired, earliest validity first (then the oldest batch), each
-- serving what it holds until the quantity is served (faploteqtdeate; 0 for the batches not
-- needed). The batches' stock rows are locked, so two invoicing runs never draw the same
-- units.
create or replace function f_apontar_lote(p_empresa integer, p_produto integer, p_qtde numeric(14,4))
returns table (faploteempparcod integer, faploteprocod integer, faplotecod integer, faplotedes varchar,
               faplotepartida varchar, faplotedtfab date, faplotedtvenc date, faplotelab varchar,
               faploteqtdeped numeric, faploteqtdedisp numeric, faploteqtdeate numeric)
language plpgsql volatile as $$
begin
    perform 1 from estlote e
     where e.estloteempparcod = p_empresa and e.estloteprocod = p_produto and e.estloteqtde > 0
     order by e.estlotelotecod
       for update;
    return query
    with disp as (
        select e.estloteempparcod, e.estloteprocod, l.lotecod, l.lotedes, l.lotepartida, l.lotedtfab, l.lotedtvenc,
               l.lotelab, e.estloteqtde - coalesce(e.estloteqtdepend, 0) as qtde
          from estlote e
          join lote l on l.lotecod = e.estlotelotecod
         where e.estloteempparcod = p_empresa and e.estloteprocod = p_produto
           and e.estloteqtde - coalesce(e.estloteqtdepend, 0) > 0
           and (l.lotedtvenc is null or l.lotedtvenc >= current_date)
    ), acum as (
        select d.*, coalesce(sum(d.qtde) over (order by d.lotedtvenc nulls last, d.lotecod
                                               rows between unbounded preceding and 1 preceding), 0) as antes
          from disp d
    )
    select a.estloteempparcod, a.estloteprocod, a.lotecod, a.lotedes, a.lotepartida, a.lotedtfab, a.lotedtvenc,
           a.lotelab, p_qtde, a.qtde, greatest(least(a.qtde, p_qtde - a.antes), 0)
      from acum a
     order by a.lotedtvenc nulls last, a.lotecod;
end;
$$;
