-- Debit and credit of representatives since each one's start date: for open orders, and
-- for invoiced, returned, bonus and exchange invoices, the value at table prices, the value
-- sold, the difference (the debit or credit) and its percentage of the table value. Returns
-- and exchanges/bonuses count against the representative (bonuses and exchanges only when
-- rca_usa_bonif_troca_dc = 'S'). The balance adds the special limit granted (dc_vlextra) and
-- the bonus of rca_debcred_perc_bonus % on the orders and invoices.
-- Arguments: company (null: every company, as the order windows ask for the balance),
-- representative (null: all), period start and end (null: the representative's own start
-- date, no end), supervisor (null: any).
create or replace function f_calc_debcred(p_emp integer, p_rca integer, p_dtini date, p_dtfim date, p_sup integer)
returns table (
    dc_rca_cod integer,
    dc_pv_vltab numeric, dc_pv_vl numeric, dc_pv_vldebcred numeric, dc_pv_percdebcred numeric,
    dc_fat_vltab numeric, dc_fat_vl numeric, dc_fat_vldebcred numeric, dc_fat_percdebcred numeric,
    dc_devol_vltab numeric, dc_devol_vl numeric, dc_devol_vldebcred numeric, dc_devol_percdebcred numeric,
    dc_bonif_vltab numeric, dc_bonif_vl numeric, dc_bonif_vldebcred numeric, dc_bonif_percdebcred numeric,
    dc_troca_vltab numeric, dc_troca_vl numeric, dc_troca_vldebcred numeric, dc_troca_percdebcred numeric,
    dc_saldo numeric, dc_vlextra numeric, dc_bonus_pv_vl numeric, dc_bonus_nf_vl numeric)
language sql stable
as $$
with r as (
    select rcaparcod,
           coalesce(p_dtini, rca_d_debcred, date '1900-01-01') as dtini,
           coalesce(rcadclimite, 0) as limite,
           coalesce(rca_debcred_perc_bonus, 0) as percbonus,
           coalesce(rca_usa_bonif_troca_dc, 'N') = 'S' as usa_bt
      from rca
     where (p_rca is null or rcaparcod = p_rca)
       and (p_sup is null or rcasupparcod = p_sup)
),
ped as (
    select pv.pvrcaparcod as rca,
           sum(round(pvi.pviqtde * coalesce(pvi.pvivltab, 0), 2)) as vltab,
           sum(round(pvi.pviqtde * pvi.pvivlven, 2)) as vl
      from pv
      join pvi on pvi.pvipvcod = pv.pvcod
      join r on r.rcaparcod = pv.pvrcaparcod
     where (p_emp is null or pv.pvempparcod = p_emp)
       and pv.pvsta not in ('FT', 'EX', 'RJ', 'RE')
       and pv.pvcadhorario::date >= r.dtini
       and (p_dtfim is null or pv.pvcadhorario::date <= p_dtfim)
     group by pv.pvrcaparcod
),
nota as (
    select nf.nfrcaparcod as rca, opnf.opnftopnfcod as tipo,
           sum(round(nfi.nfiqtde * coalesce(nfi.nfivltab, 0), 2)) as vltab,
           sum(nfi.nfivl) as vl
      from nf
      join nfi on nfi.nfinfcod = nf.nfcod
      join opnf on opnf.opnfcod = nf.nfopnfcod
      join r on r.rcaparcod = nf.nfrcaparcod
     where (p_emp is null or nf.nfempparcod = p_emp)
       and nf.nfsta <> 'EX'
       and opnf.opnfsta <> 'C'
       and opnf.opnftopnfcod in ('VE', 'DC', 'BO', 'TR')
       and coalesce(nf.nfdtemi, nf.nfcadhorario::date) >= r.dtini
       and (p_dtfim is null or coalesce(nf.nfdtemi, nf.nfcadhorario::date) <= p_dtfim)
     group by nf.nfrcaparcod, opnf.opnftopnfcod
),
g as (
    select r.rcaparcod, r.limite, r.percbonus, r.usa_bt,
           coalesce(ped.vltab, 0) as pv_tab, coalesce(ped.vl, 0) as pv_vl,
           coalesce(ve.vltab, 0) as fat_tab, coalesce(ve.vl, 0) as fat_vl,
           coalesce(dc.vltab, 0) as dev_tab, coalesce(dc.vl, 0) as dev_vl,
           coalesce(bv.vltab, 0) as bon_tab, coalesce(bv.vl, 0) as bon_vl,
           coalesce(tr.vltab, 0) as tro_tab, coalesce(tr.vl, 0) as tro_vl
      from r
      left join ped on ped.rca = r.rcaparcod
      left join nota ve on ve.rca = r.rcaparcod and ve.tipo = 'VE'
      left join nota dc on dc.rca = r.rcaparcod and dc.tipo = 'DC'
      left join nota bv on bv.rca = r.rcaparcod and bv.tipo = 'BO'
      left join nota tr on tr.rca = r.rcaparcod and tr.tipo = 'TR'
),
d as (
    select g.*,
           g.pv_vl - g.pv_tab as pv_dc,
           g.fat_vl - g.fat_tab as fat_dc,
           g.dev_tab - g.dev_vl as dev_dc,
           case when g.usa_bt then -g.bon_vl else 0 end as bon_dc,
           case when g.usa_bt then -g.tro_vl else 0 end as tro_dc,
           round(g.pv_vl * g.percbonus / 100, 2) as bonus_pv,
           round(g.fat_vl * g.percbonus / 100, 2) as bonus_nf
      from g
)
select d.rcaparcod,
       d.pv_tab, d.pv_vl, d.pv_dc, case when d.pv_tab = 0 then 0 else round(d.pv_dc * 100 / d.pv_tab, 2) end,
       d.fat_tab, d.fat_vl, d.fat_dc, case when d.fat_tab = 0 then 0 else round(d.fat_dc * 100 / d.fat_tab, 2) end,
       d.dev_tab, d.dev_vl, d.dev_dc, case when d.dev_tab = 0 then 0 else round(d.dev_dc * 100 / d.dev_tab, 2) end,
       d.bon_tab, d.bon_vl, d.bon_dc, case when d.bon_tab = 0 then 0 else round(d.bon_dc * 100 / d.bon_tab, 2) end,
       d.tro_tab, d.tro_vl, d.tro_dc, case when d.tro_tab = 0 then 0 else round(d.tro_dc * 100 / d.tro_tab, 2) end,
       d.limite + d.pv_dc + d.fat_dc + d.dev_dc + d.bon_dc + d.tro_dc + d.bonus_pv + d.bonus_nf,
       d.limite, d.bonus_pv, d.bonus_nf
  from d
$$;

-- One balance of a representative in a company, by kind: 'DCP' the debit/credit of his open
-- orders (their difference to table prices plus the order bonus), 'FCC' the accumulated
-- flexible balance (the special limit plus what invoices, returns, bonuses and exchanges
-- settled, with the invoice bonus), 'PDC' the expected balance (accumulated plus the open
-- orders) and 'PCC' the balance available now, which is the expected one. 0 for a
-- representative without a row; another kind is refused.
create or replace function f_calc_debcred(p_emp integer, p_rca integer, p_tipo text)
returns numeric
language plpgsql stable
as $$
declare
    d record;
    v_pedido numeric;
begin
    if p_tipo is null or upper(trim(p_tipo)) not in ('DCP', 'FCC', 'PDC', 'PCC') then
        raise exception 'Tipo de saldo de débito/crédito inválido: %', coalesce(p_tipo, '');
    end if;
    select * into d from f_calc_debcred(p_emp, p_rca, null::date, null::date, null::integer) f where f.dc_rca_cod = p_rca;
    if not found then
        return 0;
    end if;
    v_pedido := d.dc_pv_vldebcred + d.dc_bonus_pv_vl;
    return case upper(trim(p_tipo))
               when 'DCP' then v_pedido
               when 'FCC' then d.dc_saldo - v_pedido
               else d.dc_saldo
           end;
end
$$;
