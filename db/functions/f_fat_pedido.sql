-- Invoicing of an order, step 7: the order becomes "FT"; its open history rows close and an
-- open "FT" row is written by the invoicing employee.
create or replace function f_fat_pedido(p_nfcod integer)
returns void
language plpgsql volatile
-- kept plans: its statements reach their rows by key, so one plan a session serves every call
set plan_cache_mode = force_generic_plan
as $$
declare
    h record;
begin
    select * into h from nf where nfcod = p_nfcod;
    update pv set pvsta = 'FT', pvaltusuparcod = h.nfcadusuparcod, pvalthorario = localtimestamp
     where pvcod = h.nfpvcod and pvempparcod = h.nfempparcod;
    update pvs set pvsdhf = now() where pvspvcod = h.nfpvcod and pvspvempparcod = h.nfempparcod and pvsdhf is null;
    insert into pvs (pvspvempparcod, pvspvcod, pvsparcod, pvspvsta, pvsdhi, pvsobs, pvspvtccod, pvspvppcod)
    values (h.nfempparcod, h.nfpvcod, h.nfcadusuparcod, 'FT', now(), format('NOTA FISCAL %s/%s', h.nfnum, h.nfserie),
            h.nftccod, h.nfplpgcod);
end;
$$;
