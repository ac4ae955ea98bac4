-- The PIS/COFINS credit reduction of an invoice item, in percent, stored as the item was
-- written (null counts as no reduction).
alter table nfi add column if not exists nfipercredpiscofins numeric(7,4);
