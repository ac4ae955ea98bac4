-- A return to the supplier by loading to try: an operation of return ("DF") numbered by the
-- first company's invoice layout, and two entries of the first supplier's first product, 10
-- units ten days ago and 25 five days ago. The supplier's code of that product is "MAPA01"
-- when it had none (this file loads before the XML entry's demo fills the supplier codes);
-- db/demo/2619_mapa_carregamento.xml asks 30 of it back ("Capturar XML" in "Devolução
-- Fornecedor por Carregamento"), which gives two return invoices: 10 and 20.
insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnftipoemissaonf, opnfcpr, opnfcfopcode, opnfcfopcodi,
                  opnfobs)
values (2630, 'DEVOLUCAO POR CARREGAMENTO', 'S', 'DF', 'G', 'A', 'NF', 'P', 'N', 5202, 6202, 'DEVOLUCAO DE MERCADORIA POR CARREGAMENTO')
on conflict (opnfcod) do nothing;
insert into cfop (cfopcod, cfopdes, cfopnat, cfop_devolucao) values
    (1102, 'COMPRA PARA COMERCIALIZACAO', 'E', 5202),
    (5202, 'DEVOLUCAO DE COMPRA PARA COMERCIALIZACAO', 'S', null),
    (6202, 'DEVOLUCAO DE COMPRA PARA COMERCIALIZACAO', 'S', null)
on conflict (cfopcod) do nothing;
insert into eol (eolempparcod, eolopnfcod, eollaycod)
select e.elempparcod, 2630, e.ellaycod from el e where e.elempparcod = 1 order by e.ellaycod limit 1
on conflict do nothing;

do $$
declare
    v_forn integer;
    v_pro integer;
    v_uve integer;
    v_mult numeric;
    v_nf integer;
    v_regime integer;
begin
    if exists (select 1 from nf where nfobs = 'DEMONSTRACAO: ENTRADA PARA DEVOLUCAO POR CARREGAMENTO')
       or not exists (select 1 from opnf where opnfcod = 1540) then
        return;
    end if;
    select forparcod into v_forn from forn order by forparcod limit 1;
    select f.fpeprocod, u.uvecod, coalesce(nullif(u.uvemult, 0), 1) into v_pro, v_uve, v_mult
      from fpe f join uve u on u.uveprocod = f.fpeprocod and u.uvetipo = 'P'
     where f.fpeforparcod = v_forn and f.fpeempparcod = 1
     order by f.fpeprocod, u.uvecod limit 1;
    if v_forn is null or v_pro is null then
        return;
    end if;
    update fpe set fpecodproforn = 'MAPA01'
     where fpeforparcod = v_forn and fpeempparcod = 1 and fpeprocod = v_pro and coalesce(trim(fpecodproforn), '') = '';
    -- the company's regime maps the entries' PIS/COFINS situation to its return situation
    select empregtribcod into v_regime from emp where empparcod = 1;
    if v_regime is null then
        update emp set empregtribcod = 3 where empparcod = 1;
    end if;
    insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfvl, nfvlpro, nfbcicms, nfvlicms, nfespecie,
                    nftipoemissao, nfobs)
    values (1, v_forn, 1540, 'SA', 26301, '1', current_date - 10, current_date - 10, 100, 100, 100, 12, 'NF', 'T',
            'DEMONSTRACAO: ENTRADA PARA DEVOLUCAO POR CARREGAMENTO')
    returning nfcod into v_nf;
    insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiuvemult, nfiqtde, nfivlunit,
                     nfivl, nfibcicms, nfialiqicms, nfivlicms, nfialiqpis, nfivlpis, nfialiqcofins, nfivlcofins, nficfopcod, nficstcod,
                     nficstpiscofinscod)
    values (v_nf, 1, v_forn, 26301, '1', 1, v_pro, v_uve, v_mult, 10, 10, 100, 100, 12, 12, 1.65, 1.65, 7.6, 7.6, 1102, '000', '50');
    insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfvl, nfvlpro, nfbcicms, nfvlicms, nfespecie,
                    nftipoemissao, nfobs)
    values (1, v_forn, 1540, 'SA', 26302, '1', current_date - 5, current_date - 5, 250, 250, 250, 30, 'NF', 'T',
            'DEMONSTRACAO: ENTRADA PARA DEVOLUCAO POR CARREGAMENTO')
    returning nfcod into v_nf;
    insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiuvemult, nfiqtde, nfivlunit,
                     nfivl, nfibcicms, nfialiqicms, nfivlicms, nfialiqpis, nfivlpis, nfialiqcofins, nfivlcofins, nficfopcod, nficstcod,
                     nficstpiscofinscod)
    values (v_nf, 1, v_forn, 26302, '1', 1, v_pro, v_uve, v_mult, 25, 10, 250, 250, 12, 30, 1.65, 4.13, 7.6, 19, 1102, '000', '50');
end;
$$;
