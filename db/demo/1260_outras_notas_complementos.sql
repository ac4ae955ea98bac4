-- Demo data of other outgoing invoices and complements: two other-exit operations with the
-- company's series (layout 1 of company 1), the exit and entry complement operations, one
-- saved other outgoing invoice (its stock posted once) and one exit ICMS complement of it.
insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnftipoemissaonf, opnf_nao_mov_est, opnfestpend,
                  opnfcfop, opnfcfopcode, opnfcfopcodi)
values (1260, 'REMESSA EM BONIFICACAO', 'S', 'BO', 'GC', 'A', 'NF', 'P', 'N', 'N', 'S', 5910, 6910),
       (1261, 'REMESSA PARA CONSERTO', 'S', 'MP', 'G', 'A', 'NF', 'P', 'N', 'N', 'S', 5915, 6915),
       (1262, 'COMPLEMENTO DE ICMS', 'S', 'IC', 'C', 'A', 'NF', 'P', 'S', 'N', 'N', 0, 0),
       (1263, 'COMPLEMENTO DE ICMS DE FORNECEDOR', 'E', 'IC', 'C', 'A', 'NF', 'T', 'S', 'N', 'N', 0, 0)
on conflict (opnfcod) do nothing;
insert into lay (laycod, laydes) values (1, 'NOTA FISCAL PADRAO') on conflict (laycod) do nothing;
insert into el (elempparcod, ellaycod, elseq, elserie)
select empparcod, 1, 1000, '1' from emp where empparcod = 1
on conflict (elempparcod, ellaycod) do nothing;
insert into eol (eolempparcod, eolopnfcod, eollaycod)
select e.empparcod, o.opnfcod, 1 from emp e cross join (values (1260), (1261), (1262)) as o (opnfcod) where e.empparcod = 1
on conflict (eolempparcod, eolopnfcod) do nothing;

do $$
declare
    v_cli integer;
    v_pro integer;
    v_uve integer;
    v_des varchar;
    v_un varchar;
    v_num integer;
    v_serie varchar;
    v_nf integer;
    v_compl integer;
begin
    if exists (select 1 from nf where nfobs = 'DEMONSTRACAO: REMESSA EM BONIFICACAO') then
        return;
    end if;
    select cliparcod into v_cli from cli order by cliparcod limit 1;
    select uveprocod, uvecod, coalesce(uvedes, ''), coalesce(nullif(uveun, ''), 'UN') into v_pro, v_uve, v_des, v_un
      from uve join est on estprocod = uveprocod and estempparcod = 1
     where coalesce(uvemult, 1) = 1 and coalesce(estusacontrolelote, 'N') <> 'S'
     order by uveprocod, uvecod limit 1;
    if v_cli is null or v_pro is null or not exists (select 1 from emp where empparcod = 1) then
        return;
    end if;
    select numero, serie into v_num, v_serie from f_seqnf(1, 1260);
    if coalesce(v_num, 0) <= 0 then
        return;
    end if;
    insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfhrsai, nfcadhorario, nfespecie, nfmodelo,
                    nftipofrete, nftipoemissao, nfvlpro, nfbcicms, nfvlicms, nfvl, nfobs)
    values (1, v_cli, 1260, 'FT', v_num, v_serie, current_date, current_date, localtime, localtimestamp, 'NF', '55', 'C', 'P',
            25, 25, 4.5, 25, 'DEMONSTRACAO: REMESSA EM BONIFICACAO')
    returning nfcod into v_nf;
    insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult,
                     nfiqtde, nfipqtde, nficustoreal, nficustocompra, nfivlunit, nfipvlunit, nfivl, nficfopcod, nficstcod, nfialiqicms, nfibcicms,
                     nfivlicms, nficstipicod, nfiforparcod, nfiestmovimentado, nficadhorario)
    values (v_nf, 1, v_cli, v_num, v_serie, 1, v_pro, v_uve, v_des, v_un, 1, 5, 5, 5, 5, 5, 5, 25, 5910, '00', 18, 25, 4.5, '53', v_cli, 'S',
            localtimestamp);
    insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod) values (v_nf, 1, v_num, v_serie, v_cli);
    perform f_insert_estmv(1, v_pro, v_uve, v_des, v_un, 1, 'S', 'GC', 5, 'SAÍDA DE OUTRAS NF''s [v26.07.01.02]', 'SAIDA DE OUTRAS NFES',
                           v_nf, null, v_cli, 1260, 'SAIDA DE OUTRAS NFES');

    -- the complement of its ICMS: a base of 100.00 at 18 %
    select numero, serie into v_num, v_serie from f_seqnf(1, 1262);
    insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfcadhorario, nfespecie, nfmodelo, nftipofrete,
                    nftipoemissao, nfdevolnfcod, nfdevolnum, nfdevolserie, nfbcicms, nfvlicms, nfbcicmsst, nfvlicmsst, nfvl, nfvlpro, nfobs)
    select 1, v_cli, 1262, 'FT', v_num, v_serie, current_date, current_date, localtimestamp, 'NF', '55', 'C', 'P', v_nf, nfnum, nfserie,
           100, 18, 0, 0, 0, 0, 'Nota de Complemento de ICMS referente à Nota: ' || nfnum || '  Serie:' || nfserie || '  De: ' ||
           to_char(nfdtemi, 'DD/MM/YYYY')
      from nf where nfcod = v_nf
    returning nfcod into v_compl;
    insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult,
                     nfiqtde, nfivl, nficfopcod, nficstcod, nfialiqicms, nfibcicms, nfivlicms, nficadhorario)
    values (v_compl, 1, v_cli, v_num, v_serie, 1, v_pro, v_uve, v_des, v_un, 1, 0, 0, 5910, '00', 18, 100, 18, localtimestamp);
    insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod) values (v_compl, 1, v_num, v_serie, v_cli);
end;
$$;
