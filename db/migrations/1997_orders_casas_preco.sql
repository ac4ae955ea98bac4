-- Decimals of the item quantity, sale value and total in the order window's items grid.
alter table conf add column if not exists confnumcasadecpreco integer not null default 2;
