-- Demo data of a return to a supplier: a purchase operation and a supplier-return operation
-- (with its account and cost centre, so a return may raise a title), a supplier's invoice of
-- 10 units and a return of 4 of them whose values are 4/10 of the invoice's.
insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnftipoemissaonf, opnfcpr) values
    (1540, 'COMPRA PARA REVENDA', 'E', 'CO', 'GC', 'A', 'NF', 'T', 'S'),
    (1541, 'DEVOLUCAO DE COMPRA', 'S', 'DF', 'GC', 'A', 'NF', 'P', 'S')
on conflict (opnfcod) do nothing;
update opnf set opnf_conta_id = (select min(conta_id) from conta), opnf_cc_id = (select min(cc_id) from centro_custo), opnfpis_cst = '49'
 where opnfcod = 1541 and opnf_conta_id is null;
insert into cfop (cfopcod, cfopdes, cfopnat, cfop_devolucao) values
    (1102, 'COMPRA PARA COMERCIALIZACAO', 'E', 5202),
    (5202, 'DEVOLUCAO DE COMPRA PARA COMERCIALIZACAO', 'S', null)
on conflict (cfopcod) do nothing;

do $$
declare
    v_forn integer;
    v_pro integer;
    v_uve integer;
    v_compra integer;
    v_dev integer;
begin
    if exists (select 1 from nf where nfobs = 'DEMONSTRACAO: DEVOLUCAO A FORNECEDOR') then
        return;
    end if;
    select forparcod into v_forn from forn order by forparcod limit 1;
    select uveprocod, uvecod into v_pro, v_uve from uve order by uveprocod, uvecod limit 1;
    if v_forn is null or v_pro is null then
        return;
    end if;
    insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfvl, nfvlpro, nfbcicms, nfvlicms, nfvlipi,
                    nfespecie, nftipoemissao)
    values (1, v_forn, 1540, 'FT', 15401, '1', current_date - 10, current_date - 10, 210, 200, 200, 24, 10, 'NF', 'T')
    returning nfcod into v_compra;
    insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiuvemult, nfiqtde, nfipqtde,
                     nfivlunit, nfivl, nfibcicms, nfialiqicms, nfivlicms, nfivlipi, nfialiqipi, nficfopcod, nficstcod, nficstpiscofinscod)
    values (v_compra, 1, v_forn, 15401, '1', 1, v_pro, v_uve, 1, 10, 10, 20, 200, 200, 12, 24, 10, 5, 1102, '000', '50');

    insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfvl, nfvlpro, nfbcicms, nfvlicms, nfvlipi,
                    nfespecie, nftipoemissao, nfmodelo, nftipofrete, nfdevolnfcod, nfdevolnum, nfdevolserie, nfmotivdevolnfcod, nfobs)
    values (1, v_forn, 1541, 'FT', 15402, '1', current_date - 2, current_date - 2, 84, 80, 80, 9.60, 4, 'NF', 'P', '55', 'C',
            v_compra, 15401, '1', 1, 'DEMONSTRACAO: DEVOLUCAO A FORNECEDOR')
    returning nfcod into v_dev;
    insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiuvemult, nfiqtde, nfipqtde,
                     nfivlunit, nfivl, nfibcicms, nfialiqicms, nfivlicms, nfivlipi, nfialiqipi, nficfopcod, nficstcod, nficstpiscofinscod)
    values (v_dev, 1, v_forn, 15402, '1', 1, v_pro, v_uve, 1, 4, 4, 20, 80, 80, 12, 9.60, 4, 5, 5202, '000', '49');
    insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod) values (v_dev, 1, 15402, '1', v_forn);
end;
$$;
