-- What the reservation, freight share and save-as functions read and write of the orders:
-- served quantity and packaging multiplier of an item, its freight share, the order a copy
-- came from. The order module owns these columns; they are created here only when missing.
alter table pv
    add column if not exists pvrefpvcod     integer,
    add column if not exists pvcadusuparcod integer;
create index if not exists pv_pvrefpvcod_ix on pv (pvrefpvcod);
alter table pvi
    add column if not exists pviqtdeate     numeric(15,4) not null default 0,
    add column if not exists pviuvemult     numeric(15,4) not null default 1,
    add column if not exists pvivlfrete     numeric(15,2) not null default 0;
create index if not exists pvi_reserva_ix on pvi (pvipvempparcod, pviprocod);
create sequence if not exists pv_pvcod_seq;
select setval('pv_pvcod_seq', greatest((select max(pvcod) from pv), 1), (select max(pvcod) from pv) is not null);
alter table pvi
    add column if not exists pviseq     integer,
    add column if not exists pviuveun   varchar(10);
update pvi i set pviseq = n.seq
  from (select ctid as linha, row_number() over (partition by pvipvcod order by ctid) as seq from pvi) n
 where i.ctid = n.linha and i.pviseq is null;
