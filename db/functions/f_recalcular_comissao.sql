-- Recalculates the commission percentages that the order items and invoice items of a company
-- launched in a period carry, from the commission tables. The rule:
--   * an item belongs to the representative of its order (pv.pvrcaparcod) or invoice
--     (nf.nfrcaparcod); the representative's category (rca.rcacrcod) picks the lines; an item
--     whose representative has no category is left as it is;
--   * representative of commission type "P" (per product, also when unset): the active
--     comissao line of the category, the product's commission category in the company
--     (est.estcecod) and the company, whose payment plan and customer group are empty or equal
--     to the item's (order/invoice plan; order/invoice customer group, else the customer's);
--     a line naming both plan and group comes before one naming only the plan, then only the
--     group, then a generic one. Its percentages go to the product columns (pvicrce..., and
--     nfipcrce... on invoices), with the category and the product category; no line -> 0;
--   * type "C" (per charge type): the crtc row of the category, the order/invoice charge type
--     and the company goes to the charge-type columns (pvicrtc..., nfipcrtc...); none -> 0;
--   * only items whose columns differ are written, so a second run changes nothing;
--   * one transaction (the caller's statement); runs of one company wait for each other.
-- Answers one row: codigo 1 and the counts written, or codigo 0 and the reason.

-- The commission line of a sales-staff category, product commission category and company for
-- a document's payment plan and customer group: the active line whose plan and group are
-- empty or equal, one naming both first, then only the plan, then only the group, then the
-- generic one. One SELECT in SQL, so the planner inlines it into the caller's lateral join.
create or replace function f_comissao_linha(p_categoria integer, p_ce integer, p_empresa integer, p_plano integer, p_grupo integer)
returns setof comissao
language sql stable
as $$
    select m.* from comissao m
     where m.comisssta = 'A' and m.comisscatcomcod = p_categoria and m.comisscecod = p_ce
       and m.comissempparcod = p_empresa
       and (m.comissplpgcod is null or m.comissplpgcod = p_plano)
       and (m.comissgrupoclicod is null or m.comissgrupoclicod = p_grupo)
     order by (m.comissplpgcod is not null) desc, (m.comissgrupoclicod is not null) desc, m.comisscod
     limit 1
$$;

create or replace function f_recalcular_comissao(p_empresa integer, p_de date, p_ate date)
returns table (codigo integer, mens text)
language plpgsql volatile
as $$
declare
    v_pvi_p integer := 0;
    v_pvi_c integer := 0;
    v_nfi_p integer := 0;
    v_nfi_c integer := 0;
begin
    if p_empresa is null or p_empresa <= 0 then
        return query select 0, cast('Empresa não informada.' as text);
        return;
    end if;
    if p_de is null or p_ate is null or p_de > p_ate then
        return query select 0, cast('Período inválido.' as text);
        return;
    end if;
    perform pg_advisory_xact_lock(hashtext('f_recalcular_comissao'), p_empresa);

    -- order items of representatives paid per product
    with alvo as (
        select i.ctid as linha, r.rcacrcod as cat, e.estcecod as ce,
               coalesce(l.comissperccom, 0) as com, coalesce(l.comisspercdesc, 0) as des, coalesce(l.comisspercded, 0) as ded,
               coalesce(l.comisspercinter, 0) as inter, coalesce(l.comisspercmin, 0) as pmin
          from pv p
          join rca r on r.rcaparcod = p.pvrcaparcod and r.rcacrcod is not null and coalesce(r.rca_tipo_comissao, 'P') <> 'C'
          join pvi i on i.pvipvcod = p.pvcod
          left join cli c on c.cliparcod = p.pvcliparcod
          left join est e on e.estprocod = i.pviprocod and e.estempparcod = p.pvempparcod
          left join lateral f_comissao_linha(r.rcacrcod, e.estcecod, p.pvempparcod, p.pvplpgcod,
                                             coalesce(p.pv_cg_codigo, c.cli_cg_codigo)) l on true
         where p.pvempparcod = p_empresa
           and p.pvcadhorario >= p_de and p.pvcadhorario < p_ate + 1)
    update pvi i
       set pvicecod = a.ce, pvicrcecrcod = a.cat, pvicrceperccom = a.com, pvicrcepercdesc = a.des,
           pvicrcepercded = a.ded, pvicrcepercinter = a.inter, pvicrcepercmin = a.pmin
      from alvo a
     where i.ctid = a.linha
       and (i.pvicecod, i.pvicrcecrcod, i.pvicrceperccom, i.pvicrcepercdesc, i.pvicrcepercded, i.pvicrcepercinter, i.pvicrcepercmin)
           is distinct from (a.ce, a.cat, a.com, a.des, a.ded, a.inter, a.pmin);
    get diagnostics v_pvi_p = row_count;

    -- order items of representatives paid per charge type
    with alvo as (
        select i.ctid as linha,
               coalesce(t.crtcperccom, 0) as com, coalesce(t.crtcpercdesc, 0) as des, coalesce(t.crtcpercded, 0) as ded
          from pv p
          join rca r on r.rcaparcod = p.pvrcaparcod and r.rcacrcod is not null and r.rca_tipo_comissao = 'C'
          join pvi i on i.pvipvcod = p.pvcod
          left join crtc t on t.crtccrcod = r.rcacrcod and t.crtctccod = p.pvtccod and t.crtcempparcod = p.pvempparcod
         where p.pvempparcod = p_empresa
           and p.pvcadhorario >= p_de and p.pvcadhorario < p_ate + 1)
    update pvi i
       set pvicrtcperccom = a.com, pvicrtcpercdesc = a.des, pvicrtcpercded = a.ded
      from alvo a
     where i.ctid = a.linha
       and (i.pvicrtcperccom, i.pvicrtcpercdesc, i.pvicrtcpercded) is distinct from (a.com, a.des, a.ded);
    get diagnostics v_pvi_c = row_count;

    -- invoice items, the same rule over the invoice's representative, plan, group and charge type
    with alvo as (
        select i.ctid as linha, r.rcacrcod as cat, e.estcecod as ce,
               coalesce(l.comissperccom, 0) as com, coalesce(l.comisspercdesc, 0) as des, coalesce(l.comisspercded, 0) as ded,
               coalesce(l.comisspercinter, 0) as inter, coalesce(l.comisspercmin, 0) as pmin
          from nf n
          join rca r on r.rcaparcod = n.nfrcaparcod and r.rcacrcod is not null and coalesce(r.rca_tipo_comissao, 'P') <> 'C'
          join nfi i on i.nfinfcod = n.nfcod
          left join cli c on c.cliparcod = n.nfparcod
          left join est e on e.estprocod = i.nfiprocod and e.estempparcod = n.nfempparcod
          left join lateral f_comissao_linha(r.rcacrcod, e.estcecod, n.nfempparcod, n.nfplpgcod,
                                             coalesce(n.nf_cg_codigo, c.cli_cg_codigo)) l on true
         where n.nfempparcod = p_empresa
           and n.nfcadhorario >= p_de and n.nfcadhorario < p_ate + 1)
    update nfi i
       set nficecod = a.ce, nfipcrcecrcod = a.cat, nfipcrceperccom = a.com, nfipcrcepercdesc = a.des,
           nfipcrcepercded = a.ded, nfipcrcepercinter = a.inter, nfipcrcepercmin = a.pmin
      from alvo a
     where i.ctid = a.linha
       and (i.nficecod, i.nfipcrcecrcod, i.nfipcrceperccom, i.nfipcrcepercdesc, i.nfipcrcepercded, i.nfipcrcepercinter, i.nfipcrcepercmin)
           is distinct from (a.ce, a.cat, a.com, a.des, a.ded, a.inter, a.pmin);
    get diagnostics v_nfi_p = row_count;

    with alvo as (
        select i.ctid as linha,
               coalesce(t.crtcperccom, 0) as com, coalesce(t.crtcpercdesc, 0) as des, coalesce(t.crtcpercded, 0) as ded
          from nf n
          join rca r on r.rcaparcod = n.nfrcaparcod and r.rcacrcod is not null and r.rca_tipo_comissao = 'C'
          join nfi i on i.nfinfcod = n.nfcod
          left join crtc t on t.crtccrcod = r.rcacrcod and t.crtctccod = n.nftccod and t.crtcempparcod = n.nfempparcod
         where n.nfempparcod = p_empresa
           and n.nfcadhorario >= p_de and n.nfcadhorario < p_ate + 1)
    update nfi i
       set nfipcrtcperccom = a.com, nfipcrtcpercdesc = a.des, nfipcrtcpercded = a.ded
      from alvo a
     where i.ctid = a.linha
       and (i.nfipcrtcperccom, i.nfipcrtcpercdesc, i.nfipcrtcpercded) is distinct from (a.com, a.des, a.ded);
    get diagnostics v_nfi_c = row_count;

    return query select 1, cast('Itens de pedido alterados: ' || (v_pvi_p + v_pvi_c)
                                || E'\nItens de nota fiscal alterados: ' || (v_nfi_p + v_nfi_c) as text);
end;
$$;
