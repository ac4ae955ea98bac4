-- The product's price and margin (percent) in the company: the entry against a purchase order
-- suggests each item's sale price from them (price plus the margin).
alter table est
    add column if not exists estpp   numeric(15,4) not null default 0,
    add column if not exists estmarg numeric(15,4) not null default 0;
