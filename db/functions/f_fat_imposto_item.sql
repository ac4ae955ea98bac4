-- The taxes of one invoice item under a tax group, for a contributor customer or not, under an
-- operation of status p_opnfsta, on the item's net value p_valor (money) and its quantity
-- p_qtde (packaging units). Both invoicing roads take an item's taxes from here.
-- - Exemption discount: D = V x gt_perc_desconto_isencao / 100; the item's gross value is V + D.
-- - Exempt group: the gross value is exempt, no ICMS and no IPI.
-- - Otherwise, with a rate R > 0: a reduced base (T % of V, the rest outside the base), a pauta
--   base (pauta x quantity) or the full base V; R = 0: the gross value is outside the base.
--   IPI on the gross value.
-- - Simples credit (contributors) and ST only under an accounting operation ("C", "GC").
--   ST base: the ST pauta x quantity, else V (+ IPI when the group says so), reduced, times
--   1 + IVA; ST value: ST rate on its base less the own ICMS, rounded to cents with halves to
--   even, never below 0.
-- Where a group has only the current column of a pair (gtpercredbc, gtstaliqicms, ...), it is read.
-- ICMS values keep 4 decimals; nothing else is rounded here. No group (null): all zero and
-- the gross value outside the base.
create or replace function f_fat_imposto_item(p_gtcod integer, p_contribuinte boolean, p_opnfsta text,
                                              p_valor numeric, p_qtde numeric)
returns table (vt numeric, vdesc numeric, bcicms numeric, aliqicms numeric, vicms numeric, voutros numeric,
               visento numeric, percipi numeric, vipi numeric, ipi_cst varchar, cst varchar, modbcicms integer,
               percrbcicms numeric, pauta numeric, bcst numeric, vst numeric, pcredsn numeric, vcredsn numeric)
language plpgsql stable
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    g gt%rowtype;
    v_c boolean := coalesce(p_contribuinte, false);
    v_contabil boolean := coalesce(p_opnfsta, '') in ('C', 'GC');
    v numeric := coalesce(p_valor, 0);
    q numeric := coalesce(p_qtde, 0);
    v_isento text;
    v_red numeric;
    v_pauta numeric;
    v_aliq numeric;
    v_st numeric;
    v_base_st numeric;
begin
    select * into g from gt where gtcod = p_gtcod;
    vdesc := v * coalesce(g.gt_perc_desconto_isencao, 0) / 100;
    if vdesc < 0 then vdesc := 0; end if;
    vt := v + vdesc;
    bcicms := 0; aliqicms := 0; vicms := 0; voutros := 0; visento := 0; percipi := 0; vipi := 0;
    bcst := 0; vst := 0; pcredsn := 0; vcredsn := 0;
    v_isento := case when v_c then g.gtisento else g.gtisentoncontricms end;
    v_red := coalesce(case when v_c then coalesce(g.gtpercrbcicms, g.gtpercredbc) else coalesce(g.gtpercrbcicmsncontricms, g.gtncontribpercredbc) end, 0);
    v_pauta := coalesce(case when v_c then g.gtpauta else g.gtpautancontricms end, 0);
    v_aliq := coalesce(case when v_c then g.gtaliqicms else coalesce(g.gtaliqicmsncontricms, g.gtncontribaliqicms) end, 0);
    modbcicms := case when v_c then coalesce(g.gtmodbcicms, g.gtmodalidbcicms) else coalesce(g.gtmodbcicmsncontr, g.gtncontribmodalidbcicms) end;
    percrbcicms := v_red;
    pauta := v_pauta;
    cst := case when v_c then coalesce(g.gtcst, g.gtcstcod) else coalesce(g.gtcstncontricms, g.gtncontribcstcod) end;
    ipi_cst := case when v_c then g.gtipi_cst else g.gtipi_cstncontricms end;
    if coalesce(v_isento, 'N') = 'S' then
        visento := vt;
    else
        if v_aliq <= 0 then
            voutros := vt;
        elsif v_red > 0 then
            bcicms := v_red / 100 * v;
            voutros := v - bcicms;
        elsif v_pauta > 0 then
            bcicms := v_pauta * q;
        else
            bcicms := v;
        end if;
        if v_aliq > 0 then
            aliqicms := v_aliq;
            vicms := round(v_aliq / 100 * bcicms, 4);
        end if;
        percipi := coalesce(case when v_c then g.gtpercipi else g.gtpercipincontricms end, 0);
        vipi := percipi / 100 * vt;
    end if;
    if v_c and v_contabil then
        pcredsn := coalesce(g.gtpcredsn, g.gtperccredicmssn, 0);
        vcredsn := pcredsn * v / 100;
    end if;
    v_st := coalesce(case when v_c then coalesce(g.gtaliqicmsret, g.gtstaliqicms) else g.gtaliqicmsretncontr end, 0);
    if v_contabil and v_st > 0 then
        if coalesce(case when v_c then g.gtpautaret else g.gtpautaretncontr end, 0) > 0 then
            bcst := (case when v_c then g.gtpautaret else g.gtpautaretncontr end) * q;
        else
            v_base_st := v;
            if coalesce(case when v_c then g.gt_formula_st else g.gt_formula_stncontr end, 0) <> 0 then
                v_base_st := v_base_st + vipi;
            end if;
            if coalesce(case when v_c then g.gtpercrbcicmsret else g.gtpercrbcicmsretncontr end, 0) > 0 then
                v_base_st := v_base_st * (case when v_c then g.gtpercrbcicmsret else g.gtpercrbcicmsretncontr end) / 100;
            end if;
            bcst := (coalesce(case when v_c then coalesce(g.gtaliqiva, g.gtstiva) else g.gtaliqivancontr end, 0) / 100 + 1) * v_base_st;
        end if;
        vst := greatest(f_arredondar_par(v_st / 100 * bcst - aliqicms / 100 * bcicms, 2), 0);
    end if;
    return next;
end;
$$;
