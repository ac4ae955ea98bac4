-- Invoicing of an order, step 2: one item per served order line (quantity served, unit value
-- of the line), with the product's main packaging and the quantities in base units, the tax
-- group of the product for the customer's state; then the header's totals (products, weight,
-- total = products + freight + insurance - discount).
create or replace function f_fat_itens(p_nfcod integer)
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
           pro.prouvenf, i.pviqtdeate, i.pvivltab, i.pvivlven, round(i.pviqtdeate * i.pvivlven, 2),
           pp.uvecod, pp.uvedes, pp.uveun, pp.uvemult,
           i.pviqtdeate * coalesce(nullif(i.pviuvemult, 0), u.uvemult, 1),
           i.pvivltab / coalesce(nullif(i.pviuvemult, 0), nullif(u.uvemult, 0), 1),
           i.pvivlven / coalesce(nullif(i.pviuvemult, 0), nullif(u.uvemult, 0), 1),
           coalesce(i.pvivlfrete, 0), h.nfpvcod, coalesce(u.uvessegcod, i.pviuvessegcod), g.gtcod,
           coalesce(g.gtaliqicms, 0), g.gtcfopcod
      from pvi i
      join pro on pro.procod = i.pviprocod
      left join uve u on u.uvecod = i.pviuvecod
      left join lateral (select x.uvecod, x.uvedes, x.uveun, x.uvemult from uve x
                          where x.uveprocod = i.pviprocod and x.uvetipo = 'P' order by x.uvecod limit 1) pp on true
      left join gt g on g.gtcod = f_gt_produto(h.nfempparcod, i.pviprocod, v_uf)
     where i.pvipvcod = h.nfpvcod and i.pviqtdeate > 0;
    if not found then
        raise exception 'Pedido % sem itens atendidos.', h.nfpvcod;
    end if;
    update nf set nfvlpro = t.produtos,
                  nfvl = t.produtos + nf.nfvlfrete + nf.nfvlseguro - nf.nfvldesc + nf.nfvlipi + nf.nfvlicmsst,
                  nfpesobruto = t.peso
      from (select coalesce(sum(i.nfivl), 0) as produtos,
                   coalesce(sum(i.nfiqtde * coalesce(u.uvepesobruto, 0)), 0) as peso
              from nfi i left join uve u on u.uvecod = i.nfiuvecod
             where i.nfinfcod = p_nfcod) t
     where nf.nfcod = p_nfcod;
end;
$$;
