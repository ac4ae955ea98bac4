-- The products of a registered basket (kit) with their packaging (sub-segment) and quantity
-- per basket, and the number of baskets an order took. The items that came from a basket
-- carry it in pvi_cesta_id.
create table if not exists cesta_item (
    ci_cesta_id  integer not null references cesta (cesta_id) on delete cascade,
    ci_pro_id    integer not null,
    ci_sseg_id   integer not null,
    ci_qtde      integer not null default 1 check (ci_qtde > 0),
    primary key (ci_cesta_id, ci_pro_id, ci_sseg_id)
);
alter table pv add column if not exists pv_qtde_cestas integer not null default 0;
alter table pvi add column if not exists pvi_cesta_id integer;
create index if not exists pvi_cesta_ix on pvi (pvipvcod, pvipvempparcod) where pvi_cesta_id > 0;
