-- The discount and increase percentages a price row carries from the basket defaults of the
-- company when a basket product is registered.
alter table preco
    add column if not exists precodesc numeric(15,4) not null default 0,
    add column if not exists precoaum  numeric(15,4) not null default 0;
