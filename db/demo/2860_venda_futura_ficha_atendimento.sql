-- Demo data of future sales and service tickets: the menu entries "Venda Futura",
-- "Relatório de Entrega Futura" and "Ficha de Atendimento" (under "Vendas"); a future-sale
-- operation and its delivery operation ("SR", numbered in the company's series, CFOP 5117 in
-- the state, 6117 outside); a future sale of the second customer with two items (10 bales of
-- the rice kept in batches, 6 + 4 in two batches, and 20 units of beans) and one partial
-- delivery of 6 bales from the first batch and 5 units of beans, the customer's pending stock
-- holding what is left; and an open service ticket of that customer with one defective product.
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (28601, 'Venda Futura', 200, '28601', 'formvendfut', 'S', 'N'),
    (28602, 'Relatório de Entrega Futura', 200, '28602', 'formrelentrfut', 'S', 'N'),
    (28603, 'Ficha de Atendimento', 200, '28603', 'formfa', 'S', 'N')
on conflict do nothing;

insert into cfop (cfopcod, cfopdes, cfopnat) values
    (5922, 'LANCAMENTO DE VENDA PARA ENTREGA FUTURA', 'S'),
    (6922, 'LANCAMENTO DE VENDA PARA ENTREGA FUTURA', 'S'),
    (5117, 'VENDA DE MERCADORIA ORIGINADA DE ENCOMENDA PARA ENTREGA FUTURA', 'S'),
    (6117, 'VENDA DE MERCADORIA ORIGINADA DE ENCOMENDA PARA ENTREGA FUTURA', 'S')
on conflict (cfopcod) do nothing;

insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnfusaentregafutura, opnftipoemissaonf,
                  opnf_nao_mov_est, opnfcfop, opnfcfopcode, opnfcfopcodi, opnfcfopcodincontricms)
values (2861, 'VENDA PARA ENTREGA FUTURA', 'S', 'VE', 'GC', 'A', 'NF', 'S', 'P', 'S', 'S', 5922, 6922, 5922),
       (2862, 'REMESSA DE VENDA FUTURA', 'S', 'SR', 'GC', 'A', 'NF', 'S', 'P', 'N', 'S', 5117, 6117, 5117)
on conflict (opnfcod) do nothing;
insert into eol (eolempparcod, eolopnfcod, eollaycod)
select eolempparcod, o.op, eollaycod from eol, (values (2861), (2862)) o (op)
 where eolempparcod = 1 and eolopnfcod = 5120
on conflict (eolempparcod, eolopnfcod) do nothing;

do $$
declare
    v_cli    integer;
    v_feijao integer := 90103;
    v_uvea   integer;
    v_uvef   integer;
    v_lote1  integer;
    v_lote2  integer;
    v_venda  integer;
    v_ent    integer;
    v_dep    integer;
    v_fa     integer;
begin
    if exists (select 1 from nf where nfopnfcod = 2861 and nfnum = 286001)
       or not exists (select 1 from pro where procod = 90660) or not exists (select 1 from pro where procod = v_feijao) then
        return;
    end if;
    -- the second customer that is not blocked (the first one stays free for the newcomer)
    select cliparcod into v_cli from cli where clibloq = 'N' order by cliparcod offset 1 limit 1;
    select uvecod into v_uvea from uve where uveprocod = 90660 and uvemult = 10 order by uvecod limit 1;
    select uvecod into v_uvef from uve where uveprocod = v_feijao order by uvemult, uvecod limit 1;
    select lotecod into v_lote1 from lote where loteprocod = 90660 and lotepartida = 'L-DEMO-B';
    select lotecod into v_lote2 from lote where loteprocod = 90660 and lotepartida = 'L-DEMO-A';
    if v_cli is null or v_uvea is null or v_uvef is null or v_lote1 is null or v_lote2 is null then
        return;
    end if;

    -- the future sale
    insert into nf (nfcod, nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfcadhorario, nfcadusuparcod,
                    nfvl, nfvlpro, nfbcicms, nfvlicms, nfespecie, nftipoemissao, nfmodelo, nfobs)
    values (nextval('nf_nfcod_seq'), 1, v_cli, 2861, 'FT', 286001, '1', current_date - 10, current_date - 10, localtimestamp - interval '10 days',
            null, 1050.00, 1050.00, 1050.00, 126.00, 'NF', 'P', '55', 'DEMONSTRACAO: VENDA PARA ENTREGA FUTURA')
    returning nfcod into v_venda;
    insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult,
                     nfipuvecod, nfipuvemult, nfiqtde, nfipqtde, nfivlunit, nfivltabunit, nfivl, nfibcicms, nfialiqicms, nfivlicms, nficfopcod,
                     nficstcod, nficstpiscofinscod)
    select v_venda, 1, v_cli, 286001, '1', i.seq, i.pro, i.uve, u.uvedes, u.uveun, u.uvemult, i.uve, u.uvemult, i.qtde, i.qtde * u.uvemult,
           i.unit, i.unit, i.qtde * i.unit, i.qtde * i.unit, 12, round(i.qtde * i.unit * 0.12, 2), 5922, '000', '01'
      from (values (1, 90660, v_uvea, 10, 85.00), (2, v_feijao, v_uvef, 20, 10.00)) i (seq, pro, uve, qtde, unit)
      join uve u on u.uvecod = i.uve;
    insert into nfilote (nfilotenfcod, nfilotenfempparcod, nfilotenfparcod, nfilotenfnum, nfilotenfserie, nfiloteprocod, nfiloteuvecod,
                         nfiloteuvedes, nfiloteuveun, nfiloteuvemult, nfilotelotecod, nfiloteqtde, nfilotepuvecod, nfilotepuvemult, nfilotepqtde)
    select v_venda, 1, v_cli, 286001, '1', 90660, v_uvea, uvedes, uveun, uvemult, l.lote, l.qtde, v_uvea, uvemult, l.qtde * uvemult
      from uve, (values (v_lote1, 6), (v_lote2, 4)) l (lote, qtde) where uvecod = v_uvea;
    insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod) values (v_venda, 1, 286001, '1', v_cli);

    -- one partial delivery: 6 bales of the first batch and 5 units of beans
    insert into nf (nfcod, nfempparcod, nfparcod, nfopnfcod, nfsta, nfnum, nfserie, nfdtemi, nfdtsai, nfcadhorario, nfvl, nfvlpro, nfbcicms,
                    nfvlicms, nfespecie, nftipoemissao, nfmodelo, nfvendfutnfcod, nfvendfutnum, nfvendfutserie, nfobs)
    values (nextval('nf_nfcod_seq'), 1, v_cli, 2862, 'FT', 286002, '1', current_date - 3, current_date - 3, localtimestamp - interval '3 days',
            560.00, 560.00, 560.00, 67.20, 'NF', 'P', '55', v_venda, 286001, '1',
            ' Nota de venda futura referente à nota: 286001 Serie:1 De:' || to_char(current_date - 10, 'DD/MM/YYYY'))
    returning nfcod into v_ent;
    insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult,
                     nfipuvecod, nfipuvemult, nfiqtde, nfipqtde, nfivlunit, nfivltabunit, nfivl, nfibcicms, nfialiqicms, nfivlicms, nficfopcod,
                     nficstcod, nficstpiscofinscod, nfibasedebcred, nfiuvenf)
    select v_ent, 1, v_cli, 286002, '1', i.seq, i.pro, i.uve, u.uvedes, u.uveun, u.uvemult, i.uve, u.uvemult, i.qtde, i.qtde * u.uvemult,
           i.unit, i.unit, i.qtde * i.unit, i.qtde * i.unit, 12, round(i.qtde * i.unit * 0.12, 2), 5117, '000', '50', i.unit, 'P'
      from (values (1, 90660, v_uvea, 6, 85.00), (2, v_feijao, v_uvef, 5, 10.00)) i (seq, pro, uve, qtde, unit)
      join uve u on u.uvecod = i.uve;
    insert into nfilote (nfilotenfcod, nfilotenfempparcod, nfilotenfparcod, nfilotenfnum, nfilotenfserie, nfiloteprocod, nfiloteuvecod,
                         nfiloteuvedes, nfiloteuveun, nfiloteuvemult, nfilotelotecod, nfiloteqtde, nfilotepuvecod, nfilotepuvemult, nfilotepqtde,
                         nfiloteuvenf, nfilotecadhorario)
    select v_ent, 1, v_cli, 286002, '1', 90660, v_uvea, uvedes, uveun, uvemult, v_lote1, 6, v_uvea, uvemult, 6 * uvemult, 'P',
           localtimestamp - interval '3 days'
      from uve where uvecod = v_uvea;
    insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod, nfecadhorario) values (v_ent, 1, 286002, '1', v_cli,
                                                                                                        localtimestamp - interval '3 days');
    -- what the customer still has to take: 4 bales and 15 units
    insert into estcli (estcliparcod, estcliprocod, estcliuvecod, estcliest) values (v_cli, 90660, v_uvea, 4), (v_cli, v_feijao, v_uvef, 15)
    on conflict (estcliparcod, estcliprocod, estcliuvecod) do update set estcliest = excluded.estcliest;

    -- an open service ticket of that customer about the beans
    select depecod into v_dep from depe order by depecod limit 1;
    if v_dep is null then
        return;
    end if;
    v_fa := nextval('seq_fa');
    insert into fa (facod, faempparcod, faprotocolo, fadtlanc, facliparcod, facfparcod, fanfnum, fanfserie, favl, facanal, fadtencaminhamento,
                    fadepecod, fareclamante, fafinalizado, fasta)
    values (v_fa, 1, '2026001', current_date - 1, v_cli, v_cli, 286002, '1', 10.00, 'TELEFONE', current_date - 1, v_dep,
            'RESPONSAVEL PELO RECEBIMENTO', 'N', 'AA');
    insert into fai (faifacod, faiprocod, faiprovl, faidefeito, faiobs) values (v_fa, v_feijao, 10.00, 'EMBALAGEM RASGADA', 'UMA UNIDADE');
end;
$$;
