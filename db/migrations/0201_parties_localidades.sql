-- Localities: a municipality, a square, a route with the locality's position on it, a
-- distance and the price book of its customers. A position is held by one locality of a
-- route at a time.
alter table loc
    add column if not exists locdes     varchar(40) not null default '',
    add column if not exists locpraccod integer,
    add column if not exists locrotacod integer,
    add column if not exists loclpcod   integer,
    add column if not exists locseq     integer,
    add column if not exists locdist    integer;
create unique index if not exists loc_rota_sequencia on loc (locrotacod, locseq);
create index if not exists loc_locpraccod on loc (locpraccod);

create sequence if not exists seq_loc;
select setval('seq_loc', coalesce((select max(loccod) from loc), 0) + 1, false);

alter table cli
    add column if not exists cliloccod integer;
create index if not exists cli_cliloccod on cli (cliloccod);
