-- Demo data of returns: the return reasons (one treating damaged goods), an entry operation
-- for customer returns, and a sale invoice with a partial return of one item that raised the
-- sale's return credit.
insert into tdvnf (tdvnf_id, tdvnf_descricao, tdvnf_penalidade, tdvnf_trataavaria) values
    (1, 'DESISTENCIA DO CLIENTE', 0, 'N'),
    (2, 'MERCADORIA AVARIADA', 0, 'S'),
    (3, 'PRODUTO TROCADO', 2, 'N')
on conflict do nothing;
select setval('seq_tdvnf', (select max(tdvnf_id) from tdvnf));

insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnftipoemissaonf) values
    (1202, 'DEVOLUCAO DE VENDA', 'E', 'DC', 'GC', 'A', 'NF', 'P')
on conflict (opnfcod) do nothing;

do $$
declare
    v_cli integer;
    v_pro integer;
    v_uve integer;
    v_venda integer;
    v_dev integer;
begin
    if exists (select 1 from nf where nfobs = 'DEMONSTRACAO: DEVOLUCAO PARCIAL') then
        return;
    end if;
    select cliparcod into v_cli from cli order by cliparcod limit 1;
    select uveprocod, uvecod into v_pro, v_uve from uve order by uveprocod, uvecod limit 1;
    if v_cli is null or v_pro is null then
        return;
    end if;
    insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfvl, nfvlpro, nfespecie)
    values (1, v_cli, (select min(opnfcod) from opnf where opnfnat = 'S'), 'FT', 90401, '1', current_date - 5, current_date - 5, 100, 100, 'NF')
    returning nfcod into v_venda;
    insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiuvemult, nfiqtde, nfipqtde,
                     nfivlunit, nfivl)
    values (v_venda, 1, v_cli, 90401, '1', 1, v_pro, v_uve, 1, 10, 10, 10, 100);
    insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod) values (v_venda, 1, 90401, '1', v_cli);

    insert into nf (nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfvl, nfvlpro, nfespecie, nftipoemissao,
                    nfdevolnfcod, nfdevolnum, nfdevolserie, nfmotivdevolnfcod, nfvlcreddevolgerado, nfobs)
    values (1, v_cli, 1202, 'FT', 90402, '1', current_date - 2, current_date - 2, 30, 30, 'NF', 'P', v_venda, 90401, '1', 1, 30,
            'DEMONSTRACAO: DEVOLUCAO PARCIAL')
    returning nfcod into v_dev;
    insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiuvemult, nfiqtde, nfipqtde,
                     nfivlunit, nfivl)
    values (v_dev, 1, v_cli, 90402, '1', 2, v_pro, v_uve, 1, 3, 3, 10, 30);
    insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod) values (v_dev, 1, 90402, '1', v_cli);
    update nf set nfvlcreddevol = coalesce(nfvlcreddevol, 0) + 30 where nfcod = v_venda;
end;
$$;
