-- Blind receiving of an entry invoice: the header created with the invoice's save ("P",
-- pending count) and one item per invoice line; the blind-receiving window counts and
-- approves it. An item is one product in one packaging of the receiving.
create sequence if not exists entrcega_entrcegacodigo_seq;
create table if not exists entrcega (
    entrcegacodigo       integer primary key,
    entrceganfcod        integer not null check (entrceganfcod > 0),
    entrcegasta          char(2) not null default 'P',
    entrcegacadusuparcod integer,
    entrcegacadhorario   timestamp,
    entrcegaaltusuparcod integer,
    entrcegaalthorario   timestamp,
    entrcegaacao         varchar(254)
);
create index if not exists entrcega_nota on entrcega (entrceganfcod);
create table if not exists entrcegai (
    entrcegaientrcegacodigo integer not null references entrcega (entrcegacodigo) on delete cascade,
    entrcegaiprocod         integer not null,
    entrcegaiuvecod         integer not null,
    entrcegaiqtdenf         numeric(15,4) not null default 0,
    entrcegaiqtdeconfer     numeric(15,4) not null default 0,
    entrcegaiqtdedevol      numeric(15,4) not null default 0,
    entrcegaiobs            varchar(254),
    entrcegaicadusuparcod   integer,
    entrcegaicadhorario     timestamp,
    entrcegaialtusuparcod   integer,
    entrcegaialthorario     timestamp,
    primary key (entrcegaientrcegacodigo, entrcegaiprocod, entrcegaiuvecod)
);
