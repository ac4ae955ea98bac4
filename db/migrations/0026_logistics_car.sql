-- Loadings: status "FT" invoiced, "MP" mapped.
create table if not exists car (
    carcod        integer not null,
    carempparcod  integer not null,
    primary key (carcod, carempparcod)
);
alter table car
    add column if not exists carsta  varchar(2) not null default 'AA';
