-- The other-expense documents of an invoice name it by number, series, party and company,
-- and carry their value; the maintenance of issued invoices checks the items' expenses
-- against them.
alter table nfod
    add column if not exists nfodnfserie     varchar(5),
    add column if not exists nfodnfparcod    integer,
    add column if not exists nfodnfempparcod integer,
    add column if not exists nfodvc          numeric(15,2) not null default 0;
create index if not exists nfod_nota_ix on nfod (nfodnfnum, nfodnfserie, nfodnfparcod, nfodnfempparcod);
