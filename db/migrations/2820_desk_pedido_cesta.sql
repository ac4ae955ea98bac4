-- Basket orders: the item line as typed (pvicb, one row per order of the basket window), the
-- basket an order item comes from (pvi.pvicbprocod), and the proposal and production-order
-- values the import of a proposal reads (created here only when the production module has not
-- added them yet).
create table if not exists pvicb (
    pvicadusuparcod  integer,
    pvicadhorario    timestamp,
    pvialtusuparcod  integer,
    pvialthorario    timestamp,
    pvicanal         varchar(2),
    pvipvempparcod   integer not null,
    pvipvcod         integer not null,
    pviprocod        integer not null,
    pviuvecod        integer not null,
    pviuvedes        varchar(60),
    pviuveun         varchar(10),
    pviuvemult       numeric(15,4) not null default 1,
    pviqtde          numeric(15,4) not null default 0,
    pviqtdeate       numeric(15,4) not null default 0,
    pviqtdeatecar    numeric(15,4) not null default 0,
    pvivltab         numeric(15,4) not null default 0,
    pvivlven         numeric(15,4) not null default 0,
    pvivltotal       numeric(15,2) not null default 0,
    pvicustocompra   numeric(15,4) not null default 0,
    pvicustoreal     numeric(15,4) not null default 0,
    pvipromcod       integer,
    primary key (pvipvempparcod, pvipvcod, pviprocod, pviuvecod)
);
create index if not exists pvicb_pedido on pvicb (pvipvcod);

alter table pvi
    add column if not exists pvicbprocod  integer;

alter table cbprop
    add column if not exists cbpropcliparcod     integer,
    add column if not exists cbpropplpgcod       integer,
    add column if not exists cbproptccod         integer,
    add column if not exists cbpropcbprocod      integer,
    add column if not exists cbpropvl            numeric(14,2) not null default 0,
    add column if not exists cbpropvlven         numeric(14,2) not null default 0,
    add column if not exists cbproppercdesc      numeric(10,4) not null default 0,
    add column if not exists cbpropcadusuparcod  integer,
    add column if not exists cbpropobs           varchar(254),
    add column if not exists cbpropobssep        text,
    add column if not exists cbpropobsnf         text;
alter table opimp
    add column if not exists opimpvl         numeric(14,2),
    add column if not exists opimpvlven      numeric(16,6),
    add column if not exists opimppercdesc   numeric(10,4);
create index if not exists pv_pvcbopcod on pv (pvcbopcod) where pvcbopcod is not null;
