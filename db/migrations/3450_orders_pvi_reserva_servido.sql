-- What the company's orders were served of a product (f_tratar_reserva, and f_atender_itens_pedido
-- for the other orders' share when an order is served): the order, the served quantity and the
-- packaging multiplier of each line come with the index's key, so the sum reads the index alone
-- instead of visiting one heap page for every line of every order holding the product.
drop index if exists pvi_reserva_ix;
create index if not exists pvi_reserva_ix on pvi (pvipvempparcod, pviprocod) include (pvipvcod, pviqtdeate, pviuvemult);
