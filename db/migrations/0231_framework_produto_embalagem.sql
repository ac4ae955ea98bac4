-- What the product-and-packaging lookup and the reference lookup read: the product's
-- segment, brand and reference; each company's sellable packagings (sub-segments) of a
-- product with their barcodes; stock open for sale; the suppliers' product lists.
create table if not exists seg (
    segcod  integer primary key,
    segdes  varchar(60) not null default ''
);
create table if not exists marcas (
    marcascod  integer primary key,
    marcasdes  varchar(60) not null default ''
);
create table if not exists sseg (
    ssegcod  integer primary key,
    ssegdes  varchar(60) not null default ''
);

alter table pro
    add column if not exists prosegcod     integer,
    add column if not exists promarcascod  integer,
    add column if not exists proref        varchar(254);
create index if not exists pro_proref_ix on pro (proref);

alter table uve
    add column if not exists uveestprocod     integer,
    add column if not exists uveestempparcod  integer,
    add column if not exists uvessegcod       integer,
    add column if not exists uvecom           char(1) not null default 'S',
    add column if not exists uve_cod_barras   varchar(254);
create index if not exists uve_produto_empresa_ix on uve (uveestprocod, uveestempparcod);
create index if not exists uve_cod_barras_ix on uve (uve_cod_barras);

alter table est
    add column if not exists estdispven  char(1) not null default 'S';

-- the products each supplier sells to a company (two lists)
create table if not exists fpe (
    fpeforparcod  integer not null,
    fpeempparcod  integer not null,
    fpeprocod     integer not null,
    primary key (fpeforparcod, fpeempparcod, fpeprocod)
);
create table if not exists fae (
    faeforparcod  integer not null,
    faeempparcod  integer not null,
    faeprocod     integer not null,
    primary key (faeforparcod, faeempparcod, faeprocod)
);
