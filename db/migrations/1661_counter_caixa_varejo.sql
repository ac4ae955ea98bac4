-- The retail cashier lists the invoices of counter orders by the order's nickname.
alter table pv add column if not exists pv_apelido varchar(60);
