-- The invoice number of each order the loading assembly lists (the highest with nfpvcod =
-- the order): one step down this index per order, wherever the invoices are many or few.
create index if not exists nf_pedido_numero on nf (nfpvcod, nfnum) where nfpvcod is not null;
