-- Sales orders and their items: what the NCM check and the edit marker need.
create table if not exists pv (
    pvcod  integer primary key
);
alter table pv
    add column if not exists pvempparcod           integer not null default 0,
    add column if not exists pvcliparcod           integer,
    add column if not exists pvrcaparcod           integer,
    add column if not exists pvplpgcod             integer,
    add column if not exists pvopnfcod             integer,
    add column if not exists pvsta                 varchar(2) not null default 'AA',
    add column if not exists pvcarcod              integer,
    add column if not exists pvvltotal             numeric(15,2) not null default 0,
    add column if not exists pvusuparcodalterando  integer default 0;
create index if not exists pv_empresa on pv (pvempparcod);

create table if not exists pvi (
    pvipvcod        integer not null references pv (pvcod) on delete cascade,
    pvipvempparcod  integer not null,
    pviprocod       integer not null,
    pviuvecod       integer not null
);
alter table pvi
    add column if not exists pviqtde   numeric(15,4) not null default 0,
    add column if not exists pvivlven  numeric(15,6) not null default 0;
create index if not exists pvi_pedido on pvi (pvipvcod);
