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
    v_n integer;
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

    -- The items are updated straight from their documents (no second read of the item table):
    -- a product with a stock row in the company takes its commission category and the line;
    -- one without takes no category and zeros (the line needs the category), in its own pass.

    -- order items of representatives paid per product
    update pvi i
       set pvicecod = e.estcecod, pvicrcecrcod = r.rcacrcod, pvicrceperccom = coalesce(l.comissperccom, 0),
           pvicrcepercdesc = coalesce(l.comisspercdesc, 0), pvicrcepercded = coalesce(l.comisspercded, 0),
           pvicrcepercinter = coalesce(l.comisspercinter, 0), pvicrcepercmin = coalesce(l.comisspercmin, 0)
      from pv p
      join rca r on r.rcaparcod = p.pvrcaparcod and r.rcacrcod is not null and coalesce(r.rca_tipo_comissao, 'P') <> 'C'
      left join cli c on c.cliparcod = p.pvcliparcod
      cross join est e
      left join lateral f_comissao_linha(r.rcacrcod, e.estcecod, p.pvempparcod, p.pvplpgcod,
                                         coalesce(p.pv_cg_codigo, c.cli_cg_codigo)) l on true
     where i.pvipvcod = p.pvcod and e.estprocod = i.pviprocod and e.estempparcod = p.pvempparcod
       and p.pvempparcod = p_empresa and p.pvcadhorario >= p_de and p.pvcadhorario < p_ate + 1
       and (i.pvicecod, i.pvicrcecrcod, i.pvicrceperccom, i.pvicrcepercdesc, i.pvicrcepercded, i.pvicrcepercinter, i.pvicrcepercmin)
           is distinct from (e.estcecod, r.rcacrcod, coalesce(l.comissperccom, 0), coalesce(l.comisspercdesc, 0),
                             coalesce(l.comisspercded, 0), coalesce(l.comisspercinter, 0), coalesce(l.comisspercmin, 0));
    get diagnostics v_n = row_count;
    v_pvi_p := v_n;
    update pvi i
       set pvicecod = null, pvicrcecrcod = r.rcacrcod, pvicrceperccom = 0, pvicrcepercdesc = 0, pvicrcepercded = 0,
           pvicrcepercinter = 0, pvicrcepercmin = 0
      from pv p
      join rca r on r.rcaparcod = p.pvrcaparcod and r.rcacrcod is not null and coalesce(r.rca_tipo_comissao, 'P') <> 'C'
     where i.pvipvcod = p.pvcod and p.pvempparcod = p_empresa and p.pvcadhorario >= p_de and p.pvcadhorario < p_ate + 1
       and not exists (select 1 from est e where e.estprocod = i.pviprocod and e.estempparcod = p.pvempparcod)
       and (i.pvicecod, i.pvicrcecrcod, i.pvicrceperccom, i.pvicrcepercdesc, i.pvicrcepercded, i.pvicrcepercinter, i.pvicrcepercmin)
           is distinct from (null, r.rcacrcod, 0, 0, 0, 0, 0);
    get diagnostics v_n = row_count;
    v_pvi_p := v_pvi_p + v_n;

    -- order items of representatives paid per charge type
    update pvi i
       set pvicrtcperccom = coalesce(t.crtcperccom, 0), pvicrtcpercdesc = coalesce(t.crtcpercdesc, 0),
           pvicrtcpercded = coalesce(t.crtcpercded, 0)
      from pv p
      join rca r on r.rcaparcod = p.pvrcaparcod and r.rcacrcod is not null and r.rca_tipo_comissao = 'C'
      left join crtc t on t.crtccrcod = r.rcacrcod and t.crtctccod = p.pvtccod and t.crtcempparcod = p.pvempparcod
     where i.pvipvcod = p.pvcod and p.pvempparcod = p_empresa and p.pvcadhorario >= p_de and p.pvcadhorario < p_ate + 1
       and (i.pvicrtcperccom, i.pvicrtcpercdesc, i.pvicrtcpercded)
           is distinct from (coalesce(t.crtcperccom, 0), coalesce(t.crtcpercdesc, 0), coalesce(t.crtcpercded, 0));
    get diagnostics v_pvi_c = row_count;

    -- invoice items, the same rule over the invoice's representative, plan, group and charge type
    update nfi i
       set nficecod = e.estcecod, nfipcrcecrcod = r.rcacrcod, nfipcrceperccom = coalesce(l.comissperccom, 0),
           nfipcrcepercdesc = coalesce(l.comisspercdesc, 0), nfipcrcepercded = coalesce(l.comisspercded, 0),
           nfipcrcepercinter = coalesce(l.comisspercinter, 0), nfipcrcepercmin = coalesce(l.comisspercmin, 0)
      from nf n
      join rca r on r.rcaparcod = n.nfrcaparcod and r.rcacrcod is not null and coalesce(r.rca_tipo_comissao, 'P') <> 'C'
      left join cli c on c.cliparcod = n.nfparcod
      cross join est e
      left join lateral f_comissao_linha(r.rcacrcod, e.estcecod, n.nfempparcod, n.nfplpgcod,
                                         coalesce(n.nf_cg_codigo, c.cli_cg_codigo)) l on true
     where i.nfinfcod = n.nfcod and e.estprocod = i.nfiprocod and e.estempparcod = n.nfempparcod
       and n.nfempparcod = p_empresa and n.nfcadhorario >= p_de and n.nfcadhorario < p_ate + 1
       and (i.nficecod, i.nfipcrcecrcod, i.nfipcrceperccom, i.nfipcrcepercdesc, i.nfipcrcepercded, i.nfipcrcepercinter, i.nfipcrcepercmin)
           is distinct from (e.estcecod, r.rcacrcod, coalesce(l.comissperccom, 0), coalesce(l.comisspercdesc, 0),
                             coalesce(l.comisspercded, 0), coalesce(l.comisspercinter, 0), coalesce(l.comisspercmin, 0));
    get diagnostics v_n = row_count;
    v_nfi_p := v_n;
    update nfi i
       set nficecod = null, nfipcrcecrcod = r.rcacrcod, nfipcrceperccom = 0, nfipcrcepercdesc = 0, nfipcrcepercded = 0,
           nfipcrcepercinter = 0, nfipcrcepercmin = 0
      from nf n
      join rca r on r.rcaparcod = n.nfrcaparcod and r.rcacrcod is not null and coalesce(r.rca_tipo_comissao, 'P') <> 'C'
     where i.nfinfcod = n.nfcod and n.nfempparcod = p_empresa and n.nfcadhorario >= p_de and n.nfcadhorario < p_ate + 1
       and not exists (select 1 from est e where e.estprocod = i.nfiprocod and e.estempparcod = n.nfempparcod)
       and (i.nficecod, i.nfipcrcecrcod, i.nfipcrceperccom, i.nfipcrcepercdesc, i.nfipcrcepercded, i.nfipcrcepercinter, i.nfipcrcepercmin)
           is distinct from (null, r.rcacrcod, 0, 0, 0, 0, 0);
    get diagnostics v_n = row_count;
    v_nfi_p := v_nfi_p + v_n;

    update nfi i
       set nfipcrtcperccom = coalesce(t.crtcperccom, 0), nfipcrtcpercdesc = coalesce(t.crtcpercdesc, 0),
           nfipcrtcpercded = coalesce(t.crtcpercded, 0)
      from nf n
      join rca r on r.rcaparcod = n.nfrcaparcod and r.rcacrcod is not null and r.rca_tipo_comissao = 'C'
      left join crtc t on t.crtccrcod = r.rcacrcod and t.crtctccod = n.nftccod and t.crtcempparcod = n.nfempparcod
     where i.nfinfcod = n.nfcod and n.nfempparcod = p_empresa and n.nfcadhorario >= p_de and n.nfcadhorario < p_ate + 1
       and (i.nfipcrtcperccom, i.nfipcrtcpercdesc, i.nfipcrtcpercded)
           is distinct from (coalesce(t.crtcperccom, 0), coalesce(t.crtcpercdesc, 0), coalesce(t.crtcpercded, 0));
    get diagnostics v_nfi_c = row_count;

    return query select 1, cast('Itens de pedido alterados: ' || (v_pvi_p + v_pvi_c)
                                || E'\nItens de nota fiscal alterados: ' || (v_nfi_p + v_nfi_c) as text);
end;
$$;
