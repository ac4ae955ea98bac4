-- The extension days of the price column an order was approved under (the customer's special
-- plan, else the book's column of the plan).
alter table pv add column if not exists pvclippprorrog integer not null default 0;
