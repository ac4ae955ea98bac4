-- The lists of invoices that ask whether an invoice has an item of an order (the free invoices
-- of a loading among them) read the item's order from the index alone; it serves every lookup
-- of an invoice's items, so the plain index on the invoice is dropped.
create index if not exists nfi_nota_pedido on nfi (nfinfcod) include (nfippcod, nfinfempparcod);
drop index if exists nfi_nota;
