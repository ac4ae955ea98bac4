-- Volumes, weights and transport of an order kept by the order volume and transport windows:
-- the recorded net weight (0: not recorded, the items' weight is used), the carrier (a supplier
-- of kind "TR"), the delivery freight and the delivery date.
alter table pv
    add column if not exists pvpesoliq         numeric(15,4) not null default 0,
    add column if not exists pvtranspparcod    integer,
    add column if not exists pvvlfreteentrega  numeric(15,2),
    add column if not exists pvdtentrega       date;
