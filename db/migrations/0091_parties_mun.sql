-- Municipalities (the IBGE code is the key): read by the postal-code and company-registry
-- lookups to turn a city and state into a municipality code.
create table if not exists mun (
    muncod integer primary key
);
alter table mun
    add column if not exists mundes     varchar(60) not null default '',
    add column if not exists munufsigla char(2) not null default '';
create index if not exists mun_ufdes on mun (munufsigla, mundes);
