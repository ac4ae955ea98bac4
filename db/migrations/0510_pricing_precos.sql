-- What the price functions read: the book's state of the rules, the book price per product
-- (the one price source the LAN import writes too), the price columns a payment plan takes,
-- and the promotion narrowing by charge type and channel.
alter table lp
    add column if not exists lpsta       char(1) not null default 'A',
    add column if not exists lppercdesc  numeric(9,4) not null default 0;   -- book discount on the table price

alter table preco
    add column if not exists precopercdesc  numeric(9,4) not null default 0,  -- allowed discount
    add column if not exists precopercaum   numeric(9,4) not null default 0;  -- allowed increase

-- Price columns: a book gives each of its columns a percentage over the book price
-- (a 60-day plan's column +5, a cash column -3, ...).
alter table clp add column if not exists clpsta char(1) not null default 'A';
alter table lpclp
    add column if not exists lpclpperc     numeric(9,4) not null default 0,
    add column if not exists lpclpprorrog  integer not null default 0;

-- Older payment plans (same codes as plpg) with their price column, and a customer's own
-- column for a plan.
create table if not exists pp (
    ppcod   integer primary key,
    ppdes   varchar(60) not null default ''
);
alter table pp add column if not exists ppclpcod integer;
create table if not exists clipp (
    clippcliparcod integer not null,
    clippppcod     integer not null,
    primary key (clippcliparcod, clippppcod)
);
alter table clipp
    add column if not exists clippclpcod   integer,
    add column if not exists clippprorrog  integer not null default 0,
    add column if not exists clippdesc     numeric(9,4) not null default 0;

alter table promocao
    add column if not exists promtccod  integer,
    add column if not exists promcanal  varchar(2);
create index if not exists promocaoi_promiprocod_ix on promocaoi (promiprocod);

