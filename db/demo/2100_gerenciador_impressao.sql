-- Demo data: the print manager. The separation map of orders offers, besides its default
-- (the map of the loadings' layout), one map per order and the delivery and separation
-- sheet; the sales-order copy prints in text, standard or with references; the delivery
-- manifest may also go to the dot-matrix printer. The two registers in the routine tree.
insert into operacaogerimpr (opgerimprdescricao, opgerimprsigla)
select 'COPIA DO PEDIDO DE VENDA', 'PEDIDO_VENDA'
 where not exists (select 1 from operacaogerimpr where opgerimprsigla = 'PEDIDO_VENDA');

insert into gerimpr (gerimpropgerimprcodigo, gerimprrelatorio, gerimprarquivo, gerimprtipo, gerimprpadrao)
select o.opgerimprcodigo, d.relatorio, d.arquivo, 'M', d.padrao
  from (values ('MAPA_SEP_PED', 'MAPA POR PEDIDO', 'zb_mapa_sep_ped_lay02', 'N'),
               ('MAPA_SEP_PED', 'ROMANEIO DE ENTREGA E SEPARACAO', 'zb_mapa_sep_ped_lay03', 'N'),
               ('PEDIDO_VENDA', 'PEDIDO DE VENDA', 'lay0001', 'S'),
               ('PEDIDO_VENDA', 'PEDIDO DE VENDA COM REFERENCIA', 'lay0002', 'N'),
               ('ROMANEIO', 'ROMANEIO MATRICIAL', 'romaneio', 'N'))
       as d (sigla, relatorio, arquivo, padrao)
  join operacaogerimpr o on o.opgerimprsigla = d.sigla
 where not exists (select 1 from gerimpr g where g.gerimpropgerimprcodigo = o.opgerimprcodigo and g.gerimprarquivo = d.arquivo);

insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto)
values (2100, 'Layout de Impressões', 900, '2100', 'formopgerimpr', 'S', 'N'),
       (2101, 'Gerenciador de Impressão', 900, '2101', 'formcadgerimpr', 'S', 'N')
on conflict do nothing;
