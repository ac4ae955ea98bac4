-- The extension days of the price column an order is sold under (the customer's special plan,
-- else the book's column of the plan): written by the approval and by the cash-and-carry and
-- fiscal-printer saves.
alter table pv add column if not exists pvclippprorrog integer not null default 0;
