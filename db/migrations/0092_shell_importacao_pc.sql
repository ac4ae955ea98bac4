-- What the LAN import writes: the customer's address and contacts on the party, the
-- product's unit, and the sale price of a product in a price book.
alter table par
    add column if not exists parrua     varchar(60) not null default '',
    add column if not exists parbai     varchar(60) not null default '',
    add column if not exists parcep     varchar(10) not null default '',
    add column if not exists parmuncod  integer,
    add column if not exists pardddfone varchar(10) not null default '',
    add column if not exists parfone    varchar(15) not null default '',
    add column if not exists paremail   varchar(50) not null default '';

alter table pro
    add column if not exists proun varchar(10) not null default '';

create table if not exists preco (
    precolpcod  integer not null,
    precoprocod integer not null references pro (procod),
    primary key (precolpcod, precoprocod)
);
alter table preco
    add column if not exists precovlvendaatual numeric(15,4) not null default 0;
