-- Invoice items: the apportioned discounts (conditional and unconditional) that the book
-- confrontation subtracts from an item's accounting value.
alter table nfi
    add column if not exists nfivdescrat  numeric(15,2) not null default 0,
    add column if not exists nfivdescnrat numeric(15,2) not null default 0;
