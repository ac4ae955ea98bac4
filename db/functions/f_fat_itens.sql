-- Invoicing of an order, step 2: one item per served order line (the quantity that went on the
-- loading, what a divergence or a blind conference left of the served one; the served one for
-- an order never loaded; unit value of the line), with the product's main packaging and the quantities in base units; then
-- their taxes and the header's totals (f_fat_impostos, for the destination state)
-- and the weight. p_seqs: only those lines of the order (null: all), numbered from 1;
-- p_carga: the quantity served for the loading (pviqtdeatecar, at its served price when it has
-- one) instead of the quantity served. Each item also takes the line's packaging before an
-- automatic conversion (pvi_orig_*), PIS/COFINS (the operation's when opnfpiscofins is "S",
-- else the stock row's CST and pautas with the rates of that CST in the company's regime),
-- and the extra credit of the product in the customer's price book; after the taxes come the
-- customer's fees and the share of other expenses of each item (f_fat_despesas). Each item also
-- carries the line's real cost, commission category and rules (own, alternate representative,
-- charge type), value sold and basket, the product's supplier and the stock row's average
-- costs, the line's financial and book costs, bonus quantity, price-book commission and linked
-- value; the header its gross and net weight and volumes and the items' linked value.
create or replace function f_fat_itens(p_nfcod integer, p_seqs integer[] default null, p_carga boolean default false)
returns void
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    h record;
    v_uf text;
    v_livro integer;
    v_carregado boolean;
begin
    select * into h from nf where nfcod = p_nfcod;
    -- an order whose loaded quantities were written (by the loading's assembly, a divergence or
    -- a released blind conference) bills what went on the vehicle; one never loaded, its served
    -- quantities
    v_carregado := exists (select 1 from pvi i where i.pvipvcod = h.nfpvcod and i.pvipvempparcod = h.nfempparcod
                                                 and i.pviqtdeatecar > 0)
                or exists (select 1 from pv where pv.pvcod = h.nfpvcod and pv.pvempparcod = h.nfempparcod
                                              and pv.pv_conf_cega_liberado = 'S');
    v_livro := f_livro_do_cliente(h.nfparcod, h.nfempparcod);
    -- the destination state: the order's own for a manifest operation ("MF"), the delivery
    -- address's for "AC", the registered address's when the company invoices to it
    -- (conf_faturar_end_cad), else the delivery address's; a customer without a delivery
    -- municipality (or an "MF" order without its state) goes by the registered address
    select upper(trim(case when o.opnftopnfcod = 'MF' then coalesce(nullif(trim(pv.pvufmf), ''), cad.munufsigla)
                           when o.opnftopnfcod <> 'AC' and coalesce(cf.conf_faturar_end_cad, 'N') = 'S' then cad.munufsigla
                           else coalesce(ent.munufsigla, cad.munufsigla) end))
      into v_uf
      from par
      left join mun cad on cad.muncod = par.parmuncod
      left join cli on cli.cliparcod = par.parcod
      left join mun ent on ent.muncod = cli.climuncodent
      left join pv on pv.pvcod = h.nfpvcod and pv.pvempparcod = h.nfempparcod
      left join opnf o on o.opnfcod = h.nfopnfcod
      left join conf cf on cf.confempparcod = h.nfempparcod
     where par.parcod = h.nfparcod;
    insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nficadusuparcod, nficadhorario,
                     nfiseq, nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult, nfiuvenf, nfiqtde, nfivltabunit,
                     nfivlunit, nfivl, nfipuvecod, nfipuvedes, nfipuveun, nfipuvemult, nfipqtde, nfipvltabunit,
                     nfipvlunit, nfivlfrete, nfippcod, nfipuvessegcod, nfigtcod, nfialiqicms, nficfopcod,
                     nfi_orig_uvessegcod, nfi_orig_uveun, nfi_orig_uvemult, nfi_orig_qtde, nfi_orig_qtdeate,
                     nfi_orig_qtdeatecar, nfi_orig_vv, nfi_orig_vvate, nficstpiscofinscod, nficofins_cst, nfialiqpis,
                     nfivlpautapis, nfipis_percred, nfialiqcofins, nfivlpautacofins, nficofins_percred,
                     nfi_tp_perc_cred_extra, nficre, nfipvcme, nfipvcmf, nficecod, nfiforparcod, nfi_val_vendido, nfi_cesta_id,
                     nfipcrcecrcod, nfipcrceperccom, nfipcrcepercdesc, nfipcrcepercded, nfipcrcepercinter, nfipcrcepercmin,
                     nfipcrcecarencia, nfipaltcrcecrcod, nfipaltcrceperccom, nfipaltcrcepercdesc, nfipaltcrcepercded,
                     nfipaltcrcepercinter, nfipaltcrcepercmin, nfipaltcrcecarencia, nfipcrtcperccom, nfipcrtcpercdesc,
                     nfipcrtcpercded, nfipvcfi, nfipvccb, nfi_qtde_bon, nfi_lpclp_perc_com, nfi_vvinculado)
    select p_nfcod, h.nfempparcod, h.nfparcod, h.nfnum, h.nfserie, h.nfcadusuparcod, h.nfcadhorario,
           row_number() over (order by i.pviseq, i.pviprocod, i.pviuvecod), i.pviprocod, i.pviuvecod,
           coalesce(i.pviuvedes, u.uvedes, ''), coalesce(i.pviuveun, u.uveun, ''), coalesce(nullif(i.pviuvemult, 0), u.uvemult, 1),
           pro.prouvenf, q.qtde, i.pvivltab, q.vlven, round(q.qtde * q.vlven, 2),
           pp.uvecod, pp.uvedes, pp.uveun, pp.uvemult,
           q.qtde * coalesce(nullif(i.pviuvemult, 0), u.uvemult, 1),
           i.pvivltab / coalesce(nullif(i.pviuvemult, 0), nullif(u.uvemult, 0), 1),
           q.vlven / coalesce(nullif(i.pviuvemult, 0), nullif(u.uvemult, 0), 1),
           coalesce(i.pvivlfrete, 0), h.nfpvcod, coalesce(u.uvessegcod, i.pviuvessegcod), null, 0, null,
           i.pvi_orig_uvessegcod, i.pvi_orig_uveun, i.pvi_orig_uvemult, i.pvi_orig_qtde, i.pvi_orig_qtdeate,
           i.pvi_orig_qtdeatecar, i.pvi_orig_vv, i.pvi_orig_vvate,
           left(case when pc.op then o.opnfpis_cst else e.estcstpiscofinscod end, 3),
           case when pc.op then o.opnfcofins_cst else e.estcstpiscofinscod end,
           coalesce(case when pc.op then o.opnfpis else cpc.cstpiscofins_aliq_pis end, 0),
           coalesce(case when pc.op then o.opnfpis_aliqvalor else e.estvlpautapis end, 0),
           coalesce(case when pc.op then o.opnfpis_percred end, 0),
           coalesce(case when pc.op then o.opnfcofins else cpc.cstpiscofins_aliq_cofins end, 0),
           coalesce(case when pc.op then o.opnfcofins_aliqvalor else e.estvlpautacofins end, 0),
           coalesce(case when pc.op then o.opnfcofins_percred end, 0),
           coalesce((select t.tp_perc_cred_extra from tabelas_preco t
                      where t.tp_lp_codigo = v_livro and t.tp_pro_codigo = i.pviprocod limit 1), 0),
           -- the line's real cost (per base unit), the stock row's average costs, the commission
           -- category and rules the approval wrote on the line, the product's supplier
           coalesce(i.pvicustoreal, 0), coalesce(e.estcme, 0), coalesce(e.estcmf, 0), i.pvicecod,
           coalesce((select f.fpeforparcod from fpe f where f.fpeempparcod = h.nfempparcod and f.fpeprocod = i.pviprocod
                      order by f.fpeforparcod limit 1), 0),
           coalesce(i.pvi_val_vendido, 0), i.pvi_cesta_id,
           i.pvicrcecrcod, coalesce(i.pvicrceperccom, 0), coalesce(i.pvicrcepercdesc, 0), coalesce(i.pvicrcepercded, 0),
           coalesce(i.pvicrcepercinter, 0), coalesce(i.pvicrcepercmin, 0), i.pvicrcecarencia,
           i.pvialtcrcecrcod, coalesce(i.pvialtcrceperccom, 0), coalesce(i.pvialtcrcepercdesc, 0), coalesce(i.pvialtcrcepercded, 0),
           coalesce(i.pvialtcrcepercinter, 0), coalesce(i.pvialtcrcepercmin, 0), i.pvialtcrcecarencia,
           coalesce(i.pvicrtcperccom, 0), coalesce(i.pvicrtcpercdesc, 0), coalesce(i.pvicrtcpercded, 0),
           -- the line's financial and book costs (the stock row's for a line written without
           -- them), its bonus quantity, the price-book column's commission and the linked value
           -- of the ordered quantity
           coalesce(nullif(i.pvivcfi, 0), e.estcfi, 0), coalesce(nullif(i.pvivccb, 0), e.estccb, 0),
           coalesce(i.pvi_qtde_bon, 0), coalesce(i.pvi_lpclp_perc_com, 0),
           round(coalesce(i.pviqtde, 0) * coalesce(i.pvi_vvinculado, 0), 2)
      from pvi i
      left join opnf o on o.opnfcod = h.nfopnfcod
      cross join lateral (select coalesce(o.opnfpiscofins, 'N') = 'S' as op) pc
      left join est e on e.estempparcod = h.nfempparcod and e.estprocod = i.pviprocod
      left join emp em on em.empparcod = h.nfempparcod
      left join cstpiscofins cpc on cpc.cstpiscofins_cod = e.estcstpiscofinscod
                                and cpc.cstpiscofins_regtribcod = em.empregtribcod
      cross join lateral (select case when p_carga then i.pviqtdeatecar when v_carregado then coalesce(i.pviqtdeatecar, 0) else i.pviqtdeate end as qtde,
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
    -- the linked value of the items, billed on top of them (the header's total adds it)
    update nf set nf_vvinculado = coalesce((select sum(nfi_vvinculado) from nfi where nfinfcod = p_nfcod), 0)
     where nfcod = p_nfcod;
    perform f_fat_impostos(p_nfcod, v_uf);
    update nf set nfpesobruto = t.peso, nfpesoliq = t.liquido, nfvol = t.volumes
      from (select coalesce(sum(i.nfiqtde * coalesce(u.uvepesobruto, 0)), 0) as peso,
                   coalesce(sum(i.nfiqtde * coalesce(u.uvepesoliq, 0)), 0) as liquido,
                   coalesce(sum(i.nfiqtde * coalesce(u.uvevolume, 0)), 0) as volumes
              from nfi i left join uve u on u.uvecod = i.nfiuvecod
             where i.nfinfcod = p_nfcod) t
     where nf.nfcod = p_nfcod;
    perform f_fat_despesas(p_nfcod);
end;
$$;
