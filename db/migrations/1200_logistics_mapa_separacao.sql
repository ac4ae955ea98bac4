-- The separation maps: a product's units per full packaging (a packaging whose multiplier
-- differs prints "(FRACIONADO)"), owned by the product records.
alter table pro add column if not exists proqem numeric(15,4);
