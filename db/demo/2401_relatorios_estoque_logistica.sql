-- Demo data: the stock, product, purchase, production and logistics report windows under
-- "Relatórios" (the stock position is already under "Estoque"), basket production orders for
-- the consolidated production list (the demo loadings serve the consolidated separation map),
-- and the print manager's report layouts of the stock position, the purchase suggestion and
-- the product register list. The demo login keeps its three routines; the built-in login
-- reaches every report.
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (24001, 'Valor de Estoque', 800, '24001', 'formrelvalorestoque', 'S', 'N'),
    (24002, 'Controle de Armazenagem', 800, '24002', 'formrelcontrolearmaz', 'S', 'N'),
    (24003, 'Conversão de Estoque', 800, '24003', 'formrelproconvert', 'S', 'N'),
    (24004, 'Movimentação de Produto', 800, '24004', 'formrelmovproduto', 'S', 'N'),
    (24005, 'Sugestão de Compra', 800, '24005', 'formrelsugestaocompra', 'S', 'N'),
    (24006, 'Giro de Estoque', 800, '24006', 'formrelgiroestoque', 'S', 'N'),
    (24007, 'Saldo Armazenagem', 800, '24007', 'formrelsaldoprodarmaz', 'S', 'N'),
    (24008, 'Relação de Perdas - Produção', 800, '24008', 'formrelrelacaoperdas', 'S', 'N'),
    (24009, 'Consumo de Matéria Prima', 800, '24009', 'formrelconsumomateriaprima', 'S', 'N'),
    (24010, 'Entrada de Produção', 800, '24010', 'formrelentradaproducao', 'S', 'N'),
    (24011, 'Compras Acumuladas', 800, '24011', 'formrelcompacum', 'S', 'N'),
    (24012, 'Relação de Cadastro de Produto', 800, '24012', 'formrelcadastroproduto', 'S', 'N'),
    (24013, 'Posição de Carregamento', 800, '24013', 'formrelposicaocarreg', 'S', 'N'),
    (24014, 'Mapa de Separação - Consolidado', 800, '24014', 'formrelmapasepconsolidado', 'S', 'N'),
    (24015, 'Ordem de Produção - Consolidado', 800, '24015', 'formrelordprodcbconsolidado', 'S', 'N'),
    (24016, 'Comissão Por Viagem', 800, '24016', 'formrelcomissaoviag', 'S', 'N'),
    (24017, 'Listagem de CTe de Saída', 800, '24017', 'formrelctesaida', 'S', 'N')
on conflict do nothing;

-- basket production orders of company 1: open, finished, a deleted and a pending one (these two
-- never offered by the consolidated list)
insert into op (opcod, opsta, opcadhorario, opempparcod)
select coalesce((select max(opcod) from op), 0) + d.n, d.sta, localtimestamp - make_interval(days => d.dias), 1
  from (values (1, 'AA', 1), (2, 'SP', 3), (3, 'EX', 2), (4, 'PD', 0)) d (n, sta, dias)
 where not exists (select 1 from op where opempparcod = 1);

insert into operacaogerimpr (opgerimprdescricao, opgerimprsigla)
select d.descricao, d.sigla
  from (values ('POSICAO DE ESTOQUE', 'POSICAO_ESTOQUE'), ('SUGESTAO DE COMPRA', 'SUGESTAO_COMPRA'),
               ('RELACAO DE CADASTRO DE PRODUTO', 'RELACAO_PRODUTO')) d (descricao, sigla)
 where not exists (select 1 from operacaogerimpr o where o.opgerimprsigla = d.sigla);

insert into gerimpr (gerimpropgerimprcodigo, gerimprrelatorio, gerimprarquivo, gerimprtipo, gerimprpadrao)
select o.opgerimprcodigo, d.relatorio, d.arquivo, 'J', 'S'
  from (values ('POSICAO_ESTOQUE', 'POSICAO DE ESTOQUE', 'zb_posicao_estoque'),
               ('SUGESTAO_COMPRA', 'SUGESTAO DE COMPRA', 'zb_sugestao_compra'),
               ('RELACAO_PRODUTO', 'RELACAO DE CADASTRO DE PRODUTO', 'zb_relacao_produto')) d (sigla, relatorio, arquivo)
  join operacaogerimpr o on o.opgerimprsigla = d.sigla
 where not exists (select 1 from gerimpr g where g.gerimpropgerimprcodigo = o.opgerimprcodigo);
