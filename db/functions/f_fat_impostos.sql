-- Invoicing step shared by both roads, after the items are in: each item's tax group (kept
-- when already chosen), CFOP and taxes (f_fat_imposto_item), then the header's totals summed
-- from its items. p_ufdest is the destination state. An item without a tax group, or whose
-- group gives no CFOP, fails the run naming the product: it would go out with CFOP 0.
-- Total = products + IPI + freight + insurance + other expenses + linked IPI + ST - discount.
create or replace function f_fat_impostos(p_nfcod integer, p_ufdest text)
returns void
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    h record;
    i record;
    t record;
    v_gt integer;
    v_cfop integer;
    v_contrib boolean;
    v_mesma boolean;
begin
    select nf.*, o.opnfsta, upper(m.munufsigla) as uforig, coalesce(c.clicontricms, 'N') = 'S' as contrib
      into h
      from nf left join opnf o on o.opnfcod = nf.nfopnfcod
      left join par pe on pe.parcod = nf.nfempparcod left join mun m on m.muncod = pe.parmuncod
      left join cli c on c.cliparcod = nf.nfparcod
     where nf.nfcod = p_nfcod;
    v_contrib := h.contrib;
    v_mesma := coalesce(h.uforig, '') = coalesce(upper(p_ufdest), '');
    for i in select n.nfiseq, n.nfiprocod, n.nfigtcod, n.nfiqtde, coalesce(n.nfivl, 0) as valor
               from nfi n where n.nfinfcod = p_nfcod order by n.nfiseq loop
        v_gt := coalesce(nullif(i.nfigtcod, 0), f_fat_grupo_item(h.nfempparcod, i.nfiprocod, h.nfparcod, h.nfopnfcod, p_ufdest));
        v_cfop := f_fat_cfop_item(v_gt, h.nfopnfcod, v_contrib, v_mesma);
        if v_gt is null or not exists (select 1 from gt where gtcod = v_gt) or coalesce(v_cfop, 0) = 0 then
            raise exception 'O produto % não tem grupo de tributação com CFOP para esta venda.', i.nfiprocod;
        end if;
        select * into t from f_fat_imposto_item(v_gt, v_contrib, h.opnfsta, i.valor, i.nfiqtde);
        update nfi set nfigtcod = v_gt, nficfopcod = v_cfop, nfivl = t.vt, nfivldesc = t.vdesc,
                       nfibcicms = t.bcicms, nfialiqicms = t.aliqicms, nfivlicms = t.vicms, nfivoutros = t.voutros,
                       nfivisento = t.visento, nfipercipi = t.percipi, nfivlipi = t.vipi, nfiipi_cst = left(trim(t.ipi_cst), 2),
                       nficstcod = t.cst, nfimodbcicms = t.modbcicms, nfigtpercrbcicms = t.percrbcicms,
                       nfigtpauta = t.pauta, nfibcicmsst = t.bcst, nfivlicmsst = t.vst, nfipcredsn = t.pcredsn,
                       nfivcredicmssn = t.vcredsn,
                       -- the group's ST columns (those of the customer's kind), CSOSN and legal message
                       nfigtcsosncod = g.gtcsosncod::text,
                       nfimodbcicmsret = case when v_contrib then g.gtmodbcicmsret else g.gtmodbcicmsretncontr end,
                       nfigtpautaret = coalesce(case when v_contrib then g.gtpautaret else g.gtpautaretncontr end, 0),
                       nfigtpercrbcicmsret = coalesce(case when v_contrib then g.gtpercrbcicmsret else g.gtpercrbcicmsretncontr end, 0),
                       nfigtaliqicmsret = coalesce(case when v_contrib then coalesce(g.gtaliqicmsret, g.gtstaliqicms)
                                                        else g.gtaliqicmsretncontr end, 0),
                       nfigtaliqiva = coalesce(case when v_contrib then coalesce(g.gtaliqiva, g.gtstiva) else g.gtaliqivancontr end, 0),
                       nfigtmens = left(g.gtmensagem, 250),
                       nfiitem = e.estitem,
                       nfialiqtare = coalesce((select case when v_mesma then d.tare_df_aliq_icms_tare_e
                                                           else d.tare_df_aliq_icms_tare_i end
                                                 from tare_df d where d.tare_df_item = e.estitem), 0)
          from (select 1) x left join est e on e.estempparcod = h.nfempparcod and e.estprocod = i.nfiprocod
          left join gt g on g.gtcod = v_gt
         where nfinfcod = p_nfcod and nfiseq = i.nfiseq;
    end loop;
    update nf set nfvlpro = s.vt, nfvldesc = s.vdesc, nfbcicms = s.bc, nfvlicms = s.icms, nfvloutros = s.outros,
                  nfvlisento = s.isento, nfvlipi = s.ipi, nfbcicmsst = s.bcst, nfvlicmsst = s.st,
                  nf_p_form = case when h.opnfsta in ('C', 'GC') then 'S' else 'N' end,
                  nfvl = s.vt + s.ipi + nf.nfvlfrete + nf.nfvlseguro + nf.nfvloutrasdesp + nf.nf_vvinculado + s.st - s.vdesc
      from (select coalesce(sum(nfivl), 0) as vt, coalesce(sum(nfivldesc), 0) as vdesc, coalesce(sum(nfibcicms), 0) as bc,
                   coalesce(sum(nfivlicms), 0) as icms, coalesce(sum(nfivoutros), 0) as outros,
                   coalesce(sum(nfivisento), 0) as isento, coalesce(sum(nfivlipi), 0) as ipi,
                   coalesce(sum(nfibcicmsst), 0) as bcst, coalesce(sum(nfivlicmsst), 0) as st
              from nfi where nfinfcod = p_nfcod) s
     where nf.nfcod = p_nfcod;
    -- the freight ICMS retention of the pair of states, on the total before the order's freight
    -- and insurance
    update nf set nf_freteret_cod = coalesce(r.freteretcod, nf.nf_freteret_cod),
                  nf_freteret_valor = coalesce(round((nf.nfvl - nf.nfvlfrete - nf.nfvlseguro) * r.freteret_percbc / 100, 2), 0),
                  nf_freteret_icms = coalesce(round((nf.nfvl - nf.nfvlfrete - nf.nfvlseguro) * r.freteret_percbc / 100
                                                    * r.freteret_aliq / 100, 2), 0)
      from (select 1) x
      left join freteret r on r.freteret_uforig = coalesce(h.uforig, '') and r.freteret_ufdest = coalesce(upper(p_ufdest), '')
                          and r.freteret_percbc > 0
     where nf.nfcod = p_nfcod;
end;
$$;
