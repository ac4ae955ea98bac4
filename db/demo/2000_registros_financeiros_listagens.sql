-- Demo data: what the finance registers' searches and listings show. A third level of the
-- cost-centre tree (the listing nests levels 0, 1 and 2), a cash box and a management account
-- that are no longer used (the searches draw them in red), codes drawn past the existing ones.
insert into centro_custo (cc_id, cc_descricao, cc_codigo, cc_nivel, cc_pai_id, cc_ativo)
select coalesce((select max(cc_id) from centro_custo), 0) + 1, 'REPRESENTANTES INTERIOR', '2.01.01', 2, 11, 'S'
 where exists (select 1 from centro_custo where cc_id = 11)
   and not exists (select 1 from centro_custo where cc_codigo = '2.01.01');
select setval('seq_cc', (select max(cc_id) from centro_custo) + 1, false);

insert into cx (cxcod, cxempparcod, cxdes, cxtipo, cxsta)
select coalesce((select max(cxcod) from cx), 0) + 1, 1, 'CAIXA ANTIGO DESATIVADO', 'CAIXA', 'I'
 where not exists (select 1 from cx where cxdes = 'CAIXA ANTIGO DESATIVADO');
select setval('seq_cx', (select max(cxcod) from cx) + 1, false);

insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_tipo_conta, conta_status, conta_gc_id, contaclassif)
select coalesce((select max(conta_id) from conta), 0) + 1, 'TELEFONIA FIXA (ENCERRADA)', '4.1.09', 'D', 'F', 'I', 11, 'DESPESA_FIXA'
 where exists (select 1 from grupo_conta where gc_id = 11)
   and not exists (select 1 from conta where conta_descricao = 'TELEFONIA FIXA (ENCERRADA)');
select setval('seq_conta', (select max(conta_id) from conta) + 1, false);
