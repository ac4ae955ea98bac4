-- Demo data of the CT-e: the demo company's CT-e settings in homologation (XML under the
-- user's data folder), a freight operation with its state and interstate tax groups and its
-- series, and one CT-e "AA" to MERCADO BOA VISTA carrying two of its invoices. The
-- authority's address is the INI's CTe/URL.
insert into confcte (confcteempparcod, confcte_dir_arq_xml, confcte_dir_arq_pdf, confcte_cert_num_serie, confcte_nfe_uf, confcte_ambiente)
values (1, 'cte/xml', 'cte/pdf', '', 'SP', 2)
on conflict (confcteempparcod) do nothing;

insert into gt (gtcod, gtdes, gtmodalidbcicms, gtaliqicms, gtpercredbc, gtaliqefet, gtisento, gtcfopcod, gtcstcod) values
    (880, 'FRETE ESTADUAL 12%', 3, 12, 0, 12, 'N', 5353, '000'),
    (881, 'FRETE INTERESTADUAL 12%', 3, 12, 0, 12, 'N', 6353, '000')
on conflict (gtcod) do nothing;
select setval('seq_gt', greatest((select max(gtcod) from gt), 1));

insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnfcpr, opnfgt, opnfgtcode, opnfgtcodi)
values (5353, 'PRESTACAO DE SERVICO DE TRANSPORTE', 'S', 'CT', 'C', 'A', 'CT', 'S', 'S', 880, 881)
on conflict (opnfcod) do nothing;
insert into lay (laycod, laydes) values (880, 'CONHECIMENTO DE TRANSPORTE') on conflict (laycod) do nothing;
insert into el (elempparcod, ellaycod, elserie) values (1, 880, '1') on conflict do nothing;
insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 5353, 880)
on conflict (eolempparcod, eolopnfcod) do nothing;

do $$
declare
    v_cli integer;
    v_cte integer;
    v_merc numeric(15,2);
begin
    select p.parcod into v_cli from par p join cli on cli.cliparcod = p.parcod where p.pardes = 'MERCADO BOA VISTA';
    if v_cli is null or exists (select 1 from cte where ctedestparcod = v_cli) then
        return;
    end if;
    insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfvl, nftipoemissao)
    select 1, v_cli, 5102, 'FT', 48800 + i, '1', current_date, current_date, 450.00 * i, 'P' from generate_series(1, 2) as g(i);
    v_cte := nextval('cte_ctecod_seq');
    select sum(nfvl) into v_merc from nf where nfempparcod = 1 and nfparcod = v_cli and nfnum in (48801, 48802);
    insert into cte (ctecod, cteempparcod, ctenum, cteserie, ctesta, ctedtemi, ctedtsai, ctehrsai, cteopnfcod, ctemodelo, ctevl,
                     ctecstcod, ctecfopcod, ctebcicms, ctealiqicms, ctevlicms, ctepercredbcicms, ctetccod, ctedestparcod,
                     cterespseguro, ctevlmerc, cteobs, ctecadhorario)
    values (v_cte, 1, 0, '0', 'AA', current_date, current_date, localtime(0), 5353, '57', 150.00, 0, 5353, 150.00, 12, 18.00, 0, 1, v_cli,
            0, v_merc, 'ENTREGA NO PERIODO DA MANHA', localtimestamp);
    insert into ctexml (ctexmlctecod, ctexmlcadhorario) values (v_cte, localtimestamp);
    insert into cteplpg (cteplpgctecod, cteplpgparc, cteplpgtccod, cteplpgv, cteplpgdtvenc) values
        (v_cte, 1, 1, 75.00, current_date + 30), (v_cte, 2, 1, 75.00, current_date + 60);
    update nf set nfctecod = v_cte where nfempparcod = 1 and nfparcod = v_cli and nfnum in (48801, 48802);
end;
$$;

-- the register in the routine tree, under "Fiscal"
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto)
values (880, 'Conhecimento de Transporte (CT-e)', 700, '880', 'formcte', 'S', 'N')
on conflict do nothing;
