-- Invoicing of an order, step 2: one item per served order line (quantity served, unit value
-- of the line), with the product's main packaging and the quantities in base units; then
-- their taxes and the header's totals (f_fat_impostos, for the customer's registered state)
-- and the weight. p_seqs: only those lines of the order (null: all), numbered from 1;
-- p_carga: the quantity served for the loading (pviqtdeatecar, at its served price when it has
-- one) instead of the quantity served.
create or replace function f_fat_itens(p_nfcod integer, p_seqs integer[] default null, p_carga boolean default false)
returns void
language plpgsql volatile as $$
declare
    h record;
    v_uf text;
begin
    select * into h from nf where nfcod = p_nfcod;
    select upper(m.munufsigla) into v_uf from par left join mun m on m.muncod = par.parmuncod where par.parcod = h.nfparcod;
    insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nficadusuparcod, nficadhorario,
                     nfiseq, nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult, nfiuvenf, nfiqtde, nfivltabunit,
                     nfivlunit, nfivl, nfipuvecod, nfipuvedes, nfipuveun, nfipuvemult, nfipqtde, nfipvltabunit,
                     nfipvlunit, nfivlfrete, nfippcod, nfipuvessegcod, nfigtcod, nfialiqicms, nficfopcod)
    select p_nfcod, h.nfempparcod, h.nfparcod, h.nfnum, h.nfserie, h.nfcadusuparcod, h.nfcadhorario,
           row_number() over (order by i.pviseq, i.pviprocod, i.pviuvecod), i.pviprocod, i.pviuvecod,
           coalesce(i.pviuvedes, u.uvedes, ''), coalesce(i.pviuveun, u.uveun, ''), coalesce(nullif(i.pviuvemult, 0), u.uvemult, 1),
           pro.prouvenf, q.qtde, i.pvivltab, q.vlven, round(q.qtde * q.vlven, 2),
           pp.uvecod, pp.uvedes, pp.uveun, pp.uvemult,
           q.qtde * coalesce(nullif(i.pviuvemult, 0), u.uvemult, 1),
           i.pvivltab / coalesce(nullif(i.pviuvemult, 0), nullif(u.uvemult, 0), 1),
           q.vlven / coalesce(nullif(i.pviuvemult, 0), nullif(u.uvemult, 0), 1),
           coalesce(i.pvivlfrete, 0), h.nfpvcod, coalesce(u.uvessegcod, i.pviuvessegcod), null, 0, null
      from pvi i
      cross join lateral (select case when p_carga then i.pviqtdeatecar else i.pviqtdeate end as qtde,
                                 case when p_carga and coalesce(i.pvivvate, 0) > 0 then i.pvivvate else i.pvivlven end as vlven) q
      join pro on pro.procod = i.pviprocod
      left join uve u on u.uvecod = i.pviuvecod
      left join lateral (select x.uvecod, x.uvedes, x.uveun, x.uvemult from uve x
                          where x.uveprocod = i.pviprocod and x.uvetipo = 'P' order by x.uvecod limit 1) pp on true
     where i.pvipvcod = h.nfpvcod and i.pvipvempparcod = h.nfempparcod and q.qtde > 0
       and (p_seqs is null or i.pviseq = any (p_seqs));
    if not found then
        raise exception 'Pedido % sem itens atendidos.', h.nfpvcod;
    end if;
    perform f_fat_impostos(p_nfcod, v_uf);
    update nf set nfpesobruto = t.peso
      from (select coalesce(sum(i.nfiqtde * coalesce(u.uvepesobruto, 0)), 0) as peso
              from nfi i left join uve u on u.uvecod = i.nfiuvecod
             where i.nfinfcod = p_nfcod) t
     where nf.nfcod = p_nfcod;
end;
$$;
