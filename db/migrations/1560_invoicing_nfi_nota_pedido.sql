-- The lists of invoices that ask whether an invoice has an item of an order (the free invoices
-- of a loading among them) read the item's order from the index alone.
create index if not exists nfi_nota_pedido on nfi (nfinfcod) include (nfippcod, nfinfempparcod);
