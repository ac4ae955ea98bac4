-- Demo data: the purchase order query, the cost adjustment and the cost update under
-- "Compras", beside the purchase orders (whose demo order is in 2204).
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto)
values (2314, 'Consulta Pedido de Compra', 600, '2314', 'formconsultapc', 'S', 'N'),
       (2315, 'Ajuste de Custos', 600, '2315', 'formajustecusto', 'S', 'N'),
       (2316, 'Atualizar Custo', 600, '2316', 'formatualcusto', 'S', 'N')
on conflict do nothing;
