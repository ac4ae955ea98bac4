-- Demo data of the discount proposed in the cash-and-carry and fiscal-printer windows:
-- company 1 proposes each customer's own order discount on the products he buys, and the
-- customer MERCADINHO DA ESQUINA takes a 3 % discount of his own (products on promotion keep
-- their price).
update conf set conf_sug_desc_pvi = 'S' where confempparcod = 1;
update cli set cli_usa_juros_desc = 'S', cli_pv_desc = 3
 where cliparcod = (select parcod from par where parcnpjcpf = '10203888000113' order by parcod limit 1)
   and coalesce(cli_pv_desc, 0) = 0;
