-- Converts the served lines of the orders given (of the company, served for the loading) whose
-- packaging names a conversion packaging of the same product (uve_conv_ssegcod, a packaging
-- code of the product) into that packaging: quantities by the multipliers, unit prices so that
-- each line keeps its value; the former packaging, unit, multiplier, quantities and prices
-- stay in pvi_orig_*. Lines without a conversion, or whose target does not exist, stay as
-- they are. Runs inside the caller's transaction (the invoicing run: a rollback undoes it).
create or replace function f_converter_embalagens_pedidos(p_empresa integer, p_pedidos integer[])
returns integer
language plpgsql volatile as $$
declare
    v_linhas integer;
begin
    update pvi set pvi_orig_uvessegcod = pvi.pviuvecod, pvi_orig_uveun = pvi.pviuveun, pvi_orig_uvemult = r.m,
                   pvi_orig_qtde = pvi.pviqtde, pvi_orig_qtdeate = pvi.pviqtdeate, pvi_orig_qtdeatecar = pvi.pviqtdeatecar,
                   pvi_orig_vv = pvi.pvivlven, pvi_orig_vvate = pvi.pvivvate,
                   pviuvecod = r.alvo, pviuvessegcod = r.alvo, pviuveun = r.un, pviuvedes = r.des, pviuvemult = r.mm,
                   pviqtde = pvi.pviqtde * r.m / r.mm, pviqtdeate = pvi.pviqtdeate * r.m / r.mm,
                   pviqtdeatecar = pvi.pviqtdeatecar * r.m / r.mm,
                   pvivlven = pvi.pvivlven * r.mm / r.m,
                   pvivvate = case when pvi.pvivvate is null then null else pvi.pvivvate * r.mm / r.m end
      from (select i.pvipvcod, i.pvipvempparcod, i.pviseq, coalesce(nullif(i.pviuvemult, 0), u.uvemult, 1) as m,
                   a.uvecod as alvo, a.uveun as un, a.uvedes as des, a.uvemult as mm
              from pvi i
              join pv on pv.pvcod = i.pvipvcod and pv.pvempparcod = i.pvipvempparcod
              join uve u on u.uveprocod = i.pviprocod and u.uvecod = i.pviuvecod
              join uve a on a.uveprocod = i.pviprocod and a.uvecod = u.uve_conv_ssegcod and a.uvecod <> u.uvecod
             where i.pvipvcod = any (p_pedidos) and i.pvipvempparcod = p_empresa and pv.pvvtatecar > 0
               and i.pviqtdeatecar > 0 and coalesce(u.uve_conv_ssegcod, 0) > 0 and a.uvemult > 0) r
     where pvi.pvipvcod = r.pvipvcod and pvi.pvipvempparcod = r.pvipvempparcod and pvi.pviseq = r.pviseq;
    get diagnostics v_linhas = row_count;
    return v_linhas;
end;
$$;
