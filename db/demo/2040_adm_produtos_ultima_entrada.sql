-- Demo data of the product administration's export with entries: the first five demo products
-- of the first company get a last entry, an invoice of their principal supplier with one item
-- of each carrying the entry's taxes.
do $$
declare
    v_emp integer := (select min(empparcod) from emp);
    v_forn integer;
    v_nf integer;
begin
    if v_emp is null or exists (select 1 from est where estnfultentr is not null) then
        return;
    end if;
    select fpeforparcod into v_forn from fpe
     where fpeempparcod = v_emp and fpetipo = 'P' and fpeprocod between 90101 and 90105 order by fpeprocod limit 1;
    if v_forn is null then
        return;
    end if;
    insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfdtemi, nfsta)
    values (v_emp, v_forn, 70001, '1', current_date - 20, 'NA') returning nfcod into v_nf;
    insert into nfi (nfinfcod, nfiprocod, nfiqtde, nfivlunit, nfivl, nficstcod, nfialiqicms, nfialiqiva, nfialiqicmsst,
                     nficstpiscofinscod, nfialiqpis, nfialiqcofins, nficstipicod, nfialiqipi)
    select v_nf, fpeprocod, 10, 5, 50, '10', 18, 35, 18, '50', 1.65, 7.6, '49', 0
      from fpe where fpeempparcod = v_emp and fpeforparcod = v_forn and fpetipo = 'P' and fpeprocod between 90101 and 90105;
    update est set estnfultentr = 70001, estserieultentr = '1', estforparcodultentr = v_forn, estdtultentr = current_date - 20
     where estempparcod = v_emp and estprocod in (select nfiprocod from nfi where nfinfcod = v_nf);
end $$;
