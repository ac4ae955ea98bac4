-- Blind conferences of a loading or of one order: the header and its counted items, the
-- number of volumes an order leaves with, and the note an item change leaves behind.
create sequence if not exists confcega_cccod_seq;

create table if not exists confcega (
    cccod              integer primary key default nextval('confcega_cccod_seq'),
    ccempparcod        integer not null,
    cccadusuparcod     integer,
    cccadhorario       timestamp,
    ccaltusuparcod     integer,
    ccalthorario       timestamp,
    ccfunparcod        integer not null default 0,
    cccarcod           integer not null default 0,
    ccpvcod            integer not null default 0,
    ccsta              varchar(254) not null default 'AA',
    ccdata             timestamp,
    cc_tipo_conf_cega  integer not null default 0,
    cc_modo_produto    integer not null default 0
);
alter sequence confcega_cccod_seq owned by confcega.cccod;

-- an order has at most one conference that is not excluded
create unique index if not exists confcega_pedido_vivo_ux
    on confcega (ccempparcod, ccpvcod) where ccsta <> 'EX' and ccpvcod > 0;
create index if not exists confcega_carregamento_ix on confcega (ccempparcod, cccarcod);

create table if not exists cci (
    ccicccod         integer not null references confcega (cccod),
    cciccempparcod   integer not null,
    cciprocod        integer not null,
    cciuvecod        integer not null,
    cciqtde          numeric(15,4) not null default 0,
    ccicadusuparcod  integer,
    ccicadhorario    timestamp,
    ccialtusuparcod  integer,
    ccialthorario    timestamp,
    primary key (ccicccod, cciprocod, cciuvecod)
);

alter table pv add column if not exists pvvol integer not null default 0;
alter table pv add column if not exists pv_conf_cega_liberado char(1) not null default 'N';
alter table car add column if not exists car_conf_cega_liberado char(1) not null default 'N';
-- the release's note is "ATUALIZACAO DE VALOR TOTAL - " and the releasing window's title
alter table pvi add column if not exists pviacao varchar(120);

-- who closed an order's separation, and when
alter table pv add column if not exists pvusuparcod integer;
alter table pv add column if not exists pvhorarioacao timestamp;

-- an item created by a swap names the item it replaces and that item's ordered quantity
alter table pvi add column if not exists pviprocodst integer;
alter table pvi add column if not exists pviuvessegcodst integer;
alter table pvi add column if not exists pviqtdest numeric(15,4) not null default 0;

-- the batches of an order item, as far as the loading divergences need them (the orders
-- module extends the table)
create table if not exists pvilote (
    pvilotepvipvcod      integer not null,
    pvilotepvempparcod   integer not null,
    pviloteprocod        integer not null,
    pviloteuvecod        integer not null,
    pvilotelotecod       integer not null,
    primary key (pvilotepvipvcod, pvilotepvempparcod, pviloteprocod, pviloteuvecod, pvilotelotecod)
);
alter table pvilote
    add column if not exists pviloteqtde          numeric(15,4) not null default 0,
    add column if not exists pviloteqtdeatecar    numeric(15,4) not null default 0,
    add column if not exists pvilotealtusuparcod  integer,
    add column if not exists pvilotealthorario    timestamp;
