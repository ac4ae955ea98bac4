-- Demo data: the quantity discounts, gift campaigns, customers' special plans and the
-- repricing of open orders in the routine tree, under "Vendas" beside "Promoções".
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (26701, 'Desconto por Quantidade', 200, '26701', 'formdescqtde', 'S', 'N'),
    (26702, 'Brindes', 200, '26702', 'formbrinde', 'S', 'N'),
    (26703, 'Planos de Pagamento Especiais do Cliente', 200, '26703', 'formclipp', 'S', 'N'),
    (26704, 'Atualização de Preços de Pedido', 200, '26704', 'formatuprecped', 'S', 'N')
on conflict do nothing;
