-- Production orders in their least form: the order (company, status, audit, action memo,
-- basket proposal, remarks), its items (ordered and produced quantities) and the raw materials
-- of an item. Codes from op_opcod_seq.
create sequence if not exists op_opcod_seq;
alter table op
    add column if not exists opempparcod     integer,
    add column if not exists opsta           char(2) not null default 'AA',
    add column if not exists opcadusuparcod  integer,
    add column if not exists opcadhorario    timestamp,
    add column if not exists opaltusuparcod  integer,
    add column if not exists opalthorario    timestamp,
    add column if not exists opacao          text,
    add column if not exists opobs           text,
    add column if not exists opobsentrada    text;
create table if not exists opi (
    opiopcod    integer not null references op (opcod),
    opiprocod   integer not null,
    opiqtde     numeric(14,4) not null default 0,
    opiqtdeate  numeric(14,4) not null default 0,
    primary key (opiopcod, opiprocod)
);
create table if not exists opimp (
    opimpopiopcod   integer not null,
    opimpopiprocod  integer not null,
    opimpprocod     integer not null,
    opimpqtde       numeric(14,4) not null default 0,
    primary key (opimpopiopcod, opimpopiprocod, opimpprocod),
    foreign key (opimpopiopcod, opimpopiprocod) references opi (opiopcod, opiprocod)
);
