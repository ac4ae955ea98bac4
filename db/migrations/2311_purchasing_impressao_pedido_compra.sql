-- The purchase order print: the key "PEDIDO_COMPRA" of the print manager, with the order page
-- drawn by the program (PedidoCompra) as its default layout.
insert into operacaogerimpr (opgerimprdescricao, opgerimprsigla)
select 'PEDIDO DE COMPRA', 'PEDIDO_COMPRA'
 where not exists (select 1 from operacaogerimpr where opgerimprsigla = 'PEDIDO_COMPRA');

insert into gerimpr (gerimpropgerimprcodigo, gerimprrelatorio, gerimprarquivo, gerimprtipo, gerimprpadrao)
select o.opgerimprcodigo, 'PEDIDO DE COMPRA', 'PedidoCompra', 'J', 'S'
  from operacaogerimpr o
 where o.opgerimprsigla = 'PEDIDO_COMPRA'
   and not exists (select 1 from gerimpr g where g.gerimpropgerimprcodigo = o.opgerimprcodigo);
