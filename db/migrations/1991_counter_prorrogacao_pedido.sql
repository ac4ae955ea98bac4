-- The extension days of the price column an order is sold under (the customer's plan
-- column, else the price book's), written by the cash-and-carry and fiscal-printer saves.
alter table pv
    add column if not exists pvclippprorrog integer not null default 0;
