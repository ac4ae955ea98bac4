-- Demo data: the finance report windows under "Relatórios" (the open receivables' entry is
-- already there), two freight bills of the carrier and a
-- freight-bill operation (type "CT") so the freight report's lists are not empty.
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (23501, 'Contas a Pagar em Aberto', 800, '23501', 'formrelcpagaberto', 'S', 'N'),
    (23502, 'Contas a Pagar Quitado', 800, '23502', 'formrelcpagquitado', 'S', 'N'),
    (23503, 'Contas a Receber Quitadas', 800, '23503', 'formrelcrecebquitado', 'S', 'N'),
    (23504, 'Demonstrativo de Conta', 800, '23504', 'formreldemonstrativoconta', 'S', 'N'),
    (23505, 'Contas a Pagar Resumo', 800, '23505', 'formrelcpagresumo', 'S', 'N'),
    (23506, 'Demonstrativo de Fluxo de Caixa', 800, '23506', 'formreldemfluxocaixa', 'S', 'N'),
    (23507, 'Contas a Receber em Aberto - Cobrança', 800, '23507', 'formrelcrecebabertocob', 'S', 'N'),
    (23508, 'Histórico de Títulos', 800, '23508', 'formrelhisttitulos', 'S', 'N'),
    (23509, 'Faturado X Financeiro', 800, '23509', 'formrelrelacaofinanceiroxfaturado', 'S', 'N'),
    (23510, 'Relatório de Frete', 800, '23510', 'formrelfrete', 'S', 'N'),
    (23511, 'Contas a Pagar por Centro de Custo', 800, '23511', 'formrelcpagcentrocusto', 'S', 'N'),
    (23512, 'Contas a Pagar por Grupo de Contas', 800, '23512', 'formrelcpaggrupoconta', 'S', 'N')
on conflict do nothing;

insert into cfrete (cfrete_empparcod, cfrete_conhecimento, cfrete_fornecedor_cod)
select 1, n, parcod
from par, (values (1501), (1502)) c(n)
where pardes = 'TRANSPORTES RODOVIA RAPIDA LTDA'
  and not exists (select 1 from cfrete);

insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit, opnfesp)
values (1353, 'AQUISICAO DE SERVICO DE TRANSPORTE', 'E', 'CT', 'GC', 'A', 'CT')
on conflict (opnfcod) do nothing;
