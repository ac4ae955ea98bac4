-- What the product records need of goods entry, purchase orders and stock control: the
-- last entry of a product in a company (written by goods entry, shown by the product
-- windows), purchase-order items, invoice-item lots, stock movements, lot stock and its
-- movements. Their own modules extend these tables.
alter table est
    add column if not exists estdtultentr                  date,
    add column if not exists estqtdeultentr                numeric(15,4),
    add column if not exists estnfultentr                  integer,
    add column if not exists estserieultentr               varchar(4),
    add column if not exists estforparcodultentr           integer,
    add column if not exists estvlnfultentr                numeric(15,4),
    add column if not exists estvlfreteultentr             numeric(15,4),
    add column if not exists estvlipiultentr               numeric(15,4),
    add column if not exists estvloutrosultentr            numeric(15,4),
    add column if not exists estvlstultentr                numeric(15,4),
    add column if not exists estvldescultentr              numeric(15,4),
    add column if not exists estvloutrosdespfornultentr    numeric(15,4),
    add column if not exists estvlcredicmsultentr          numeric(15,4),
    add column if not exists estperccredicmsultentr        numeric(15,2),
    add column if not exists estvlcredicmsefetultentr      numeric(15,4),
    add column if not exists estperccredicmsefetultentr    numeric(15,2),
    add column if not exists estvlcredpiscofinsultentr     numeric(15,4),
    add column if not exists estperccredpiscofinsultentr   numeric(15,2);

-- Purchase-order items: a product named by one cannot be deleted.
create table if not exists pci (
    pcicod  serial primary key
);
alter table pci
    add column if not exists pciprocod  integer,
    add column if not exists pciqtde    numeric(15,4) not null default 0;
create index if not exists pci_produto_ix on pci (pciprocod);

-- Lots named by invoice items.
create table if not exists nfilote (
    nfilotenfcod    integer not null,
    nfiloteprocod   integer not null,
    nfilotelotecod  integer not null,
    nfiloteqtde     numeric(15,4) not null default 0
);
create index if not exists nfilote_lote_ix on nfilote (nfilotelotecod);

create index if not exists nfi_produto_ix on nfi (nfiprocod, nfiuvecod);
create index if not exists pvi_produto_ix on pvi (pviprocod, pviuvecod);

-- Stock movements of a product in a company.
create sequence if not exists estmv_estmvcod_seq;
create table if not exists estmv (
    estmvcod         integer primary key default nextval('estmv_estmvcod_seq'),
    estmvprocod      integer not null,
    estmvempparcod   integer not null,
    estmvnatcod      char(1) not null,
    estmvqtde        numeric(15,4) not null default 0,
    estmvuvemult     numeric(15,4) not null default 1,
    estmvestqtde     numeric(15,4) not null default 0,
    estmvesp         varchar(10),
    estmvhistorico   varchar(254),
    estmvrotina      varchar(60),
    estmvdoccod      integer,
    estmvopnfcod     integer,
    estmvcadusuparcod integer,
    estmvcadhorario  timestamp not null default localtimestamp,
    estmvuvedes      varchar(60),
    estmvuveun       varchar(2)
);
create index if not exists estmv_produto_ix on estmv (estmvprocod, estmvempparcod, estmvcadhorario);

-- Lot stock per company and its movements.
create table if not exists estlote (
    estloteempparcod  integer not null,
    estloteprocod     integer not null,
    estlotelotecod    integer not null,
    estloteqtde       numeric(15,4) not null default 0,
    primary key (estloteempparcod, estloteprocod, estlotelotecod)
);
create sequence if not exists estlotemv_estlotemvcod_seq;
create table if not exists estlotemv (
    estlotemvcod         integer primary key default nextval('estlotemv_estlotemvcod_seq'),
    estlotemvempparcod   integer not null,
    estlotemvprocod      integer not null,
    estlotemvlotecod     integer not null,
    estlotemvuvecod      integer,
    estlotemvnatcod      char(1) not null,
    estlotemvesp         varchar(10),
    estlotemvqtde        numeric(15,4) not null default 0,
    estlotemvqtdelote    numeric(15,4) not null default 0,
    estlotemvrotina      varchar(60),
    estlotemvhistorico   varchar(254),
    estlotemvdoccod      integer,
    estlotemvcadusuparcod integer,
    estlotemvcadhorario  timestamp not null default localtimestamp
);
create index if not exists estlotemv_lote_ix on estlotemv (estlotemvlotecod);
