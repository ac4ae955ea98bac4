-- Demo data of the price queries: the routines in the tree under "Vendas" (the price query,
-- the price checker, the price list by product, the quotation, the price table and the
-- catalogue), and the demo products of the first company grouped for the catalogue: brands
-- and subcategories, so a brand spans more than one subcategory.
insert into menu (menucod, menudes, menugrupo, menuatalho, menuform, menuativo, menu_secreto) values
    (28801, 'Consulta de Preços', 200, '28801', 'formconsultapreco', 'S', 'N'),
    (28802, 'Consulta de Preço por Produto', 200, '28802', 'formconsultaprecoproduto', 'S', 'N'),
    (28803, 'Lista de Preço por Produto', 200, '28803', 'formlistaprecoproduto', 'S', 'N'),
    (28804, 'Cotação de Preço', 200, '28804', 'formllp', 'S', 'N'),
    (28805, 'Tabela de Preços', 200, '28805', 'formtabpreco', 'S', 'N'),
    (28806, 'Imprimir Sugestão de Cadastro', 200, '28806', 'frmsugcad', 'S', 'N')
on conflict do nothing;
