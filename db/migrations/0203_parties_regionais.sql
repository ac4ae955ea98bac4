-- Regions: each is headed by one supervisor (an employee whose job function is "SP"), and a
-- supervisor heads at most one region.
create sequence if not exists seq_reg;
create table if not exists reg (
    regcod integer primary key
);
alter table reg
    add column if not exists regfunparcod integer not null;
create unique index if not exists reg_regfunparcod on reg (regfunparcod);
