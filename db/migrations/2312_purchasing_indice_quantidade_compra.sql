-- The rows still carrying a quantity on order, with that quantity, read from the index alone:
-- f_tratar_estoquecompra compares them with the sums of the open orders.
drop index if exists est_qtdecompra_ix;
create index if not exists est_qtdecompra_ix on est (estempparcod, estprocod) include (estqtdecompra) where estqtdecompra <> 0;
