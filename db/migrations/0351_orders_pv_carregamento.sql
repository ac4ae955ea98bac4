-- What the loadings read and write of the sales orders: the loading an order left, the
-- change stamps, and an index to find the orders of a loading. The order module owns these
-- columns; they are created here only when missing.
alter table pv
    add column if not exists pvcarcodorig     integer,
    add column if not exists pvaltusuparcod   integer,
    add column if not exists pvalthorario     timestamp,
    add column if not exists pvvltotalatecar  numeric(15,2) not null default 0;
alter table pvi
    add column if not exists pviqtdeatecar  numeric(15,4) not null default 0;
create index if not exists pv_carregamento on pv (pvcarcod, pvempparcod);
