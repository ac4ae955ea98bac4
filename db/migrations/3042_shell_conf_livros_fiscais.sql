-- Defaults of the entries register window, per company: nature index, period, species and
-- first page.
alter table conf
    add column if not exists confnatlfiscais     integer not null default 0,
    add column if not exists confdtilfiscais     date,
    add column if not exists confdtflfiscais     date,
    add column if not exists confesplfiscais     varchar(6) not null default 'NF',
    add column if not exists confpaginalfiscais  integer not null default 1;
