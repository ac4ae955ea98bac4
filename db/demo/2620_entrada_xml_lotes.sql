-- Goods entry from the supplier's XML and lots of entered items, to try: the first company's
-- reverse CFOP and IPI CST of its first supplier (the supplier's sale CFOPs to the company's
-- purchase CFOPs), the supplier's codes on his products (the reference, else the code) so that
-- his NF-e finds them, and a purchase invoice not yet updated with a lot-controlled product,
-- which "Entrada de Lote" offers and the entry update window shows in gray until its lots are
-- entered.
do $$
declare
    v_emp integer;
    v_for integer;
    v_nf integer;
    v_pro integer;
    v_uve integer;
begin
    select empparcod into v_emp from emp order by empparcod limit 1;
    select forparcod into v_for from forn order by forparcod limit 1;
    if v_emp is null or v_for is null then
        return;
    end if;
    insert into cfop_reverso (cfoprevempparcod, cfoprevforparcod, cfoprevcfopcod, cfoprevcfopcodreverso)
    values (v_emp, v_for, 5102, 1102), (v_emp, v_for, 6102, 2102), (v_emp, v_for, 5405, 1403), (v_emp, v_for, 6403, 2403)
    on conflict do nothing;
    insert into cst_ipi_reverso (cst_ipi_rev_empparcod, cst_ipi_rev_forparcod, cst_ipi_rev_cstcod, cst_ipi_rev_cstreverso)
    values (v_emp, v_for, '50', '00'), (v_emp, v_for, '99', '49')
    on conflict do nothing;
    update fpe f set fpecodproforn = coalesce(nullif(trim(p.proref), ''), cast(p.procod as varchar))
      from pro p
     where p.procod = f.fpeprocod and f.fpeempparcod = v_emp and f.fpeforparcod = v_for and coalesce(trim(f.fpecodproforn), '') = '';

    -- the purchase with a lot-controlled product (the demo's products kept in lots)
    select e.estprocod into v_pro from est e
     where e.estempparcod = v_emp and e.estusacontrolelote = 'S' and exists (select 1 from lote l where l.loteprocod = e.estprocod)
     order by e.estprocod limit 1;
    if v_pro is null or not exists (select 1 from opnf where opnfcod = 1911) then
        return;
    end if;
    select uvecod into v_uve from uve where uveprocod = v_pro and uvedispentr = 'S' order by uvecod limit 1;
    if v_uve is null then
        select uvecod into v_uve from uve where uveprocod = v_pro order by uvecod limit 1;
    end if;
    v_nf := nextval('nf_nfcod_seq');
    insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfespecie, nfmodelo, nfdtemi, nfdtsai,
                    nfcadhorario, nfvlpro, nfvl, nftipofrete)
    values (v_nf, v_emp, v_for, 7002, '1', 1911, 'NA', 'T', 'NF', '01', current_date, current_date, localtimestamp, 120, 120, 'C')
    on conflict do nothing;
    if not found then
        return;
    end if;
    insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult,
                     nfiqtde, nfivlunit, nfivl, nficustocompra, nficustoreal, nficadhorario)
    select v_nf, v_emp, v_for, 7002, '1', 1, v_pro, u.uvecod, u.uvedes, u.uveun, u.uvemult, 10, 12, 120, 120, 115.6, localtimestamp
      from uve u where u.uvecod = v_uve;
end $$;
