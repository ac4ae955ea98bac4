-- Demo data of the tax registers: CFOPs with their return CFOPs, the demo products' NCMs and
-- CESTs, product benefits, five tax groups, the accounts operations name, a print layout of
-- company 1, and the sale, bonus, return, purchase and transfer operations with their links.
insert into cfop (cfopcod, cfopdes, cfopnat, cfoporig) values
    (1102, 'COMPRA PARA COMERCIALIZACAO', 'E', 'E'),
    (1202, 'DEVOLUCAO DE VENDA DE MERCADORIA ADQUIRIDA OU RECEBIDA DE TERCEIROS', 'E', 'E'),
    (1403, 'COMPRA PARA COMERCIALIZACAO EM OPERACAO COM ST', 'E', 'E'),
    (1411, 'DEVOLUCAO DE VENDA DE MERCADORIA COM ST', 'E', 'E'),
    (1152, 'TRANSFERENCIA PARA COMERCIALIZACAO', 'E', 'E'),
    (2102, 'COMPRA PARA COMERCIALIZACAO (INTERESTADUAL)', 'E', 'I'),
    (2202, 'DEVOLUCAO DE VENDA (INTERESTADUAL)', 'E', 'I'),
    (5102, 'VENDA DE MERCADORIA ADQUIRIDA OU RECEBIDA DE TERCEIROS', 'S', 'E'),
    (5152, 'TRANSFERENCIA DE MERCADORIA ADQUIRIDA OU RECEBIDA DE TERCEIROS', 'S', 'E'),
    (5405, 'VENDA DE MERCADORIA COM ST, NA CONDICAO DE SUBSTITUIDO', 'S', 'E'),
    (5910, 'REMESSA EM BONIFICACAO, DOACAO OU BRINDE', 'S', 'E'),
    (6102, 'VENDA DE MERCADORIA ADQUIRIDA OU RECEBIDA DE TERCEIROS (INTERESTADUAL)', 'S', 'I'),
    (6910, 'REMESSA EM BONIFICACAO, DOACAO OU BRINDE (INTERESTADUAL)', 'S', 'I')
on conflict (cfopcod) do nothing;
update cfop set cfop_devolucao = 1202 where cfopcod = 5102 and cfop_devolucao is null;
update cfop set cfop_devolucao = 1411 where cfopcod = 5405 and cfop_devolucao is null;
update cfop set cfop_devolucao = 2202 where cfopcod = 6102 and cfop_devolucao is null;
update cfop set cfoporig = 'I' where cfopcod in (2102, 6102);

insert into ncm (ncmcod, ncmnum, ncmdes)
select nextval('ncm_codigo_seq'), n.num, n.des
  from (values ('10063021', 'ARROZ SEMIBRANQUEADO OU BRANQUEADO, NAO PARBOILIZADO'),
               ('07133319', 'FEIJAO COMUM, SECO, EM GRAOS'),
               ('17019900', 'OUTROS ACUCARES DE CANA'),
               ('09012100', 'CAFE TORRADO, NAO DESCAFEINADO')) as n (num, des)
 where not exists (select 1 from ncm where ncmnum = n.num);
insert into cest (cestnum, cestitem, cestdes) values
    ('1709900', '63.0', 'CAFE TORRADO E MOIDO'),
    ('1709500', '59.0', 'ACUCAR REFINADO OU CRISTAL EM EMBALAGENS DE ATE 5 KG')
on conflict (cestnum) do nothing;
update pro set proncm = '10063021' where procod = 90001 and proncm = '';
update pro set proncm = '07133319' where procod = 90002 and proncm = '';
update pro set proncm = '17019900', procest = '1709500' where procod = 90003 and proncm = '';
update pro set proncm = '09012100', procest = '1709900' where procod = 90004 and proncm = '';

insert into beneficios (ben_des, ben_cbenef, ben_dtini, ben_obs)
select b.des, b.cbenef, date '2024-01-01', b.obs
  from (values ('REDUCAO DE BASE DA CESTA BASICA', 'SP850101', 'ALIMENTOS DA CESTA BASICA'),
               ('ISENCAO HORTIFRUTIGRANJEIROS', 'SP800001', null)) as b (des, cbenef, obs)
 where not exists (select 1 from beneficios where ben_cbenef = b.cbenef);

insert into gt (gtcod, gtdes, gtmodalidbcicms, gtaliqicms, gtpercredbc, gtaliqefet, gtisento, gtstmodalidbcicms, gtstaliqicms, gtstiva,
                gtcfopcod, gtcstcod, gtncontribmodalidbcicms, gtncontribaliqicms, gtncontribcfopcod, gtncontribcstcod, gtecfaliqicms,
                gtecfletraaliqpdv, gtecfcfopcod, gtecfcstcod, gtcsosncod, gtncontribcsosncod, gtperccredicmssn, gtmensagem) values
    (1, 'TRIBUTADO 18%', 3, 18, 0, 18, 'N', 0, null, null, 5102, '000', 3, 18, 5102, '000', 18, 'T18', 5102, '000', null, null, null, null),
    (2, 'TRIBUTADO 12% INTERESTADUAL', 3, 12, 0, 12, 'N', 0, null, null, 6102, '000', 3, 12, 6102, '000', null, null, null, null,
     null, null, null, null),
    (3, 'SUBSTITUICAO TRIBUTARIA COM MVA', 3, 18, 0, 18, 'N', 4, 18, 35.5, 5405, '010', 3, 18, 5405, '010', null, 'F', 5405, '060',
     null, null, null, 'ICMS RECOLHIDO POR SUBSTITUICAO TRIBUTARIA'),
    (4, 'ISENTO', 3, 0, 0, 0, 'S', 0, null, null, 5102, '040', 3, 0, 5102, '040', 0, 'I', 5102, '040', null, null, null,
     'OPERACAO ISENTA DO ICMS'),
    (5, 'SIMPLES NACIONAL', 3, 0, 0, 0, 'N', 0, null, null, 5102, '000', 3, 0, 5102, '000', null, null, null, null, 101, 102, 1.25,
     'DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL')
on conflict (gtcod) do nothing;
select setval('seq_gt', greatest((select max(gtcod) from gt), 1));

insert into grupo_conta (gc_id, gc_descricao, gc_codigo) values (1, 'RECEITAS', '3'), (2, 'DESPESAS', '4')
on conflict (gc_id) do nothing;
insert into conta (conta_id, conta_descricao, conta_codigo, conta_tipo, conta_gc_id) values
    (10, 'RECEITA DE VENDAS', '3.01', 'R', 1),
    (11, 'COMPRAS DE MERCADORIAS', '4.01', 'D', 2),
    (12, 'BONIFICACOES CONCEDIDAS', '4.02', 'D', 2)
on conflict (conta_id) do nothing;
update conta set conta_tipo = 'D', conta_gc_id = 2 where conta_id = 1 and conta_gc_id is null;

insert into lay (laycod, laydes) values (1, 'NOTA FISCAL PADRAO'), (2, 'NOTA FISCAL FORMULARIO CONTINUO')
on conflict (laycod) do nothing;
insert into el (elempparcod, ellaycod)
select e.empparcod, l.laycod from emp e cross join lay l
on conflict do nothing;

insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp, opnf_conta_id, opnfcpr, opnfcv, opnfcfop,
                  opnfcfopcode, opnfcfopcodi, opnfgt, opnfgtcode, opnfgtcodi, opnftipoemissaonf, opnf_nao_mov_est, opnfpiscofins, opnfipi) values
    (5405, 'VENDA DE MERCADORIA COM ST', 'S', 'VE', 'GC', 'A', 'NF', 10, 'S', 'N', 'S', 5405, 6102, 'S', 3, 2, 'P', 'N', 'N', 'N'),
    (5911, 'BONIFICACAO DE MERCADORIA', 'S', 'BO', 'GC', 'A', 'NF', 12, 'N', 'N', 'S', 5910, 6910, 'N', null, null, 'P', 'N', 'N', 'N'),
    (1202, 'DEVOLUCAO DE VENDA', 'E', 'DC', 'GC', 'A', 'NF', 10, 'S', 'N', 'S', 1202, 2202, 'N', null, null, 'P', 'N', 'N', 'N'),
    (1102, 'COMPRA PARA COMERCIALIZACAO', 'E', 'CO', 'GC', 'A', 'NF', 11, 'S', 'S', 'N', null, null, 'N', null, null, 'T', 'N', 'N', 'N'),
    (5152, 'TRANSFERENCIA ENTRE FILIAIS', 'S', 'TF', 'C', 'A', 'NF', 11, 'N', 'N', 'S', 5152, 5152, 'N', null, null, 'P', 'N', 'N', 'N')
on conflict (opnfcod) do nothing;
update opnf set opnfcorresp = 1152 where opnfcod = 5152 and opnfcorresp is null;
update opnf set opnf_conta_id = 10, opnftipoemissaonf = 'P' where opnfcod in (5101, 5102) and opnf_conta_id is null;
update opnf set opnf_conta_id = 12, opnftipoemissaonf = 'P' where opnfcod = 5910 and opnf_conta_id is null;
insert into eol (eolempparcod, eolopnfcod, eollaycod, eol_vende_cpf)
select e.empparcod, o.opnfcod, 1, case when o.opnftopnfcod = 'VE' then 'S' else 'N' end
  from emp e cross join opnf o
 where o.opnfcod in (5101, 5102, 5405, 5910, 5911, 1202, 1102, 5152)
on conflict (eolempparcod, eolopnfcod) do update set eollaycod = coalesce(eol.eollaycod, excluded.eollaycod);
