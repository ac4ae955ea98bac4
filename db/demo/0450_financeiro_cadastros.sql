-- Demo data of the finance registers: a bank-slip configuration linked to the bank-slip
-- charge type of company 1, a PIX and a card charge type with its fee.
insert into boleto (bolcod, boldes, bolcodban) values (1, 'BOLETO BANCO DO BRASIL', 1) on conflict do nothing;
select setval('seq_boleto', (select max(bolcod) from boleto) + 1, false);

insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc, tccom, tctipo, tc_usa_tctaxacartao_doc, tctaxacartao) values
    (45, 'PIX', 'DP', 'S', 'S', 'N', 'S', 'PIX', 'N', null),
    (46, 'CARTAO DE DEBITO', 'TEFD', 'S', 'N', 'N', 'S', 'CARTAO_DEBITO', 'S', 1.5)
on conflict do nothing;
update tc set tctipo = 'DINHEIRO' where tccod = 41 and tctipo is null;
update tc set tctipo = 'CHEQUE' where tccod = 42 and tctipo is null;
update tc set tctipo = 'BOLETO' where tccod = 43 and tctipo is null;
update tc set tctipo = 'CARTAO_CREDITO', tc_usa_tctaxacartao_doc = 'S', tctaxacartao = 3.2 where tccod = 44 and tctipo is null;
insert into tbe (tbeempparcod, tbetccod, tbebolcod)
select 1, 43, 1 where exists (select 1 from tc where tccod = 43) on conflict do nothing;
select setval('seq_tc', (select max(tccod) from tc) + 1, false);

-- An account tree: a main group, two account groups and their accounts.
insert into grupo_princ (gp_id, gp_descricao, gp_codigo) values (1, 'RESULTADO', '1') on conflict do nothing;
insert into grupo_conta (gc_id, gc_descricao, gc_codigo, gc_gp_id) values
    (10, 'RECEITAS OPERACIONAIS', '3', 1),
    (11, 'DESPESAS ADMINISTRATIVAS', '4', 1)
on conflict do nothing;
update conta set conta_gc_id = 10, conta_tipo_conta = 'V' where conta_id = 40 and conta_gc_id is null;
update conta set conta_gc_id = 11, conta_tipo_conta = 'V' where conta_id = 41 and conta_gc_id is null;
insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_gc_id, contaclassif) values
    (42, 'RECEITA DE SERVICOS', '3.1.02', 'R', 'V', 10, 'RECEITA'),
    (43, 'ALUGUEL', '4.1.01', 'D', 'F', 11, 'DESPESA_FIXA'),
    (44, 'ENERGIA ELETRICA', '4.1.02', 'D', 'F', 11, 'DESPESA_FIXA'),
    (45, 'COMISSOES', '4.2.01', 'D', 'V', 11, 'DESPESA_VENDA')
on conflict do nothing;
select setval('seq_conta', (select max(conta_id) from conta) + 1, false);
select setval('seq_gc', (select max(gc_id) from grupo_conta) + 1, false);

insert into tb (tbcod, tbdes) values (1, 'PAGAMENTO NORMAL'), (2, 'ACORDO') on conflict do nothing;
select setval('seq_tb', (select max(tbcod) from tb) + 1, false);
insert into tbon (tboncod, tbondes, tbonpp, tbon_conta_id) values (1, 'BONIFICACAO FORNECEDOR', 'N', 42) on conflict do nothing;
select setval('seq_tbon', (select max(tboncod) from tbon) + 1, false);
insert into tdvch (tdvchcod, tdvchdes, tdvchalinea, tdvchsigla, tdvchmotivo) values
    (1, 'SEM FUNDOS', 11, 'SF', 'CHEQUE SEM FUNDOS - 1A APRESENTACAO'),
    (2, 'SUSTADO', 21, 'SU', 'CHEQUE SUSTADO OU REVOGADO')
on conflict do nothing;
select setval('seq_tdvch', (select max(tdvchcod) from tdvch) + 1, false);

-- Banks and a second bank box (the till and the first bank box come with the settlement's demo),
-- the new box closed up to the day before it started.
insert into ban (bancod, bandes) values (1, 'BANCO DO BRASIL'), (237, 'BRADESCO'), (341, 'ITAU UNIBANCO') on conflict do nothing;
insert into cx (cxcod, cxempparcod, cxdes, cxtipo, cxsigla, cxbancod, cxag, cxdvag, cxcc, cxdvcc, cxcheque, cxusaofx)
values (5, 1, 'BANCO ITAU COBRANCA', 'BANCO', '03', 341, '0425', 0, '45123', 7, 100001, 'S')
on conflict do nothing;
select setval('seq_cx', (select max(cxcod) from cx) + 1, false);
insert into cxf (cxfcxempparcod, cxfcxcod, cxfdlanc, cxfdfech, cxffunparcod)
select cxempparcod, cxcod, current_date, current_date - 1, null from cx
where cxcod = 5 and not exists (select 1 from cxf where cxfcxcod = cxcod);

-- A two-level cost-centre tree.
insert into centro_custo (cc_id, cc_descricao, cc_codigo, cc_nivel, cc_pai_id, cc_ativo) values
    (10, 'COMERCIAL', '2', 0, null, 'S'),
    (11, 'VENDAS EXTERNAS', '2.01', 1, 10, 'S'),
    (12, 'TELEVENDAS', '2.02', 1, 10, 'S')
on conflict do nothing;
select setval('seq_cc', (select max(cc_id) from centro_custo) + 1, false);
